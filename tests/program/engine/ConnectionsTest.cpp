/*
 * Tests the lines that join the keywords of a code block in the printout. Keywords found in a
 * source line are pushed on a stack with their printed position; when lines are printed, the
 * drawer turns the stack into short horizontal ticks and a vertical line per block, and a page or
 * column break moves the open entries to the top margin. The first tests look at the stack itself,
 * the later ones print small sources and compare the line items on the page. The drawer is mostly
 * used as one shared instance, so entries left on it carry over until they are unstacked.
 */
#include "EngineFixture.h"

#include "platform/vb/VbConvert.h"
#include "program/engine/clsDrawConnections.h"
#include "program/settings/clsOptions.h"

#include <gtest/gtest.h>
#include <set>

using engine_testing::EngineTest;

namespace {

// One stack entry reduced to what the keyword tests compare; the defaulted equality lets whole
// vectors be compared at once.
struct Stacked {
    QString Keyword;
    char Kind;  // 's'tart, 'm'iddle, 'e'nd
    bool operator==(const Stacked&) const = default;
};

// Googletest uses this to print entries when a comparison fails, such as If:s.
std::ostream& operator<<(std::ostream& out, const Stacked& s) { return out << s.Keyword.toStdString() << ":" << s.Kind; }

// Reads the shared stack from the bottom up to its top index. The slot vector is usually longer
// than the stack, so its size must not be used as the number of entries; with an empty stack the
// top is -1 and the loop does not run.
std::vector<Stacked> StackContents()
{
    std::vector<Stacked> result;
    const clsDrawConnections& drawer = clsDrawConnections::Instance();
    const auto entries = drawer.ConnectionStack();
    for (qint32 i = 0; i <= drawer.Tos(); ++i) {
        const clsConnection& c = *entries.at(size_t(i));
        result.push_back({c.Keyword, c.isStartKeyword ? 's' : c.isMiddleKeyword ? 'm' : 'e'});
    }
    return result;
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Expected coordinates depend on
// this wherever half a line height is added.
qint32 Round(double value) { return qint32(platform::RoundHalfEven(value)); }

class ConnectionsTest : public EngineTest {};

TEST_F(ConnectionsTest, KeywordsStackedPerLine)
{
    struct Case {
        const char* line;
        const char* keyword;
        std::vector<Stacked> stacked;
    };
    // An If with a statement after Then closes on its own line and stacks nothing, while a mere
    // comment after Then still opens a block. Keywords keep the spelling of the source, except
    // that "#End If" is joined to "#EndIf". Colons separate statements, so a For and its Next on
    // one line give two entries. A second space matters: "Else  If x" is stacked as Else, not as
    // Else If.
    const std::vector<Case> cases = {
        {"If a Then", "If", {{"If", 's'}}},
        {"If a Then x = 1", "If", {}},
        {"If a Then ' note", "If", {{"If", 's'}}},
        {"If(a) Then", "If", {{"If", 's'}}},
        {"if a Then", "If", {{"if", 's'}}},
        {"Select Case v", "Select", {{"Select", 's'}}},
        {"Case 1", "Case", {{"Case", 'm'}}},
        {"Case Else", "Case", {{"Case Else", 'm'}}},
        {"For i = 1 To 3: x = i: Next", "For", {{"For", 's'}, {"Next", 'e'}}},
        {"Next: Next", "Next", {{"Next", 'e'}, {"Next", 'e'}}},
        {"End Sub", "End", {}},
        {"End If", "End", {{"End If", 'e'}}},
        {"End", "End", {}},
        {"Private Sub x", "Private", {}},
        {"Private Type T", "Private", {{"Private Type", 's'}}},
        {"Public Enum E", "Public", {{"Public Enum", 's'}}},
        {"x = 1", "If", {}},
        {"#If x Then", "#", {{"#If", 's'}}},
        {"#End If", "#", {{"#EndIf", 'e'}}},
        {"Else If x", "Else", {{"Else If", 'm'}}},
        {"ElseIf x Then", "ElseIf", {{"ElseIf", 'm'}}},
        {"Do While x", "Do", {{"Do", 's'}}},
        {"<% If a Then %>", "If", {{"If", 's'}}},
        {"Loop: : Wend", "Loop", {{"Loop", 'e'}}},
        {"IF(a) Then x = 1", "If", {}},
        {"Else  If x", "Else", {{"Else", 'm'}}},
        {"  For i = 1 To 3  :  Next  ", "For", {{"For", 's'}, {"Next", 'e'}}},
        {"For each% in x: <%Next%>", "For", {{"For", 's'}, {"Next", 'e'}}},
    };
    for (const Case& c : cases) {
        // The instance is shared, so entries of the case before would show up in this one.
        clsDrawConnections::Instance().UnstackAll();
        clsDrawConnections::Instance().FilterConnectionKeyword(QLatin1String(c.line), QLatin1String(c.keyword));
        EXPECT_EQ(StackContents(), c.stacked) << c.line;
    }
}

TEST_F(ConnectionsTest, SlotsGrowByAHundredAndShrinkToOne)
{
    clsDrawConnections drawer;
    EXPECT_EQ(drawer.ConnectionStack().size(), 0u) << "nothing allocated before the first push";
    // Popping and unstacking an empty stack must leave the top at -1 and not go below it.
    drawer.PopKeyword();
    drawer.Unstack();
    EXPECT_EQ(drawer.Tos(), -1);
    for (int i = 0; i < 101; ++i)
        drawer.PushKeyword(QStringLiteral("For"), true, false, false);
    // 101 entries fit in 101 slots, and the next push adds another 101, giving 202.
    EXPECT_EQ(drawer.ConnectionStack().size(), 101u);
    drawer.PushKeyword(QStringLiteral("Next"), false, false, true);
    EXPECT_EQ(drawer.ConnectionStack().size(), 202u);
    EXPECT_EQ(drawer.Tos(), 101);
    // The top goes from 101 to 99, as the Next and one For leave together.
    drawer.Unstack();  // the end entry and its start
    EXPECT_EQ(drawer.Tos(), 99);
    drawer.UnstackAll();
    EXPECT_EQ(drawer.Tos(), -1);
    // Emptying the stack keeps one slot, unlike a new drawer, which has none.
    EXPECT_EQ(drawer.ConnectionStack().size(), 1u);
}

TEST_F(ConnectionsTest, RecordsWhereTheKeywordIsPrinted)
{
    surface.RefreshTextArea();
    surface.SetCurrentX(surface.TextAreaLeft() + 500);
    surface.SetCurrentY(2000);
    clsDrawConnections::Instance().PushKeyword(QStringLiteral("If"), true, false, false);
    // The horizontal position is kept relative to the text area's left edge, so 500 comes back
    // without the margin, while the vertical one is kept as it was set.
    const clsConnection entry = *clsDrawConnections::Instance().ConnectionStack().at(0);
    EXPECT_EQ(entry.xPos, 500);
    EXPECT_EQ(entry.yPos, 2000);
    EXPECT_EQ(entry.Page, 1);
    EXPECT_EQ(entry.Column, 1);
    EXPECT_FALSE(entry.Continued);
}

TEST_F(ConnectionsTest, ABreakContinuesTheEntriesOpenAtItFromTheTopMargin)
{
    clsDrawConnections& drawer = clsDrawConnections::Instance();
    // Pushes a start or a middle keyword as if it were printed at height y.
    const auto pushAt = [&](qint32 y, bool start) {
        surface.SetCurrentY(y);
        drawer.PushKeyword(start ? QStringLiteral("For") : QStringLiteral("Case"), start, !start, false);
    };
    const auto states = [&] {
        std::vector<std::pair<qint32, bool>> result;
        const auto stack = drawer.ConnectionStack();
        for (qint32 i = 0; i <= drawer.Tos(); ++i)
            result.emplace_back(stack.at(size_t(i))->yPos, stack.at(size_t(i))->Continued);
        return result;
    };
    const qint32 top = Round(surface.MarginTop());
    pushAt(2000, true);
    pushAt(2300, false);
    pushAt(2600, true);
    // The three open entries move to the top margin and are marked as continued. Popping the third
    // and pushing at 3000 then shows that a reused slot takes its own position and is not
    // continued.
    drawer.AdjustCoordinates(clsDrawConnections::arNewPage);
    drawer.PopKeyword();
    pushAt(3000, true);
    EXPECT_EQ(states(), (std::vector<std::pair<qint32, bool>>{{top, true}, {top, true}, {3000, false}}));
    surface.SetMarginTop(1000);
    // A second break moves entries already continued as well, this time to the changed margin of
    // 1000, along with the one pushed at 3000.
    drawer.AdjustCoordinates(clsDrawConnections::arNewColumn);
    pushAt(4000, false);
    EXPECT_EQ(states(), (std::vector<std::pair<qint32, bool>>{{1000, true}, {1000, true}, {1000, true}, {4000, false}}));
    drawer.UnstackAll();
    pushAt(5000, true);
    EXPECT_EQ(states(), (std::vector<std::pair<qint32, bool>>{{5000, false}}));
}

// Prints whole sources and compares the drawn lines with positions worked out from the printed
// text. A tick starts w to the left of its keyword and is w long; its height is the keyword's top
// plus half a line and 20 twips.
class BlockDrawing : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The font has to be set before measuring, since h and w hold for that font alone.
        surface.SetFontName(QStringLiteral("Courier New"));
        surface.SetFontSize(8);
        h = Round(surface.TextHeight(QStringLiteral("Ag")));
        w = Round(surface.TextWidth(QStringLiteral("W")) / 2);
    }
    // Finds the first run on the page that begins with the text, leading spaces aside. The
    // reference points into the runs member, which the next call replaces, so callers copy the
    // result before asking for another.
    const engine_testing::PrintedRun& RunOf(const QString& text, int page = 1)
    {
        runs = Runs(page);
        for (const auto& run : runs)
            if (run.Text.trimmed().startsWith(text))
                return run;
        ADD_FAILURE() << "no run " << text.toStdString();
        return runs.front();
    }
    // The lines of a page in the order they were drawn, each as start x, start y, end x, end y in
    // whole twips.
    std::vector<std::array<qint32, 4>> Drawn(int page = 1) const
    {
        std::vector<std::array<qint32, 4>> drawn;
        for (const platform::LineItem& line : Lines(page))
            drawn.push_back({Round(line.X1), Round(line.Y1), Round(line.X2), Round(line.Y2)});
        return drawn;
    }
    qint32 h = 0, w = 0;
    std::vector<engine_testing::PrintedRun> runs;
};

TEST_F(BlockDrawing, ASmallBlockDrawsTicksAndAGrowingLine)
{
    PrintSource(QStringLiteral("If a Then\rx = 1\rEnd If\ry"));
    const auto ifRun = RunOf(QStringLiteral("If"));
    const auto xRun = RunOf(QStringLiteral("x"));
    const auto endRun = RunOf(QStringLiteral("End"));
    const qint32 x = Round(ifRun.X - w);
    // A stacked keyword keeps its line's top in whole twips; the current line's is taken as it is.
    const qint32 y = Round(Round(ifRun.Y) + h / 2.0 + 20);
    // Takes the top unrounded, which can differ by one from the stacked form. With h = 181 and a
    // top of 1440.4, rounding first gives 1440 + 90.5 + 20 = 1550.5 and so 1550, but the unrounded
    // top gives 1550.9 and so 1551.
    const auto below = [&](double top) { return Round(top + h / 2.0 + 20); };
    const qint32 xEnd = Round(endRun.X - w);
    // What every line end draws again: the tick once, the line once at its latest length, then the end tick.
    ASSERT_LT(below(ifRun.Y), below(xRun.Y));
    // In drawing order: the If tick, the vertical line from the If down to the End If, and the End
    // If tick, which uses the rounded top.
    const std::vector<std::array<qint32, 4>> expected = {
        {x, y, x + w, y},
        {x, y, x, below(endRun.Y)},
        {xEnd, below(Round(endRun.Y)), xEnd + w, below(Round(endRun.Y))},
    };
    EXPECT_EQ(Drawn(), expected);
    // The line stands where its last drawing stood: after the text of the line that made it longest.
    bool endTextDrawn = false;
    int verticalsAfterIt = 0;
    // Items are walked in drawing order; a line with equal x at both ends is a vertical one, and
    // it is counted only once the End text has gone by.
    for (const platform::DisplayItem& item : surface.GetDocument().Pages[0].Items()) {
        if (const auto* run = std::get_if<platform::TextRun>(&item); run && run->Text.startsWith(u"End"))
            endTextDrawn = true;
        if (const auto* line = std::get_if<platform::LineItem>(&item); line && line->X1 == line->X2)
            verticalsAfterIt += endTextDrawn ? 1 : 0;
    }
    EXPECT_EQ(verticalsAfterIt, 1);
    // The End If has taken its If off the stack, so nothing is left open after printing.
    EXPECT_EQ(clsDrawConnections::Instance().Tos(), -1);
    EXPECT_EQ(Round(endRun.X), Round(ifRun.X));
    for (const platform::LineItem& line : Lines()) {
        EXPECT_EQ(line.Color, engine_testing::ColorOf(QStringLiteral("Line Numbers")));
        EXPECT_EQ(line.PenWidth, 1);
    }
}

TEST_F(BlockDrawing, ABlockAcrossAPageBreakContinuesFromTheTopMargin)
{
    // The surface only announces the new page; this connection passes the break on to the drawer,
    // and without it the For entry would keep its height from page one.
    QObject::connect(&surface, &platform::PrintSurface::NewPageEvent, [] {
        clsDrawConnections::Instance().AdjustCoordinates(clsDrawConnections::arNewPage);
    });
    QString source = QStringLiteral("For i = 1 To 2\r");
    // Enough lines to overflow one page, so that For and Next are printed on different pages.
    for (int i = 0; i < 120; ++i)
        source += QStringLiteral("x = %1\r").arg(i);
    source += QStringLiteral("Next\rz");
    PrintSource(source);
    ASSERT_EQ(surface.PageCount(), 2);
    const auto forRun = RunOf(QStringLiteral("For"));
    const qint32 x = Round(forRun.X - w);
    const qint32 top = Round(surface.MarginTop() + h / 2.0 + 20);
    const auto drawn = Drawn(2);
    // The For line from the top margin, once, and the Next tick.
    ASSERT_EQ(drawn.size(), 2u);
    // No tick for For on the new page: its line starts at the top margin.
    EXPECT_EQ(drawn.front()[0], x);
    EXPECT_EQ(drawn.front()[1], top);
    EXPECT_EQ(drawn.front()[2], x);
    // A tick for the continued For would be horizontal, at the top margin and w long; no line on
    // the page may look like that.
    for (const auto& line : drawn)
        EXPECT_FALSE(line[1] == top && line[3] == top && line[2] == x + w) << "a tick for the continued For";
    const auto nextRun = RunOf(QStringLiteral("Next"), 2);
    const qint32 yNext = Round(nextRun.Y + h / 2.0 + 20);
    const qint32 yTick = Round(Round(nextRun.Y) + h / 2.0 + 20);
    EXPECT_EQ(drawn.back(), (std::array<qint32, 4>{Round(nextRun.X - w), yTick, Round(nextRun.X - w) + w, yTick}));
    // With two lines on the page this is the first one again, now compared whole: it ends at the
    // Next line's unrounded height, while the tick beside it uses the rounded one.
    EXPECT_EQ(drawn[drawn.size() - 2], (std::array<qint32, 4>{x, top, x, yNext}));
}

TEST_F(BlockDrawing, CommentLinesAndEmptyStacks)
{
    PrintSource(QStringLiteral("Rem only a note\rx = 1\r"));
    EXPECT_TRUE(Lines().empty());
    // Drawing with an empty stack must add nothing to the page.
    clsDrawConnections::Instance().DrawConnections();
    EXPECT_TRUE(Lines().empty());
    PrintSource(QStringLiteral("If a Then\rREM note\r' note\rEnd If\ry"));
    // The If tick and line, once each however many lines the block has, and the End If tick.
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(BlockDrawing, ALongSelectDrawsEachTickOnceAndOneLine)
{
    QString source = QStringLiteral("Select Case v\r");
    // Both %1 markers in the text are replaced by the same number, giving two source lines for
    // each Case.
    for (int i = 0; i < 30; ++i)
        source += QStringLiteral("Case %1\rx = %1\r").arg(i);
    source += QStringLiteral("End Select\ry");
    PrintSource(source);
    // The block has to fit on one page, as a break would start a second vertical line and upset
    // the count.
    ASSERT_EQ(surface.PageCount(), 1);
    const auto drawn = Drawn();
    // Select, 30 Case and End Select ticks, and the Select line.
    EXPECT_EQ(drawn.size(), 33u);
    // A set drops equal entries, so equal sizes show that no line was repeated at the same place.
    std::set<std::array<qint32, 4>> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(distinct.size(), drawn.size()) << "a line drawn twice";
    const auto selectRun = RunOf(QStringLiteral("Select"));
    const auto endRun = RunOf(QStringLiteral("End"));
    const qint32 x = Round(selectRun.X - w);
    EXPECT_TRUE(distinct.count({x, Round(Round(selectRun.Y) + h / 2.0 + 20), x, Round(endRun.Y + h / 2.0 + 20)}));
}

} // namespace
