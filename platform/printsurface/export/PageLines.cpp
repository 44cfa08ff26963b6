#include "platform/printsurface/export/PageLines.h"

#include <algorithm>

namespace platform::exports {

namespace {

int ColumnOf(const Page& page, double x)
{
    for (int column = page.Columns; column > 1; --column) {
        if (x >= page.Column(column).Left - kTouchingTwips)
            return column;
    }
    return 1;
}

} // namespace

PageLines ReadingOrder(const Page& page)
{
    PageLines ordered;
    ordered.Characters = page.Runs.Characters();
    struct Placed {
        int Column;
        TextRun Run;
        size_t Drawn;   // place in drawing order
    };
    std::vector<Placed> placed;
    placed.reserve(page.Runs.RecordCount() + page.Runs.RecordCount() / 2);
    page.Runs.ForEach(ordered.Characters, 0, page.Runs.RecordCount(), [&](const TextRun& run) {
        if (!run.Text.isEmpty())
            placed.push_back({ColumnOf(page, run.X), run, placed.size()});
    });
    // Column by column, top to bottom, left to right; drawing order is kept among runs at the same place.
    // Listings are mostly drawn in that order already.
    const auto before = [](const Placed& a, const Placed& b) {
        if (a.Column != b.Column)
            return a.Column < b.Column;
        if (a.Run.Y != b.Run.Y)
            return a.Run.Y < b.Run.Y;
        return a.Run.X < b.Run.X;
    };
    if (!std::is_sorted(placed.begin(), placed.end(), before))
        std::stable_sort(placed.begin(), placed.end(), before);

    // Runs of one line share their column and top.
    const auto sameLine = [](const Placed& a, const Placed& b) { return a.Column == b.Column && a.Run.Y == b.Run.Y; };
    size_t lineCount = placed.empty() ? 0 : 1;
    for (size_t i = 1; i < placed.size(); ++i)
        lineCount += sameLine(placed[i], placed[i - 1]) ? 0 : 1;
    ordered.reserve(lineCount);
    for (size_t first = 0; first < placed.size();) {
        size_t end = first + 1;
        while (end < placed.size() && sameLine(placed[end], placed[first]))
            ++end;
        PageLine line;
        line.Column = placed[first].Column;
        line.ColumnLeft = page.Column(line.Column).Left;
        line.Runs.reserve(end - first);
        size_t earliest = first;
        for (size_t i = first; i < end; ++i) {
            line.Height = std::max(line.Height, placed[i].Run.Height);
            line.Runs.push_back(placed[i].Run);
            if (placed[i].Drawn < placed[earliest].Drawn)
                earliest = i;
        }
        line.Top = placed[earliest].Run.Y;
        ordered.push_back(std::move(line));
        first = end;
    }
    return ordered;
}

} // namespace platform::exports
