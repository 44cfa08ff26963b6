#pragma once
// A page's text in reading order: column by column, top to bottom, each line's runs left to right.
// The exporters write flowing text from this; lines and pictures stay with the printed page.

#include "platform/printsurface/Document.h"

#include <span>
#include <vector>

namespace platform::exports {

// Runs closer than this count as touching: no gap is written between them.
constexpr double kTouchingTwips = 2.0;

struct PageLine {
    int Column = 1;
    double ColumnLeft = 0;
    double Top = 0;
    double Height = 0;                      // the tallest run's
    std::span<const TextRun> Runs;          // left to right, in their page's runs

    double Lead() const { return Runs.front().X - ColumnLeft; }
    // Space between the end of run i-1 and the start of run i (i >= 1).
    double GapBefore(size_t i) const { return Runs[i].X - (Runs[i - 1].X + Runs[i - 1].Width); }
};

// The lines with the runs and characters they point into: moved, never copied.
struct PageLines : std::vector<PageLine> {
    PageLines() = default;
    PageLines(PageLines&&) = default;
    PageLines& operator=(PageLines&&) = default;
    PageLines(const PageLines&) = delete;
    PageLines& operator=(const PageLines&) = delete;

    QString Characters;
    std::vector<TextRun> Runs;   // in reading order
};

PageLines ReadingOrder(const Page& page);

} // namespace platform::exports
