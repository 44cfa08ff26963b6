// Named styles as the engine uses them: applied per token, sometimes replaced between uses.

#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/VbError.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A style gets its name by being made current and then added; applying the name makes it current
// again, and text put out after that carries it. The first two tests check this on the surface
// alone, including replacement under the same name and the error after Clear. The other two print
// with the styles and follow each text run's index into the document's own style table, to see
// that it leads to the right font there.
TEST(PrintStyles, AStyleReplacedAfterUseAppliesItsNewFontAndColour)
{
    PrintSurface surface;
    surface.SetCurrentStyle(RunStyle{QStringLiteral("Courier New"), 8, false, false, false, 0xFF});
    surface.Styles().Add(QStringLiteral("Keywords"));
    surface.Styles().Apply(QStringLiteral("Keywords"));

    surface.SetCurrentStyle(RunStyle{QStringLiteral("Times New Roman"), 12, true, false, false, 0x80});
    // The same name in other capitals replaces the first entry, since names are matched without
    // regard to case.
    surface.Styles().Add(QStringLiteral("KEYWORDS"));
    // Makes a third style current, so that the comparison below can succeed only if Apply brings
    // back every part of the replaced one.
    surface.SetCurrentStyle(RunStyle{QStringLiteral("Arial"), 10});
    surface.Styles().Apply(QStringLiteral("Keywords"));
    EXPECT_EQ(surface.CurrentStyle(), (RunStyle{QStringLiteral("Times New Roman"), 12, true, false, false, 0x80}));

    surface.Styles().Clear();
    EXPECT_THROW(surface.Styles().Apply(QStringLiteral("Keywords")), VbError);
}

TEST(PrintStyles, ManyNamesAppliedInTurnEachGiveTheirOwnStyle)
{
    PrintSurface surface;
    const QStringList names{u"Keywords"_qs, u"Identifiers"_qs, u"Comments"_qs, u"Strings"_qs, u"Constants"_qs,
                            u"Line Numbers"_qs};
    for (int i = 0; i < names.size(); ++i) {
        surface.SetCurrentStyle(RunStyle{QStringLiteral("Courier New"), 8.0 + i});
        surface.Styles().Add(names[i]);
    }
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < names.size(); ++i) {
            // As 5 and 6 have no common factor, every round visits all six names, in steps of one
            // backwards: 0, 5, 4, 3, 2, 1, then 1, 0, 5, 4, 3, 2. The last name of a round is thus
            // also the first of the next, so applying a name twice running is covered. Each size,
            // 8 to 13, belongs to one name.
            surface.Styles().Apply(names[(i * 5 + round) % names.size()]);
            EXPECT_EQ(surface.FontSize(), 8.0 + (i * 5 + round) % names.size());
        }
    }
    surface.Styles().Clear();
    surface.SetCurrentStyle(RunStyle{QStringLiteral("Arial"), 20});
    // Only one name comes back after Clear, with a new size; the second name has to be unknown
    // again although it was applied many times before.
    surface.Styles().Add(names[0]);
    surface.Styles().Apply(names[0]);
    EXPECT_EQ(surface.FontSize(), 20);
    EXPECT_THROW(surface.Styles().Apply(names[1]), VbError);
}

TEST(PrintStyles, StylesTakingTurnsKeepTheirEntriesInEachNewDocument)
{
    PrintSurface surface;
    surface.SetCurrentStyle(RunStyle{QStringLiteral("Courier New"), 8, false, false, false, 0xFF});
    surface.Styles().Add(QStringLiteral("Keywords"));
    surface.SetCurrentStyle(RunStyle{QStringLiteral("Times New Roman"), 9, true});
    surface.Styles().Add(QStringLiteral("Headers"));
    // Prints each name in its own style on a line of its own. Starting again after EndDoc begins a
    // new document, so only the second printing is examined below.
    const auto print = [&](std::initializer_list<const char*> names) {
        surface.StartDoc();
        for (const char* name : names) {
            surface.Styles().Apply(QLatin1String(name));
            surface.Text(QLatin1String(name));
            surface.Paragraph(QString());
        }
        surface.EndDoc();
    };
    print({"Keywords", "Headers", "Keywords", "Headers"});
    // The second document meets the styles in the opposite order, so an index remembered from the
    // first could lead to the other style's entry.
    print({"Headers", "Keywords", "Headers", "Keywords"});
    const Document& document = surface.GetDocument();
    const auto items = document.Pages.at(0).Items();
    ASSERT_EQ(items.size(), 4u);
    for (const DisplayItem& item : items) {
        const TextRun& run = std::get<TextRun>(item);
        const RunStyle& style = document.Styles.at(size_t(run.Style));
        // Each run's text is the name of its style and so tells which font to expect.
        EXPECT_EQ(style.FontName, run.Text == QLatin1String("Keywords") ? u"Courier New"_qs : u"Times New Roman"_qs);
    }
    EXPECT_EQ(document.Styles.at(size_t(std::get<TextRun>(items[0]).Style)).FontName, u"Times New Roman"_qs);
}

TEST(PrintStyles, TextAfterReapplyingTheStyleInForceKeepsItsStyleAndMetrics)
{
    PrintSurface surface;
    surface.SetCurrentStyle(RunStyle{QStringLiteral("Courier New"), 8, false, false, false, 0xFF});
    surface.Styles().Add(QStringLiteral("Strings"));
    surface.SetCurrentStyle(RunStyle{QStringLiteral("Times New Roman"), 8, true});
    surface.Styles().Add(QStringLiteral("Headers"));
    surface.StartDoc();
    for (const char* name : {"Strings", "Strings", "Headers", "Strings"}) {
        surface.Styles().Apply(QLatin1String(name));
        surface.Text(QStringLiteral("ab "));
    }
    surface.EndDoc();

    const Document& document = surface.GetDocument();
    const auto items = document.Pages.at(0).Items();
    // Four outputs make three runs: the first two share a style and are joined, and the change to
    // Headers and back cuts the rest.
    ASSERT_EQ(items.size(), 3u);
    // Measured with a style that lacks the colour, which has no part in the width.
    const double courier = surface.Metrics(RunStyle{QStringLiteral("Courier New"), 8}).horizontalAdvance(QStringLiteral("ab "));
    const TextRun& first = std::get<TextRun>(items[0]);
    EXPECT_EQ(first.Text, QStringLiteral("ab ab "));
    EXPECT_EQ(first.Width, 2 * courier);
    EXPECT_EQ(document.Styles.at(size_t(first.Style)).FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(document.Styles.at(size_t(std::get<TextRun>(items[1]).Style)).FontName, QStringLiteral("Times New Roman"));
    // Going back to an earlier style finds its existing entry in the table instead of adding
    // another.
    EXPECT_EQ(std::get<TextRun>(items[2]).Style, first.Style);
}

} // namespace
