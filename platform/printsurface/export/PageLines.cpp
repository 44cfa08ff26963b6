/*
 * Groups a page's runs into the lines the exporters write. Empty runs are dropped, each other run
 * gets a column, and a sort follows only if some run arrived out of order. Neighbours that share
 * column and top then become one PageLine. The lines are spans into the Runs of the same result,
 * so Runs must have its final order and size before the first span is taken.
 */
#include "platform/printsurface/export/PageLines.h"

#include <algorithm>

namespace platform::exports {

namespace {

// Searched from the rightmost column, so the first left edge at or before x wins. With left edges
// at 1000 and 6000, x = 5998 still counts as column 2 and 5997 as column 1; whatever lies left of
// column 2 falls to column 1.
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
    std::vector<TextRun>& runs = ordered.Runs;
    std::vector<int> columns;
    runs.reserve(page.Runs.RecordCount() + page.Runs.RecordCount() / 2);
    columns.reserve(runs.capacity());
    // Column by column, top to bottom, left to right; drawing order is kept among runs at the same place.
    const auto before = [](int columnA, const TextRun& a, int columnB, const TextRun& b) {
        if (columnA != columnB)
            return columnA < columnB;
        if (a.Y != b.Y)
            return a.Y < b.Y;
        return a.X < b.X;
    };
    // Listings are mostly drawn in that order already.
    bool sorted = true;
    page.Runs.ForEach(ordered.Characters, 0, page.Runs.RecordCount(), [&](const TextRun& run) {
        if (run.Text.isEmpty())
            return;
        const int column = ColumnOf(page, run.X);
        // Comparing with the previous run is enough: if no run belongs before its neighbour, the
        // whole list is in order.
        if (!runs.empty() && before(column, run, columns.back(), runs.back()))
            sorted = false;
        runs.push_back(run);
        columns.push_back(column);
    });
    if (!sorted) {
        std::vector<size_t> order(runs.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Indices are sorted rather than runs, so that runs and columns can be rearranged in the
        // same way afterwards.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return before(columns[a], runs[a], columns[b], runs[b]); });
        std::vector<TextRun> sortedRuns;
        std::vector<int> sortedColumns;
        sortedRuns.reserve(runs.size());
        sortedColumns.reserve(runs.size());
        for (const size_t i : order) {
            sortedRuns.push_back(runs[i]);
            sortedColumns.push_back(columns[i]);
        }
        runs = std::move(sortedRuns);
        columns = std::move(sortedColumns);
    }

    // Runs of one line share their column and top.
    const auto sameLine = [&](size_t a, size_t b) { return columns[a] == columns[b] && runs[a].Y == runs[b].Y; };
    size_t lineCount = runs.empty() ? 0 : 1;
    for (size_t i = 1; i < runs.size(); ++i)
        lineCount += sameLine(i, i - 1) ? 0 : 1;
    ordered.reserve(lineCount);
    for (size_t first = 0; first < runs.size();) {
        size_t end = first + 1;
        // Tops are compared exactly, without the touching tolerance, so a run set slightly higher
        // or lower starts a line of its own.
        while (end < runs.size() && sameLine(end, first))
            ++end;
        PageLine line;
        line.Column = columns[first];
        line.ColumnLeft = page.Column(line.Column).Left;
        line.Top = runs[first].Y;
        // Moving the result keeps the vector's buffer and so these spans; adding to or reordering
        // Runs later would break them.
        line.Runs = std::span<const TextRun>(runs).subspan(first, end - first);
        for (const TextRun& run : line.Runs)
            line.Height = std::max(line.Height, run.Height);
        ordered.push_back(line);
        first = end;
    }
    return ordered;
}

} // namespace platform::exports
