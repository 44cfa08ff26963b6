#pragma once
// Line breaking for rich text and table cells, on the surface's line breaker.

#include "platform/printsurface/LineBreaker.h"

namespace platform {
class PrintSurface;
}

namespace platform::flow {

// Lines of text no wider than width, each with the blanks it ends in (hard line ends in the text are
// kept as line ends).
QStringList WrapLines(const QString& text, double width, const MeasureText& measure);

// Ends the surface's current line inside a paragraph: like an empty Paragraph, without SpaceAfter.
void BreakLine(PrintSurface& surface);

} // namespace platform::flow
