// Measured widths must be those of shaping the whole text, whatever shortcut the measuring takes, since
// the layout places text by them and the renderers draw each run as one shaped text.

#include "platform/printsurface/FontMetricsCache.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/ShapedText.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

QString EveryPrintableAscii(int repeats)
{
    QString text;
    for (int r = 0; r < repeats; ++r)
        for (char16_t c = 0x20; c < 0x7F; ++c)
            text += QChar(c);
    return text;
}

TEST(TextWidth, EqualsTheAdvanceOfTheWholeShapedText)
{
    const RunStyle styles[] = {
        {QStringLiteral("Courier New"), 8},
        {QStringLiteral("Courier New"), 10.5, true, true, true},
        {QStringLiteral("Times New Roman"), 8, true},
        {QStringLiteral("Arial"), 11},
    };
    std::vector<QString> texts = {
        QString(),
        QStringLiteral("00001 "),
        QStringLiteral("   "),
        QStringLiteral("AVAWAY To Wa fi ffl Te."),
        QStringLiteral("Private Function Compute12(ByVal a, ByVal b)"),
        EveryPrintableAscii(4),
        QStringLiteral("Gr\u00f6\u00dfe \u00bbx\u00ab caf\u0065\u0301 \u0645\u0631\u062d\u0628\u0627"),
        QStringLiteral("tab\there"),
    };
    // A folder's paths, as its headers have them: long texts alike but for a letter or two, more of them
    // than are remembered.
    for (int i = 0; i < 24; ++i)
        texts.push_back(QStringLiteral("/home/someone/Scripts for the whole company/Logon and inventory/%1.vbs")
                            .arg(QString(1 + i % 5, QChar(u'a' + i))));
    for (const RunStyle& style : styles) {
        PrintSurface surface;
        surface.SetCurrentStyle(style);
        const QFont font(RenderFont(style), &TwipsDevice());
        const QFontMetricsF shaped(font, &TwipsDevice());
        // The PDF places header parts by the width of the glyphs it writes.
        ShapedTextCache drawn(ShapedTextCache::WithClusters);
        for (const QString& text : texts) {
            const std::string where = style.FontName.toStdString() + ": " + text.toStdString();
            // Twice: a first measurement and a remembered one.
            EXPECT_EQ(surface.TextWidth(text), shaped.horizontalAdvance(text)) << where;
            EXPECT_EQ(surface.TextWidth(text), shaped.horizontalAdvance(text)) << where;
            EXPECT_EQ(drawn.Shape(text, font, &TwipsDevice()).Width, shaped.horizontalAdvance(text)) << where;
        }
        // Once more, after every other text was measured in between.
        for (const QString& text : texts)
            EXPECT_EQ(surface.TextWidth(text), shaped.horizontalAdvance(text)) << style.FontName.toStdString() << ": " << text.toStdString();
    }
}

} // namespace
