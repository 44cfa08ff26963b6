// Tables on the surface, driven as the table-of-contents grid printer drives them.

#include "SurfaceDocument.h"

#include "platform/printsurface/tables/TableSettings.h"

#include <gtest/gtest.h>
#include <deque>

using namespace Qt::StringLiterals;
using namespace platform;
using exports_test::RunsOf;

namespace {

// Gap between a column edge and its text, in the surface's units of 1440 to the inch. Left-aligned
// text starts 45 past its column's left edge and right-aligned text ends 45 before the right edge,
// so a 1000-wide column leaves 910 for text.
constexpr double kPadding = 45;

class SurfaceTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        exports_test::SetUpSurface(surface);
        surface.StartDoc();
        // A tab ends a cell and a carriage return ends a row, in the format string as well as in
        // the header and body strings. The tables below are written for these two characters,
        // except where a test sets others.
        surface.SetTableSeparators(u"\t\r"_s);
        surface.SetTableMode(0);
    }

    // Runs of every page; their characters are kept by the fixture.
    std::vector<TextRun> AllRuns() const
    {
        // The runs are copied out, but their text still refers to characters owned by the page's
        // run list. That is why each list is stored in the fixture before its runs are copied.
        std::vector<TextRun> runs;
        for (const Page& page : surface.GetDocument().Pages) {
            const auto& more = m_read.emplace_back(RunsOf(page));
            runs.insert(runs.end(), more.begin(), more.end());
        }
        return runs;
    }
    // A deque, because adding at its end never moves the lists already in it, so runs from earlier
    // pages and earlier calls stay readable. It is mutable so that the const AllRuns can fill it.
    mutable std::deque<RunList> m_read;

    // Compares trimmed text, since a run may carry the space that follows its word. The result
    // points into the vector passed in, so that vector must outlive it, and it is null when no run
    // matches.
    const TextRun* Find(const std::vector<TextRun>& runs, const QString& text) const
    {
        for (const TextRun& run : runs) {
            if (run.Text.trimmed() == text)
                return &run;
        }
        return nullptr;
    }

    const RunStyle& StyleOf(const TextRun& run) const { return surface.GetDocument().Styles.at(size_t(run.Style)); }

    PrintSurface surface;
};

TEST_F(SurfaceTableTest, CellsSitInTheirColumnsWithTheirAlignmentAndRowSettings)
{
    surface.StartTable();
    // Widths 2000, 1000 and 1500 with left, right and centre alignment put the columns at 0 to
    // 2000, 2000 to 3000 and 3000 to 4500 from the table's left edge.
    surface.AddTable(u"<2000\t>1000\t^1500\r"_s, QString(), u"a\t1\tmid\rb\t22\tm\r"_s);
    EXPECT_EQ(surface.TableCell(tcRows).toInt(), 2);
    surface.SetTableCell(11, false);
    // Set on row 0, the indent moves the body rows too, so the expected positions below start at
    // the text area's left edge plus 360.
    surface.SetTableCell(tcIndent, 360, 0);
    surface.SetTableCell(tcFontBold, true, 0);
    // The trailing 1, -1, 2 address rows 1 to 2 without picking a column. Reading the font name
    // back from row 2 checks that the range includes its end.
    surface.SetTableCell(tcFontName, u"Arial"_s, 1, -1, 2);
    surface.SetTableCell(tcFontSize, 12, 1, -1, 2);
    surface.SetTableCell(tcFontBold, false, 1, -1, 2);
    surface.SetTableCell(tcTextColor, RGB(255, 0, 0), 1, -1, 2);
    EXPECT_EQ(surface.TableCell(11).toBool(), false);
    EXPECT_EQ(surface.TableCell(tcFontName, 2).toString(), u"Arial");
    surface.EndTable();

    const auto runs = AllRuns();
    const double left = surface.TextAreaLeft() + 360;
    const TextRun* a = Find(runs, u"a"_s);
    const TextRun* one = Find(runs, u"1"_s);
    const TextRun* mid = Find(runs, u"mid"_s);
    const TextRun* b = Find(runs, u"b"_s);
    const TextRun* twentyTwo = Find(runs, u"22"_s);
    ASSERT_TRUE(a && one && mid && b && twentyTwo);
    EXPECT_DOUBLE_EQ(a->X, left + kPadding);
    // Right alignment is checked at the end of the run, 3000 - 45 = 2955 from the table's edge, so
    // "1" and "22" must end together although their widths differ.
    EXPECT_NEAR(one->X + one->Width, left + 3000 - kPadding, 0.5);
    EXPECT_NEAR(twentyTwo->X + twentyTwo->Width, left + 3000 - kPadding, 0.5);
    // The centre of the third column is 3000 + 1500 / 2 = 3750.
    EXPECT_NEAR(mid->X + mid->Width / 2, left + 3000 + 750, 0.5);
    EXPECT_EQ(a->Y, one->Y);
    EXPECT_GT(b->Y, a->Y);
    EXPECT_EQ(StyleOf(*a), (RunStyle{u"Arial"_s, 12, false, false, false, RGB(255, 0, 0)}));
    // The table leaves the surface's font as it found it, and the next output below the table.
    EXPECT_EQ(surface.FontName(), u"Courier New");
    EXPECT_GE(surface.CurrentY(), b->Y + b->Height);
    EXPECT_EQ(surface.TableCell(tcRows).toInt(), 0);
}

TEST_F(SurfaceTableTest, HeaderRowIsRowZeroAndPrintsOnlyWhenGiven)
{
    surface.StartTable();
    surface.AddTable(u"<3000\r"_s, u"Title\r"_s, u"body\r"_s);
    // Row 0 is the header here, so the bold must reach "Title" and leave "body", which is row 1,
    // as it was.
    surface.SetTableCell(tcFontBold, true, 0);
    surface.EndTable();
    surface.StartTable();
    surface.AddTable(u"<3000\r"_s, QString(), u"second\r"_s);
    surface.EndTable();

    const auto runs = AllRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].Text, u"Title");
    EXPECT_TRUE(StyleOf(runs[0]).Bold);
    EXPECT_EQ(runs[1].Text, u"body");
    EXPECT_FALSE(StyleOf(runs[1]).Bold);
    EXPECT_EQ(runs[2].Text, u"second");
}

TEST_F(SurfaceTableTest, CellsWrapWithinTheirColumnAndRowsAreSpacedLikeParagraphs)
{
    surface.SetSpaceAfter(20);
    surface.StartTable();
    // At 10 pt a Courier New character is about 120 units wide, so 910 units hold seven: "alpha"
    // fits, "alpha beta" does not, and the cell takes four lines.
    surface.AddTable(u"<1000\t<3000\r"_s, QString(), u"alpha beta gamma delta\tx\ry\tz\r"_s);
    surface.EndTable();

    const auto runs = AllRuns();
    const double left = surface.TextAreaLeft();
    const TextRun* alpha = Find(runs, u"alpha"_s);
    const TextRun* delta = Find(runs, u"delta"_s);
    const TextRun* y = Find(runs, u"y"_s);
    ASSERT_TRUE(alpha && delta && y);
    for (const TextRun& run : runs) {
        if (run.X < left + 1000) {
            // Measures the trimmed text again, because a run's own width could include a trailing
            // space that may hang over the edge.
            EXPECT_LE(run.X + surface.Metrics(StyleOf(run)).horizontalAdvance(run.Text.trimmed().toString()), left + 1000 - kPadding + 0.5)
                << run.Text.toString().toStdString();
        }
    }
    const double line = alpha->Height;
    EXPECT_NEAR(delta->Y - alpha->Y, 3 * line, 0.5);    // 10 pt Courier: one word a line
    EXPECT_NEAR(y->Y - delta->Y, line + 20, 0.5);       // SpaceAfter once, after the row
}

TEST_F(SurfaceTableTest, RowsPageLikeParagraphsAndStayWhole)
{
    QStringList rows;
    // Both %1 marks take the same number. A 700-wide column leaves 610, room for five characters,
    // so "R7a R7b" breaks into two lines that a page break could separate.
    for (int i = 0; i < 120; ++i)
        rows << u"R%1a R%1b"_s.arg(i);
    int newPages = 0;
    QObject::connect(&surface, &PrintSurface::NewPageEvent, [&] { ++newPages; });
    surface.StartTable();
    surface.AddTable(u"<700\r"_s, QString(), rows.join(u'\r'));
    surface.EndTable();
    surface.EndDoc();

    const auto& pages = surface.GetDocument().Pages;
    ASSERT_GE(pages.size(), 3u);
    // The handler is connected after StartDoc, so the first page is not counted and the events
    // number one fewer than the pages.
    EXPECT_EQ(newPages + 1, int(pages.size()));
    for (int i = 0; i < 120; ++i) {
        int pageOfA = -1, pageOfB = -1;
        for (size_t p = 0; p < pages.size(); ++p) {
            for (const TextRun& run : RunsOf(pages[p])) {
                if (run.Text.trimmed() == u"R%1a"_s.arg(i))
                    pageOfA = int(p);
                if (run.Text.trimmed() == u"R%1b"_s.arg(i))
                    pageOfB = int(p);
                EXPECT_LE(run.Y + run.Height, pages[p].BodyBottom() + 0.5);
            }
        }
        ASSERT_GE(pageOfA, 0) << i;
        EXPECT_EQ(pageOfA, pageOfB) << "row " << i << " split";
    }
}

TEST_F(SurfaceTableTest, DefaultSeparatorsAndNoFormat)
{
    // A null string brings back the default separators, "|" between cells and ";" between rows, so
    // the text below makes two rows of two cells.
    surface.SetTableSeparators(QString());
    surface.StartTable();
    surface.AddTable(QString(), QString(), u"a|b;c|d"_s);
    EXPECT_EQ(surface.TableCell(tcRows).toInt(), 2);
    surface.EndTable();
    const auto runs = AllRuns();
    ASSERT_EQ(runs.size(), 4u);
    // Without a format the cells share the text area.
    EXPECT_NEAR(runs[1].X - runs[0].X, (surface.TextAreaRight() - surface.TextAreaLeft()) / 2, 0.5);

    surface.StartTable();
    surface.EndTable();
    // A table without AddTable must end quietly and add no runs to the four already there.
    EXPECT_EQ(AllRuns().size(), 4u);
}

} // namespace
