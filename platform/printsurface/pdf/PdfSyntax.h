#pragma once
// Small pieces of PDF syntax appended to a byte buffer: numbers, names, strings, hex glyph codes.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cmath>

namespace platform::pdf {

// Room WriteNumber needs at most.
constexpr int kMaxNumberLength = 28;
// Writes a number with at most `decimals` (1 to 3) decimals, no exponent ("12", "-0.5", "1234.56"), at
// out; returns the end. Not finite counts as 0; a number past any page is cut short (at 10^15 units of
// its last decimal).
char* WriteNumber(char* out, double value, int decimals = 2);
// The value a reader takes from WriteNumber's text.
double AsWritten(double value, int decimals = 2);
// Ten to the power of a number of decimals.
inline constexpr qint64 kDecimalScales[] = {1, 10, 100, 1000};
// AsWritten(value, decimals) == 0, without rounding or dividing: asked for every glyph placed.
inline bool WrittenAsZero(double value, int decimals = 2)
{
    // Rounding half away from zero gives 0 exactly for scaled values strictly between -0.5 and 0.5.
    decimals = std::clamp(decimals, 1, 3);
    return !std::isfinite(value) || std::abs(value * double(kDecimalScales[decimals])) < 0.5;
}

// A number as WriteNumber writes it.
void AppendNumber(QByteArray& out, double value, int decimals = 2);
void AppendInteger(QByteArray& out, qint64 value);
// Four hex digits of a 16-bit code.
void AppendHex16(QByteArray& out, quint16 value);
// A name object ("/Name") of printable ASCII, other bytes written as #hh.
void AppendName(QByteArray& out, const QByteArray& name);
// A text string as UTF-16BE with its byte-order mark, in hex.
void AppendTextString(QByteArray& out, QStringView text);

// "<number> 0 R"
QByteArray Reference(int object);

} // namespace platform::pdf
