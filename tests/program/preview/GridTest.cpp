/*
 * Tests the grid's table text and the printed table of contents. The grid tests only build
 * strings: columns give the format, and cells are joined by the surface's separators, a tab
 * between columns and \r at a row's end. The contents tests go through the engine instead, handing
 * it entries, printing them in a document of their own and reading the finished pages back.
 */
#include "OutputRunFixture.h"

#include "program/common/Globals.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/engine/clsGrid.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PrintSurface.h"

namespace {

class GridTest : public testing_support::OutputRunTest {
protected:
    void SetUp() override
    {
        OutputRunTest::SetUp();
        g_vsPrinter = &m_surface;
        m_surface.SetMarginLeft(720);
        m_surface.SetMarginRight(720);
        m_grid.Initialise(m_surface);
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, so it is cleared before the surface is
        // destroyed and before the base unloads the program's windows.
        g_vsPrinter = nullptr;
        OutputRunTest::TearDown();
    }

    platform::PrintSurface m_surface;
    clsGrid m_grid;
};

} // namespace

TEST_F(GridTest, ColumnFormatsShareTheTextAreaLessOneQuarterInch)
{
    EXPECT_EQ(m_surface.TableSeparators(), QStringLiteral("\t\r"));
    // Letter is 12240 twips wide; less two margins of 720 and the quarter inch of 360, 10440
    // remain. A single column gets all of it whatever its number, and without an alignment mark it
    // is set left.
    m_grid.SetColumns({QStringLiteral(" 95 ")});
    EXPECT_EQ(m_grid.FormatText(), QStringLiteral("<10440\r"));
    m_grid.SetColumns({QStringLiteral("1"), QStringLiteral("> 2"), QStringLiteral("^ 1")});
    // The numbers are shares: 1 + 2 + 1 = 4, so one share is 10440 / 4 = 2610 and the middle
    // column gets 5220.
    EXPECT_EQ(m_grid.FormatText(), QStringLiteral("<2610\t>5220\t^2610\r"));
}

TEST_F(GridTest, ABodyRowEndsAfterEveryColumnsWorthOfCells)
{
    m_grid.SetColumns({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    m_grid.AddColumns({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    m_grid.AddColumns({QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g")});
    // The cell count runs on across calls: d opens the second row, and e and f fill it. The last
    // row holds g alone and stays open, without a \r.
    EXPECT_EQ(m_grid.BodyText(), QStringLiteral("a\tb\tc\rd\te\tf\rg"));
}

TEST_F(GridTest, HeaderRowsAreTerminatedOnce)
{
    m_grid.SetHeader({QStringLiteral("File"), QStringLiteral("Page")});
    EXPECT_EQ(m_grid.HeaderText(), QStringLiteral("File\tPage\r"));
    m_grid.SetHeader({QStringLiteral("A")});
    EXPECT_EQ(m_grid.HeaderText(), QStringLiteral("\r"));
}

namespace {

class TableOfContentsTest : public testing_support::OutputRunTest {
protected:
    // Prints the given entries, each file, procedure and page parted by tabs. The list belongs to
    // the engine's single instance, so it is emptied afterwards, or the next test would inherit
    // it.
    void PrintContents(const QStringList& entries)
    {
        clsCodeProcessor& engine = clsCodeProcessor::Instance();
        engine.TocEntries = entries;
        Surface().StartDoc();
        engine.PrintTOC();
        Surface().EndDoc();
        engine.TocEntries.clear();
    }
};

} // namespace

TEST_F(TableOfContentsTest, NothingWhenNotAskedFor)
{
    g_Options.PrintToc = false;
    PrintContents({QStringLiteral("a.vbs\tFirst\t1")});
    // StartDoc() alone already makes one page, so a count of 1 means that nothing was added.
    EXPECT_EQ(Surface().PageCount(), 1);
    EXPECT_FALSE(PageText(1).contains(QStringLiteral("Table of Contents")));
}

TEST_F(TableOfContentsTest, OneLinePerFileWhateverItsCaseAndOnePerProcedure)
{
    g_Options.PrintToc = true;
    PrintContents({QStringLiteral("a.vbs\tFirst\t1"), QString(), QStringLiteral("A.VBS\tSecond\t2"),
                   QStringLiteral("b.vbs\tThird\t3")});
    const QString text = PageText(Surface().PageCount());
    EXPECT_TRUE(text.contains(QStringLiteral("Table of Contents")));
    // Both spellings fall under one heading, written as first met. count() and contains() heed
    // case, so the next check would catch a second heading A.VBS.
    EXPECT_EQ(text.count(QStringLiteral("a.vbs")), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("A.VBS")));
    EXPECT_EQ(text.count(QStringLiteral("b.vbs")), 1);
    for (const char* procedure : {"    First", "    Second", "    Third"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(procedure))) << procedure;
    EXPECT_TRUE(PageAt(Surface().PageCount()).Header.isEmpty());
}
