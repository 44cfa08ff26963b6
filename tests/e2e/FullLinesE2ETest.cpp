// Lines whose visible text fills the line exactly, followed by one blank or several, exported as text,
// HTML and PDF and read back line by line: each stays one line with its number, and no line is left
// holding nothing but the continuation mark.

#include "OutputRunFixture.h"
#include "OutsideTools.h"

#include "platform/printsurface/Document.h"
#include "platform/printsurface/PrintSurface.h"
#include "program/settings/clsOptions.h"

#include <QFile>
#include <QRegularExpression>

using namespace testing_support;

namespace {

constexpr int kTextExport = 7;   // a code without a writer of its own exports plain text
constexpr int kHtmlExport = 0;
constexpr int kPdfExport = 99;

const QString kMark = QStringLiteral("\u00BB");

struct Layout {
    int Columns;
    bool LineNumbers;
};

// Blanks however many, as the readers of the three formats differ in them.
QString Normalised(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(line).replace(blanks, QStringLiteral(" ")).trimmed();
}

QStringList NonEmptyLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        const QString normalised = Normalised(line);
        if (!normalised.isEmpty())
            lines << normalised;
    }
    return lines;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The listing's lines of an HTML export, in reading order: one element a line.
QStringList HtmlLines(const QString& path)
{
    static const QRegularExpression line(QStringLiteral("<div class=\"l\"[^>]*>(.*?)</div>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList lines;
    for (auto match = line.globalMatch(ReadText(path)); match.hasNext();) {
        QString text = match.next().captured(1).remove(tag);
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        lines << Normalised(text.replace(QStringLiteral("&amp;"), QStringLiteral("&")));
    }
    lines.removeAll(QString());
    return lines;
}

class FullLinesE2ETest : public OutputRunTest {
protected:
    void UseLayout(const Layout& layout)
    {
        g_Options.Columns = layout.Columns;
        g_Options.LineNumbersRequired = layout.LineNumbers;
        // Short columns, so that the lines run on into the next column and page.
        g_Options.MarginTop = g_Options.MarginBottom = 4.5;
        for (const QString& key : {QStringLiteral("Header Codes"), QStringLiteral("Footer Codes")}) {
            const auto codes = g_Options.HeaderCodes.Item(key);
            codes->Left = codes->Centre = codes->Right = QString();
        }
    }

    // How many characters fill a line: where a word too long for any line is broken.
    int CharactersPerLine()
    {
        const QString probe = WriteFile(QStringLiteral("probe.vbs"), "' " + QByteArray(1000, 'z'));
        const QString target = m_folder.filePath(QStringLiteral("probe.txt"));
        Export({probe}, target, kTextExport);
        const QString first = NonEmptyLines(ReadText(target)).value(0);
        return int(first.mid(first.indexOf(QLatin1Char('\'')), -1).size());
    }

    // The lines of every page's columns as the PDF reader finds them there.
    QStringList PdfLines(const QString& pdftotext, const QString& pdf)
    {
        QStringList lines;
        for (int page = 1; page <= int(Surface().GetDocument().Pages.size()); ++page) {
            const platform::Page& record = PageAt(page);
            for (int column = 1; column <= record.Columns; ++column) {
                const platform::ColumnSpan span = record.Column(column);
                const QString pageNumber = QString::number(page);
                lines << NonEmptyLines(
                    RunTool(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-f"), pageNumber, QStringLiteral("-l"),
                                        pageNumber, QStringLiteral("-x"), QString::number(int(span.Left / 20) - 1),
                                        QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
                                        QString::number(int((span.Right - span.Left) / 20) + 2), QStringLiteral("-H"),
                                        QString::number(int(record.Height / 20)), pdf, QStringLiteral("-")})
                        .Output);
            }
        }
        return lines;
    }
};

TEST_F(FullLinesE2ETest, ALineThatFillsTheWidthStaysOneLineWhateverBlanksFollowIt)
{
    REQUIRE_TOOL(pdftotext, "pdftotext");
    const Layout layouts[] = {{1, true}, {1, false}, {2, true}, {2, false}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(testing::Message() << layout.Columns << " columns, line numbers " << layout.LineNumbers);
        UseLayout(layout);
        const int width = CharactersPerLine();
        ASSERT_GT(width, 20);
        // Visible text exactly as wide as the line; the source's own blanks behind it, none, one or several
        // (every line that ends at a line break brings one of the tokenizer's as well).
        const QStringList visible = {
            QStringLiteral("' ") + QString(width - 2, u'a'),
            QStringLiteral("x = ") + QString(width - 4, u'b'),
            QStringLiteral("s = \"") + QString(width - 6, u'c') + QStringLiteral("\""),
            QStringLiteral("' ") + QString(width - 6, u'd') + QStringLiteral(" end"),
        };
        const QStringList trailing = {QString(), QStringLiteral(" "), QStringLiteral("     ")};
        QByteArray source;
        QStringList expected;
        for (int round = 0; round < 3; ++round) {
            for (const QString& blanks : trailing) {
                for (const QString& text : visible) {
                    source += (text + blanks).toUtf8() + "\r\n";
                    const QString number = QStringLiteral("%1").arg(expected.size() + 1, 5, 10, QLatin1Char('0'));
                    expected << (layout.LineNumbers ? number + QLatin1Char(' ') + text : text);
                }
            }
        }
        const QString file = WriteFile(QStringLiteral("full.vbs"), source);

        const auto readsBack = [&](const QStringList& lines, const char* format) {
            EXPECT_FALSE(lines.contains(kMark)) << format << ": a line of nothing but the continuation mark";
            EXPECT_EQ(lines, expected) << format;
        };
        const QString text = m_folder.filePath(QStringLiteral("full.txt"));
        Export({file}, text, kTextExport);
        readsBack(NonEmptyLines(ReadText(text)), "text");
        EXPECT_GT(Surface().GetDocument().Pages.size(), 1u) << "the lines run on into further columns and pages";

        const QString html = m_folder.filePath(QStringLiteral("full.html"));
        Export({file}, html, kHtmlExport);
        readsBack(HtmlLines(html), "HTML");

        const QString pdf = m_folder.filePath(QStringLiteral("full.pdf"));
        Export({file}, pdf, kPdfExport);
        readsBack(PdfLines(pdftotext, pdf), "PDF");
    }
}

} // namespace
