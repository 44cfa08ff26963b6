// Layout and paging of the print surface with the real fonts.

#include "DocumentText.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/VbError.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::RunsOf;

namespace {

// Letter with half-inch margins, 10 pt Courier New.
void SetUpLetter(PrintSurface& surface)
{
    // In twips, 1440 to the inch, this leaves a text area 12240 - 2 * 720 = 10800 wide. The font's
    // characters are 120 wide, so a line holds 90 of them; the wrapping tests count on that.
    surface.SetPaperSize(kPaperLetter);
    surface.SetMarginLeft(720);
    surface.SetMarginTop(720);
    surface.SetMarginRight(720);
    surface.SetMarginBottom(720);
    surface.SetFontName(QStringLiteral("Courier New"));
    surface.SetFontSize(10);
}

// Gives each test a surface of its own with the Letter setup, before any document is started. The
// tests call StartDoc themselves, since settings such as the columns and handlers for the first
// page have to be in place by then. Results are read from the text position and from the runs
// recorded on the pages.
class SurfaceTest : public testing::Test {
protected:
    void SetUp() override { SetUpLetter(surface); }

    PrintSurface surface;
};

TEST(PrintSurfaceFonts, WindowsFontNamesResolveToMetricCompatibleFaces)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}, {"Arial", "Liberation Sans"}};
    for (const auto& [asked, face] : cases) {
        // QFontInfo reports the face really found, not the one asked for, so this passes only
        // where the Liberation fonts are installed.
        const QFontInfo info(RenderFont(RunStyle{QString::fromLatin1(asked), 10}));
        EXPECT_EQ(info.family(), QString::fromLatin1(face)) << asked;
    }
}

TEST(PrintSurfaceFonts, MeasuresInTwipsAtThePointSize)
{
    PrintSurface surface;
    surface.SetFontName(QStringLiteral("Courier New"));
    surface.SetFontSize(10);
    // A 10 pt monospaced face advances 0.6 em: 120 twips a character.
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("0123456789")), 1200, 1);
    // The widest line decides: four characters of 120 make 480, where both lines together would
    // make 720.
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("ab\nabcd")), 480, 1);
    // Ten points are 200 twips, and a line needs more than the bare font size.
    EXPECT_GT(surface.TextHeight(QStringLiteral("Tg")), 200);
    EXPECT_NEAR(surface.TextHeight(QStringLiteral("a\nb")), 2 * surface.TextHeight(QStringLiteral("a")), 0.01);
}

TEST_F(SurfaceTest, LetterWithHalfInchMarginsMeasuresInTwips)
{
    // 8.5 and 11 inches at 1440 twips each.
    EXPECT_EQ(surface.PageWidth(), 12240);
    EXPECT_EQ(surface.PageHeight(), 15840);
    EXPECT_EQ(surface.MarginLeft(), 720);
    EXPECT_EQ(surface.MarginTop(), 720);
    EXPECT_EQ(surface.MarginRight(), 720);
    EXPECT_EQ(surface.MarginBottom(), 720);
    EXPECT_EQ(surface.TextAreaLeft(), 720);
    EXPECT_EQ(surface.TextAreaRight(), 12240 - 720);
    surface.SetPageOrientation(orLandscape);
    // Turning the sheet exchanges its sides and needs no new paper size.
    EXPECT_EQ(surface.PageWidth(), 15840);
    EXPECT_EQ(surface.PageHeight(), 12240);
}

TEST(PrintSurfaceLayout, TheTextAreaFollowsEveryChangeOfSheetMarginsAndColumns)
{
    struct Case {
        const char* Change;
        std::function<void(PrintSurface&)> Apply;
        double Left, Right;   // of the current column after the change; negative: the sheet's width less
    };
    const Case cases[] = {
        {"landscape", [](PrintSurface& s) { s.SetPageOrientation(orLandscape); }, 720, 15840 - 720},
        {"sheet width", [](PrintSurface& s) { s.SetPageWidth(10000); }, 720, 10000 - 720},
        {"sheet width in landscape",
         [](PrintSurface& s) {
             s.SetPageOrientation(orLandscape);
             // The width set is that of the sheet as it now lies, so it is not exchanged with the
             // height.
             s.SetPageWidth(10000);
         },
         720, 10000 - 720},
        {"portrait from landscape",
         [](PrintSurface& s) {
             s.SetPageOrientation(orLandscape);
             // In landscape this is the short way down; turning back to portrait makes the 10000
             // the width.
             s.SetPageHeight(10000);
             s.SetPageOrientation(orPortrait);
         },
         720, 10000 - 720},
        {"paper", [](PrintSurface& s) { s.SetPaperSize(kPaperA4); }, 720, -720},
        {"left margin", [](PrintSurface& s) { s.SetMarginLeft(1440); }, 1440, 12240 - 720},
        {"right margin", [](PrintSurface& s) { s.SetMarginRight(1000); }, 720, 12240 - 1000},
        // Two columns of (12240 - 1440 - 360) / 2 a quarter inch apart; output is in the second.
        {"columns",
         [](PrintSurface& s) {
             // The second column runs from 6300 to 6300 + 5220 = 11520, which is again the sheet's
             // width less the right margin.
             s.SetColumns(2);
             s.StartDoc();
             s.NewColumn();
         },
         720 + 5220 + 360, 12240 - 720},
    };
    for (const Case& c : cases) {
        // A new surface for each case keeps the changes from adding up. Asking for the right edge
        // first matters: a value kept from then would show up as wrong after the change.
        PrintSurface fresh;
        SetUpLetter(fresh);
        ASSERT_EQ(fresh.TextAreaRight(), 12240 - 720) << c.Change;   // asked before the change
        c.Apply(fresh);
        EXPECT_EQ(fresh.TextAreaLeft(), c.Left) << c.Change;
        // A negative Right is added to the sheet's width. A4 is 210 mm wide, which is no whole
        // number of twips, so the surface's own figure is used.
        EXPECT_EQ(fresh.TextAreaRight(), c.Right >= 0 ? c.Right : fresh.PageWidth() + c.Right) << c.Change;
    }
}

TEST_F(SurfaceTest, StartDocRaisesTheFirstNewPageWithThePageCounted)
{
    int pageSeen = 0;
    int countSeen = 0;
    // Connected before StartDoc, which raises the event itself. By then the page is already
    // counted, so a handler can read its number.
    QObject::connect(&surface, &PrintSurface::NewPageEvent, [&] {
        pageSeen = surface.CurrentPage();
        countSeen = surface.PageCount();
    });
    EXPECT_EQ(surface.DocumentState(), docNone);
    surface.StartDoc();
    EXPECT_EQ(pageSeen, 1);
    EXPECT_EQ(countSeen, 1);
    EXPECT_EQ(surface.DocumentState(), docOpen);
    EXPECT_EQ(surface.CurrentY(), 720);
    EXPECT_EQ(surface.CurrentX(), 720);
    surface.EndDoc();
    EXPECT_EQ(surface.DocumentState(), docEnded);
}

TEST_F(SurfaceTest, AStartDocWhileOpenRaisesErrorSix)
{
    int errors = 0;
    QObject::connect(&surface, &PrintSurface::Error, [&] { ++errors; });
    surface.StartDoc();
    surface.Text(QStringLiteral("kept"));
    // The second call is refused with one Error signal and leaves the open document as it was,
    // with its text.
    surface.StartDoc();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(surface.ErrorCode(), errAlreadyOpen);
    EXPECT_EQ(RunsOf(surface.GetDocument().Pages[0]).size(), 1u);
}

TEST_F(SurfaceTest, TextAdvancesCurrentXAndAnEmptyParagraphEndsTheLine)
{
    surface.StartDoc();
    surface.Text(QStringLiteral("abc"));
    EXPECT_NEAR(surface.CurrentX(), 720 + surface.TextWidth(QStringLiteral("abc")), 0.01);
    const double lineHeight = surface.TextHeight(QStringLiteral("x"));
    // With text on the line, an empty paragraph only ends that line; the next one, on an empty
    // line, adds a blank one.
    surface.Paragraph(QString());
    EXPECT_EQ(surface.CurrentX(), 720);
    EXPECT_NEAR(surface.CurrentY(), 720 + lineHeight, 0.01);
    surface.Paragraph(QString());   // an empty line still takes its height
    EXPECT_NEAR(surface.CurrentY(), 720 + 2 * lineHeight, 0.01);
}

TEST_F(SurfaceTest, AnEmptyParagraphAtTheTopOfAFreshPageLeavesNoBlankLine)
{
    surface.StartDoc();
    // Nothing has been put out on this page yet, so unlike further down the page the position
    // stays at the top margin.
    surface.Paragraph(QString());
    EXPECT_EQ(surface.CurrentY(), 720);
    surface.Text(QStringLiteral("first"));
    EXPECT_EQ(RunsOf(surface.GetDocument().Pages[0]).front().Y, 720);
}

TEST_F(SurfaceTest, AdjacentOutputInOneStyleIsMergedIntoOneRun)
{
    surface.StartDoc();
    surface.Text(QStringLiteral("Dim "));
    surface.Text(QStringLiteral("x"));
    // A new colour means a new style and so cuts the run. The next run starts exactly where the
    // joined one ends.
    surface.SetTextColor(RGB(255, 0, 0));
    surface.Text(QStringLiteral(" = 1"));
    const auto runs = RunsOf(surface.GetDocument().Pages[0]);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Text, QStringLiteral("Dim x"));
    EXPECT_EQ(runs[1].Text, QStringLiteral(" = 1"));
    EXPECT_EQ(surface.GetDocument().Styles[size_t(runs[1].Style)].Color, RGB(255, 0, 0));
    EXPECT_NEAR(runs[1].X, runs[0].X + runs[0].Width, 0.01);
}

TEST_F(SurfaceTest, RunsOfOneLineShareTheBaselineOfTheTallestFont)
{
    surface.StartDoc();
    surface.Text(QStringLiteral("small"));
    surface.SetFontSize(20);
    surface.Text(QStringLiteral("BIG"));
    surface.Paragraph(QString());
    const auto runs = RunsOf(surface.GetDocument().Pages[0]);
    ASSERT_EQ(runs.size(), 2u);
    // The first run was put out before the larger font was known, so its baseline has to be moved
    // down when the line grows.
    EXPECT_EQ(runs[0].Baseline, runs[1].Baseline);
    // The 20 pt font is still current, so this is the height of the taller line.
    EXPECT_NEAR(surface.CurrentY(), 720 + surface.TextHeight(QStringLiteral("x")), 0.01);
}

TEST_F(SurfaceTest, TextPassingTheBottomMarginStartsANewPageBeforeTheLineIsPlaced)
{
    // Notes how many runs the newest page has at each event: one entry from StartDoc and one from
    // the overflow.
    std::vector<size_t> runsOnNewPageWhenRaised;
    QObject::connect(&surface, &PrintSurface::NewPageEvent, [&] {
        runsOnNewPageWhenRaised.push_back(RunsOf(surface.GetDocument().Pages.back()).size());
        surface.SetCurrentY(surface.MarginTop() + 100);   // the handler places the text position
    });
    surface.StartDoc();
    const double bottom = surface.PageHeight() - surface.MarginBottom();
    int lines = 0;
    while (surface.PageCount() == 1) {
        surface.Text(QStringLiteral("line %1").arg(++lines));
        surface.Paragraph(QString());
        // Ends the test if the text never reaches a second page, instead of looping for ever.
        ASSERT_LT(lines, 1000);
    }
    ASSERT_EQ(runsOnNewPageWhenRaised.size(), 2u);
    // The line that did not fit is not yet on the new page when the event is raised, so the
    // handler can still decide where it goes.
    EXPECT_EQ(runsOnNewPageWhenRaised[1], 0u);
    const Document& document = surface.GetDocument();
    for (const TextRun& run : RunsOf(document.Pages[0]))
        EXPECT_LE(run.Y + run.Height, bottom + 0.01);
    const auto second = RunsOf(document.Pages[1]);
    ASSERT_EQ(second.size(), 1u);
    // The loop stops with the line that caused the break, so its number is the last one counted,
    // and it appears only on the second page.
    EXPECT_EQ(second[0].Text, QStringLiteral("line %1").arg(lines));
    // The line starts where the handler put the text position, not at the top margin.
    EXPECT_EQ(second[0].Y, surface.MarginTop() + 100);
    EXPECT_EQ(surface.CurrentPage(), 2);
}

TEST_F(SurfaceTest, TwoColumnsFlowIntoTheSecondColumnThenToANewPage)
{
    // Set before StartDoc, so that page 1 already has two columns.
    surface.SetColumns(2);
    int pages = 0;
    int columns = 0;
    QObject::connect(&surface, &PrintSurface::NewPageEvent, [&] { ++pages; });
    QObject::connect(&surface, &PrintSurface::NewColumnEvent, [&] { ++columns; });
    surface.StartDoc();
    const double firstLeft = surface.TextAreaLeft();
    const double firstRight = surface.TextAreaRight();
    surface.Text(QStringLiteral("column one"));
    surface.NewColumn();
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(surface.CurrentColumn(), 2);
    EXPECT_EQ(surface.ColumnLine(), 1);
    EXPECT_GT(surface.TextAreaLeft(), firstRight);
    EXPECT_EQ(surface.TextAreaRight(), surface.PageWidth() - surface.MarginRight());
    EXPECT_EQ(surface.CurrentX(), surface.TextAreaLeft());
    EXPECT_EQ(surface.CurrentY(), surface.MarginTop());
    // From the last column the same call leads to a new page. That raises the page event, the
    // second one counting StartDoc's, and no column event.
    surface.NewColumn();
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(surface.CurrentPage(), 2);
    EXPECT_EQ(surface.CurrentColumn(), 1);
    EXPECT_EQ(surface.TextAreaLeft(), firstLeft);
}

TEST_F(SurfaceTest, OverflowFillsTheNextColumnBeforeANewPage)
{
    surface.SetColumns(2);
    int columns = 0;
    QObject::connect(&surface, &PrintSurface::NewColumnEvent, [&] { ++columns; });
    surface.StartDoc();
    // Stops as soon as a line lands in the second column, so the last run is the one that
    // overflowed.
    while (surface.PageCount() == 1 && surface.CurrentColumn() == 1) {
        surface.Text(QStringLiteral("x"));
        surface.Paragraph(QString());
    }
    EXPECT_EQ(columns, 1);
    // The page must not have ended: the second column is used up before a new page begins.
    EXPECT_EQ(surface.PageCount(), 1);
    const auto runs = RunsOf(surface.GetDocument().Pages[0]);
    EXPECT_EQ(runs.back().X, surface.TextAreaLeft());
    EXPECT_EQ(runs.back().Y, surface.MarginTop());
}

TEST_F(SurfaceTest, ColumnLineIsOneAtAPageStartAndReachesTwoWithTheFirstOutput)
{
    surface.StartDoc();
    // The count is one more than the lines of text begun in the column: empty paragraphs at the
    // top and drawn lines leave it at 1, the first text makes it 2, more text on that line changes
    // nothing, and the next line makes it 3. A new page starts again at 1.
    EXPECT_EQ(surface.ColumnLine(), 1);
    surface.Paragraph(QString());
    EXPECT_EQ(surface.ColumnLine(), 1);
    surface.DrawLine(0, 0, 100, 100);
    EXPECT_EQ(surface.ColumnLine(), 1);
    surface.Text(QStringLiteral(" 00001 "));
    EXPECT_EQ(surface.ColumnLine(), 2);
    surface.Text(QStringLiteral("more"));
    EXPECT_EQ(surface.ColumnLine(), 2);
    surface.Paragraph(QString());
    surface.Text(QStringLiteral("next"));
    EXPECT_EQ(surface.ColumnLine(), 3);
    surface.NewPage();
    EXPECT_EQ(surface.ColumnLine(), 1);
}

TEST_F(SurfaceTest, StylesRestoreFontAndColour)
{
    surface.SetFontName(QStringLiteral("Times New Roman"));
    surface.SetFontSize(14);
    surface.SetFontBold(true);
    surface.SetFontItalic(true);
    surface.SetFontUnderline(true);
    surface.SetTextColor(RGB(0, 0, 255));
    surface.Styles().Add(QStringLiteral("Keywords"), 1);
    // Every property is changed from the first style's value, so whatever Apply failed to restore
    // would show below.
    surface.SetFontName(QStringLiteral("Arial"));
    surface.SetFontSize(8);
    surface.SetFontBold(false);
    surface.SetFontItalic(false);
    surface.SetFontUnderline(false);
    surface.SetTextColor(0);
    surface.Styles().Add(QStringLiteral("Text"), 1);

    // Written in small letters on purpose: the name was added with a capital.
    surface.Styles().Apply(QStringLiteral("keywords"));
    EXPECT_EQ(surface.FontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(surface.FontSize(), 14);
    EXPECT_TRUE(surface.FontBold());
    EXPECT_TRUE(surface.FontItalic());
    EXPECT_TRUE(surface.FontUnderline());
    EXPECT_EQ(surface.TextColor(), RGB(0, 0, 255));
    // Checks that measuring follows the restored font too, and not the Arial in use just before. A
    // separate surface gives the expected width.
    EXPECT_NEAR(surface.TextWidth(QStringLiteral("W")),
                PrintSurface().Metrics(RunStyle{QStringLiteral("Times New Roman"), 14, true, true, true})
                    .horizontalAdvance(QStringLiteral("W")), 0.01);

    surface.Styles().Apply(QStringLiteral("Text"));
    EXPECT_EQ(surface.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(surface.TextColor(), 0u);

    surface.Styles().Clear();
    EXPECT_EQ(surface.Styles().Count(), 0);
    // Once the styles are cleared, a name that worked a moment ago raises an error and does not
    // silently keep the current font.
    EXPECT_THROW(surface.Styles().Apply(QStringLiteral("Text")), VbError);
}

TEST_F(SurfaceTest, AParagraphWrapsAtBlanksWithinTheTextArea)
{
    surface.StartDoc();
    QString text;
    // Ten words of six characters and fifty of seven, blanks included, make 410 characters, far
    // more than the 90 of one line.
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    // Measuring comes first and must neither place anything nor move the position; both are
    // checked against the real output below.
    surface.MeasureParagraph(text);
    const double measured = surface.MeasuredHeight();
    surface.Paragraph(text);
    const auto runs = RunsOf(surface.GetDocument().Pages[0]);
    ASSERT_GT(runs.size(), 1u);
    for (const TextRun& run : runs) {
        EXPECT_EQ(run.X, surface.TextAreaLeft());
        EXPECT_LE(run.X + run.Width, surface.TextAreaRight() + 0.01);
        // The blank at a break stays behind, so no line begins with one.
        EXPECT_TRUE(run.Text.startsWith(QStringLiteral("word")));
    }
    // Each wrapped line is one run, so the number of runs is the number of lines.
    EXPECT_NEAR(measured, runs.size() * surface.TextHeight(QStringLiteral("x")), 0.01);
    EXPECT_NEAR(surface.CurrentY(), 720 + measured, 0.01);
}

TEST_F(SurfaceTest, AWordWiderThanALineBreaksBetweenCharacters)
{
    surface.StartDoc();
    // 200 characters with no blank among them against 90 to a line: the word has to be cut twice.
    surface.Paragraph(QString(200, QLatin1Char('x')));
    const auto runs = RunsOf(surface.GetDocument().Pages[0]);
    ASSERT_GE(runs.size(), 2u);
    QString joined;
    for (const TextRun& run : runs) {
        EXPECT_LE(run.X + run.Width, surface.TextAreaRight() + 0.01);
        joined += run.Text;
    }
    // The pieces put together give the word again, so no character is lost at a cut and no hyphen
    // is added.
    EXPECT_EQ(joined, QString(200, QLatin1Char('x')));
}

TEST_F(SurfaceTest, AParagraphBreaksWhereUnicodesRulesAllow)
{
    // 90 characters of 10 pt Courier New fill the line; the break after the hyphen comes first.
    const QString first = QString(85, u'a') + u'-';
    // The first part is 86 characters long and fits; with these ten it would be 96. The break
    // falls after the hyphen, which stays on the first line, and not at the 90th character.
    const QString second = QString(10, u'b');
    surface.StartDoc();
    surface.MeasureParagraph(first + second);
    EXPECT_NEAR(surface.MeasuredHeight(), 2 * surface.TextHeight(QStringLiteral("x")), 0.01);
    surface.Paragraph(first + second);
    const auto runs = RunsOf(surface.GetDocument().Pages[0]);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Text, first);
    EXPECT_EQ(runs[1].Text, second);
}

TEST_F(SurfaceTest, LineSpacingScalesTheLineHeight)
{
    const double single = surface.TextHeight(QStringLiteral("x"));
    // The spacing is a percentage of the font's normal line height.
    surface.SetLineSpacing(200);
    EXPECT_NEAR(surface.TextHeight(QStringLiteral("x")), 2 * single, 0.01);
    surface.SetLineSpacing(50);
    surface.MeasureText(QStringLiteral("Tg"));
    // MeasureText follows the spacing as TextHeight does, below 100 percent as well.
    EXPECT_NEAR(surface.MeasuredHeight(), single / 2, 0.01);
}

TEST_F(SurfaceTest, PageRecordsKeepGeometryFurnitureAndBorder)
{
    surface.SetColumns(2);
    surface.StartDoc();
    surface.SetHeaderFontName(QStringLiteral("Arial"));
    surface.SetHeaderFontSize(9);
    surface.SetHeaderColor(RGB(0, 128, 0));
    surface.SetHeader(QStringLiteral("left|centre|Page %d"));
    surface.SetFooter(QStringLiteral("||"));
    surface.SetPageBorder(pbBox);
    // Page 1 keeps what was set up to here, even though it was set after the page had begun.
    surface.NewPage();
    // Applies to page 2, now the current page, and must leave the box on page 1.
    surface.SetPageBorder(pbTopBottom);
    const Document& document = surface.GetDocument();
    const Page& first = document.Pages[0];
    EXPECT_EQ(first.Width, 12240);
    EXPECT_EQ(first.MarginLeft, 720);
    EXPECT_EQ(first.Columns, 2);
    EXPECT_EQ(first.Border, pbBox);
    EXPECT_EQ(first.Header, QStringLiteral("left|centre|Page %d"));
    EXPECT_EQ(document.Styles[size_t(first.HeaderStyle)].FontSize, 9);
    EXPECT_EQ(document.Styles[size_t(first.HeaderStyle)].Color, RGB(0, 128, 0));
    EXPECT_EQ(document.Pages[1].Border, pbTopBottom);
    // The result has three parts, left, centre and right, with %d replaced by the page number.
    // Missing parts come back empty, and a fourth is dropped.
    EXPECT_EQ(HeaderParts(first.Header, 7), (QStringList{"left", "centre", "Page 7"}));
    EXPECT_EQ(HeaderParts(QStringLiteral("a"), 1), (QStringList{"a", "", ""}));
    EXPECT_EQ(HeaderParts(QStringLiteral("a|b|c|d"), 1), (QStringList{"a", "b", "c"}));
}

TEST_F(SurfaceTest, LinesAndPicturesGoToTheDisplayListInOrder)
{
    surface.StartDoc();
    // At 96 dots to the inch, 96 by 48 pixels are 1 by half an inch, or 1440 by 720 twips. Dots
    // per metre are whole numbers, and 3780 is slightly over 96 dpi, so the sizes are compared to
    // within one twip.
    QImage picture(96, 48, QImage::Format_RGB32);
    picture.setDotsPerMeterX(3780);   // 96 dpi
    picture.setDotsPerMeterY(3780);
    surface.DrawPicture(picture, 100, 200);
    surface.SetPenWidth(1);
    surface.SetPenColor(RGB(1, 2, 3));
    surface.DrawLine(10, 20, 30, 40);
    const auto items = surface.GetDocument().Pages[0].Items();
    ASSERT_EQ(items.size(), 2u);
    // std::get throws if the item is of another kind, so this also checks that the picture comes
    // before the line, as they were drawn.
    const auto& drawn = std::get<PictureItem>(items[0]);
    EXPECT_NEAR(drawn.Width, 1440, 1);
    EXPECT_NEAR(drawn.Height, 720, 1);
    const auto& line = std::get<LineItem>(items[1]);
    EXPECT_EQ(line.X2, 30);
    EXPECT_EQ(line.Color, RGB(1, 2, 3));
}

} // namespace
