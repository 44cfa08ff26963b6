#pragma once
// Word wrapping shared by rich text and table cells: words keep their trailing blanks, and a word
// wider than a whole line is cut between characters.

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class PrintSurface;
}

namespace platform::flow {

using MeasureText = std::function<double(const QString&)>;

// "a  b c" -> "a  ", "b ", "c". Empty text gives no words.
QStringList Words(const QString& text);

// The width a word takes at the end of a line: its trailing blanks hang past the edge.
double InkWidth(const QString& word, const MeasureText& measure);

// How many leading characters of text fit in width; at least one, so output always advances.
qsizetype FittingLength(const QString& text, double width, const MeasureText& measure);

// Lines of text no wider than width (hard line ends in the text are kept as line ends).
QStringList WrapLines(const QString& text, double width, const MeasureText& measure);

// Ends the surface's current line inside a paragraph: like an empty Paragraph, without SpaceAfter.
void BreakLine(PrintSurface& surface);

} // namespace platform::flow
