// A page's record gives back every run, line and picture exactly as it was placed, however compactly
// it keeps them.
#include "platform/printsurface/Document.h"
#include "platform/printsurface/PrintSurface.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace Qt::StringLiterals;

struct Placed {
    QString Text;
    int Style;
    double X, Width, Height;
};

void ExpectRun(const TextRun& run, const Placed& expected, double top, double baseline)
{
    EXPECT_EQ(run.Text, expected.Text);
    EXPECT_EQ(run.Style, expected.Style) << expected.Text.toStdString();
    EXPECT_EQ(run.X, expected.X) << expected.Text.toStdString();
    EXPECT_EQ(run.Width, expected.Width) << expected.Text.toStdString();
    EXPECT_EQ(run.Height, expected.Height) << expected.Text.toStdString();
    EXPECT_EQ(run.Y, top) << expected.Text.toStdString();
    EXPECT_EQ(run.Baseline, baseline) << expected.Text.toStdString();
}

TEST(PageRuns, RunsComeBackAsPlacedJoinedWhereTheyTouchInOneStyle)
{
    // Lengths a float holds and lengths it does not (a third of a twip, a tenth) alike.
    const double top = 1440.1, third = 100.0 / 3;
    struct Step {
        const char16_t* Text;
        int Style;
        double X, Width, Height;
    };
    const Step steps[] = {
        {u"00001 ", 0, 720, 360, 200},
        {u"Dim", 1, 1080, 180.5, 220},
        {u" ", 2, 1260.5, 60, 200},         // blanks after a run: its trail
        {u"x", 2, 1320.5, third, 200},      // the blanks' style: joins them
        {u" = ", 2, 1320.5 + third, 180, 200},
        {u"é→", 3, 1500.5 + third, 120, 200},  // beyond Latin-1 from here on
        {u"  ", 2, 1620.5 + third + 0.005, 120, 210},   // not exactly touching: a run of its own
    };
    PageRuns runs;
    for (const Step& step : steps)
        runs.Place(QStringView(step.Text), step.Style, step.X, top, 150, step.Width, step.Height, true);
    runs.EndLine(170.25);
    // A second line: a run longer than a short number holds, one at minus zero right after a run that
    // ends at zero (the same place, but not the same bits), and many kinds.
    const QString longText(300, u'w');
    runs.Place(longText, 4, -300, 2000, 150, 300, 200, true);
    runs.Place(u"z", 5, -0.0, 2000, 150, 10, 200, true);
    for (int kind = 0; kind < 200; ++kind)
        runs.Place(u"k", 6 + kind, 10 + kind * 10, 2000, 150, 10, 200, true);
    runs.EndLine(150);

    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const RunList read = runs.All();
        ASSERT_EQ(read.size(), 207u);
        const double baseline = top + 170.25;
        ExpectRun(read[0], {u"00001 "_s, 0, 720, 360, 200}, top, baseline);
        ExpectRun(read[1], {u"Dim"_s, 1, 1080, 180.5, 220}, top, baseline);
        ExpectRun(read[2], {u" x = "_s, 2, 1260.5, 60 + third + 180, 200}, top, baseline);
        ExpectRun(read[3], {u"é→"_s, 3, 1500.5 + third, 120, 200}, top, baseline);
        ExpectRun(read[4], {u"  "_s, 2, 1620.5 + third + 0.005, 120, 210}, top, baseline);
        ExpectRun(read[5], {longText, 4, -300, 300, 200}, 2000, 2150);
        ExpectRun(read[6], {u"z"_s, 5, 0, 10, 200}, 2000, 2150);
        EXPECT_TRUE(std::signbit(read[6].X));
        for (int kind = 0; kind < 200; ++kind)
            ExpectRun(read[size_t(7 + kind)], {u"k"_s, 6 + kind, 10 + kind * 10.0, 10, 200}, 2000, 2150);
    };
    check("while current");
    PageRuns spare;
    PageStore store;
    runs.Finish(spare, store);
    check("finished");
}

TEST(PageRuns, EveryCharacterComesBackWhateverRoomItTakes)
{
    // A byte a character while the page has only characters of Windows-1252, those beyond Latin-1
    // included; the C1 controls that Windows-1252 leaves alone stand for themselves; anything else
    // widens the page from there on, before or after it is finished.
    const QString texts[] = {
        u"plain ASCII"_s,
        u"Latin-1 é ü ÿ"_s,
        u"Windows-1252 € ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ"_s,
        u"left alone \u0081\u008D\u008F\u0090\u009D"_s,
        u"a C1 control \u0080 and \u0085"_s,
        u"beyond → \U0001D400"_s,
    };
    for (size_t last = 0; last < std::size(texts); ++last) {
        PageRoom room;
        Page page;
        page.BuildIn(room);
        for (size_t i = 0; i <= last; ++i) {
            page.Runs.Place(texts[i], 1, 0, double(i) * 20, 10, 100, 20, true);
            page.Runs.EndLine(10);
        }
        const auto check = [&](const char* when) {
            const RunList read = page.Runs.All();
            ASSERT_EQ(read.size(), last + 1) << when;
            for (size_t i = 0; i <= last; ++i)
                EXPECT_EQ(read[i].Text.toString(), texts[i]) << when << ", text " << i;
        };
        check("while current");
        page.Finish(room);
        check("finished");
    }
}

TEST(PageRuns, BlanksKeptWithTheRunBeforeComeBackAsTheirOwnRun)
{
    PageRuns runs;
    runs.Place(u"End", 1, 100, 0, 150, 150, 200, true);
    runs.Place(u" ", 2, 250, 0, 150, 50, 240, true);
    runs.Place(u"  ", 2, 300, 0, 150, 100, 240, true);   // more blanks: the same trail grows
    runs.Place(u"If", 1, 400, 0, 150, 90, 200, true);
    runs.EndLine(150);
    runs.Place(u"x", 2, 100, 200, 150, 50, 200, true);   // next line: nothing joins across lines
    runs.EndLine(160);

    const RunList read = runs.All();
    ASSERT_EQ(read.size(), 4u);
    ExpectRun(read[0], {u"End"_s, 1, 100, 150, 200}, 0, 150);
    ExpectRun(read[1], {u"   "_s, 2, 250, 150, 240}, 0, 150);
    ExpectRun(read[2], {u"If"_s, 1, 400, 90, 200}, 0, 150);
    ExpectRun(read[3], {u"x"_s, 2, 100, 50, 200}, 200, 360);
    EXPECT_EQ(runs.RecordCount(), 3u) << "the blanks take no run of their own";
}

TEST(PageRuns, NothingJoinsARunThatSomethingWasDrawnAfter)
{
    PageRuns runs;
    runs.Place(u"a", 1, 0, 0, 10, 10, 20, true);
    runs.Place(u"b", 1, 10, 0, 10, 10, 20, false);
    runs.Place(u" ", 2, 20, 0, 10, 10, 20, false);
    const RunList read = runs.All();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1].Text, u"b");
    EXPECT_EQ(read[2].Text, u" ");
}

TEST(Page, PagesBuiltOneAfterAnotherInOneRoomKeepOnlyTheirOwn)
{
    // A long page beyond Latin-1 with lines, then shorter Latin-1 ones: what the room held for an
    // earlier page must not show on a later one, and each page reads back as placed once finished.
    PageRoom room;
    std::vector<Page> pages(3);
    const auto build = [&](Page& page, int lines, const QString& word) {
        page.BuildIn(room);
        for (int row = 0; row < lines; ++row) {
            page.Runs.Place(word, 1, 0, row * 20.0, 10, 40, 20, true);
            page.Runs.Place(u"  ", 2, 40, row * 20.0, 10, 20, 20, true);
            page.Runs.Place(QString::number(row), 3, 60, row * 20.0, 10, 30, 20, true);
            page.Runs.EndLine(10);
            if (row % 10 == 0)
                page.AddLine({1, row * 20.0, 1, row * 20.0 + 20, 1, 0});
        }
        page.Finish(room);
    };
    build(pages[0], 200, u"wörd→"_s);
    build(pages[1], 30, u"word"_s);
    build(pages[2], 1, u"x"_s);
    for (size_t p = 0; p < pages.size(); ++p) {
        const int lines = p == 0 ? 200 : p == 1 ? 30 : 1;
        const QString word = p == 0 ? u"wörd→"_s : p == 1 ? u"word"_s : u"x"_s;
        const RunList read = pages[p].Runs.All();
        ASSERT_EQ(read.size(), size_t(lines) * 3) << "page " << p;
        for (int row = 0; row < lines; ++row) {
            ExpectRun(read[size_t(row) * 3], {word, 1, 0, 40, 20}, row * 20.0, row * 20.0 + 10);
            ExpectRun(read[size_t(row) * 3 + 1], {u"  "_s, 2, 40, 20, 20}, row * 20.0, row * 20.0 + 10);
            ExpectRun(read[size_t(row) * 3 + 2], {QString::number(row), 3, 60, 30, 20}, row * 20.0, row * 20.0 + 10);
        }
        EXPECT_EQ(pages[p].Shapes.size(), size_t((lines + 9) / 10)) << "page " << p;
    }
    // A finished page takes more text.
    pages[1].Runs.Place(u"more"_s, 1, 0, 30 * 20.0, 10, 40, 20, true);
    pages[1].Runs.EndLine(10);
    const RunList read = pages[1].Runs.All();
    ASSERT_EQ(read.size(), 91u);
    ExpectRun(read[89], {u"29"_s, 3, 60, 30, 20}, 29 * 20.0, 29 * 20.0 + 10);
    ExpectRun(read[90], {u"more"_s, 1, 0, 40, 20}, 30 * 20.0, 30 * 20.0 + 10);
}

TEST(Page, LinesAndPicturesKeepTheirPlaceAmongTheRuns)
{
    Page page;
    page.Runs.Place(u"one", 0, 0, 0, 10, 30, 20, true);
    const quint32 line = page.AddLine({5, 0, 5, 20, 1, 0x112233});
    page.Runs.Place(u"two", 0, 30, 0, 10, 30, 20, false);   // the line came between: not to be joined
    page.AddPicture({QImage(2, 2, QImage::Format_RGB32), 1, 2, 3, 4});
    page.Runs.EndLine(10);
    page.Runs.Place(u"three", 0, 0, 20, 10, 50, 20, true);
    page.Runs.EndLine(10);

    auto kinds = [&] {
        QStringList drawn;
        for (const DisplayItem& item : page.Items()) {
            if (const auto* run = std::get_if<TextRun>(&item))
                drawn << run->Text.toString();
            else if (const auto* drawnLine = std::get_if<LineItem>(&item))
                drawn << u"line to %1"_s.arg(drawnLine->Y2);
            else
                drawn << u"picture"_s;
        }
        return drawn.join(u", "_s);
    };
    EXPECT_EQ(kinds(), u"one, line to 20, two, picture, three"_s);

    // Redrawn longer, the line stands where it was drawn last, once.
    ASSERT_TRUE(page.RedrawLine(line, {5, 0, 5, 40.125, 1, 0x112233}));
    EXPECT_EQ(kinds(), u"one, two, picture, three, line to 40.125"_s);
    EXPECT_FALSE(page.RedrawLine(line + 1, {}));
    const auto items = page.Items();
    const auto& redrawn = std::get<LineItem>(items.back());
    EXPECT_EQ(redrawn.Color, 0x112233u);
    EXPECT_EQ(redrawn.PenWidth, 1);
}

TEST(Page, ManyGrowingLinesRedrawnInTurnStandOnceEachInTheOrderLastDrawn)
{
    // As at the line ends of deep blocks: every open block's line grows at every line end, in stack order.
    Page page;
    std::vector<quint32> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back(page.AddLine({double(i), 0, double(i), 10, 1, 0}));
    for (int row = 1; row <= 50; ++row) {
        page.Runs.Place(u"x", 0, 0, row * 20.0, 10, 30, 20, false);
        page.Runs.EndLine(10);
        for (size_t i = 0; i < lines.size(); ++i) {
            if ((i + size_t(row)) % 3 == 0)
                continue;   // some lines are left as they were
            ASSERT_TRUE(page.RedrawLine(lines[i], {double(i), 0, double(i), row * 20.0 + 10, 1, 0}));
        }
    }
    const auto check = [&](const char* when) {
        // Each line once, after the runs up to the row where it was drawn last, with its ends of then.
        std::vector<double> bottoms;
        std::vector<int> xs;
        int runsBefore = 0;
        for (const DisplayItem& item : page.Items()) {
            if (std::holds_alternative<TextRun>(item)) {
                ++runsBefore;
            } else if (const auto* line = std::get_if<LineItem>(&item)) {
                EXPECT_EQ(line->Y2, runsBefore * 20.0 + 10) << when << " line " << line->X1;
                bottoms.push_back(line->Y2);
                xs.push_back(int(line->X1));
            }
        }
        ASSERT_EQ(xs.size(), lines.size()) << when;
        EXPECT_TRUE(std::is_sorted(bottoms.begin(), bottoms.end())) << when;
        std::sort(xs.begin(), xs.end());
        for (int i = 0; i < int(xs.size()); ++i)
            EXPECT_EQ(xs[size_t(i)], i) << when;
    };
    check("while current");
    PageRoom room;
    page.Finish(room);
    EXPECT_EQ(page.Shapes.size(), lines.size());
    check("finished");
    ASSERT_TRUE(page.RedrawLine(lines[7], {7, 0, 7, 2000, 1, 0}));
    EXPECT_EQ(page.LineOf(page.Shapes.back()).Y2, 2000);
    // A line added to the finished page is a line of its own, redrawn on its own.
    const quint32 added = page.AddLine({99, 0, 99, 10, 1, 0});
    EXPECT_EQ(added, lines.back() + 1);
    ASSERT_TRUE(page.RedrawLine(lines[8], {8, 0, 8, 3000, 1, 0}));
    ASSERT_TRUE(page.RedrawLine(added, {99, 0, 99, 4000, 1, 0}));
    EXPECT_EQ(page.LineOf(page.Shapes.back()).X1, 99);
    EXPECT_EQ(size_t(std::count_if(page.Shapes.begin(), page.Shapes.end(), [](const Page::Shape& shape) { return shape.IsDrawn(); })),
              lines.size() + 1);
}

TEST(Page, ALineMarkHoldsOnlyOnItsOwnPage)
{
    PrintSurface surface;
    surface.StartDoc();
    const PrintSurface::LineMark mark = surface.DrawLine(0, 0, 0, 100);
    EXPECT_TRUE(surface.RedrawLine(mark, 0, 0, 0, 200));
    surface.NewPage();
    EXPECT_FALSE(surface.RedrawLine(mark, 0, 0, 0, 300));
    EXPECT_TRUE(surface.GetDocument().Pages[1].IsEmpty());
    surface.EndDoc();
    ASSERT_EQ(surface.GetDocument().Pages[0].Shapes.size(), 1u);
    EXPECT_EQ(surface.GetDocument().Pages[0].LineOf(surface.GetDocument().Pages[0].Shapes[0]).Y2, 200);
}

} // namespace
