#include "platform/printsurface/export/PageLines.h"

#include <algorithm>
#include <map>
#include <utility>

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

std::vector<PageLine> ReadingOrder(const Page& page)
{
    // Runs of one line share their top; drawing order is kept among runs at the same place.
    std::map<std::pair<int, double>, PageLine> lines;
    for (const DisplayItem& item : page.Items) {
        const auto* run = std::get_if<TextRun>(&item);
        if (!run || run->Text.isEmpty())
            continue;
        const int column = ColumnOf(page, run->X);
        PageLine& line = lines[{column, run->Y}];
        if (line.Runs.empty()) {
            line.Column = column;
            line.ColumnLeft = page.Column(column).Left;
            line.Top = run->Y;
        }
        line.Height = std::max(line.Height, run->Height);
        line.Runs.push_back(run);
    }
    std::vector<PageLine> ordered;
    ordered.reserve(lines.size());
    for (auto& [key, line] : lines) {
        std::stable_sort(line.Runs.begin(), line.Runs.end(),
                         [](const TextRun* a, const TextRun* b) { return a->X < b->X; });
        ordered.push_back(std::move(line));
    }
    return ordered;
}

} // namespace platform::exports
