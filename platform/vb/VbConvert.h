#pragma once
// Conversions with the platform's rules: current-locale numbers, range checks that raise Overflow,
// unparsable text that raises Type mismatch, and rounding half to even.

#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <optional>

namespace platform {

// Rounds half to even (2.5 -> 2, 3.5 -> 4), as every integer conversion of the platform does. Worked out
// rather than left to the floating-point rounding mode, which asking for costs more than the rounding
// (layout rounds per token); inline for the same reason. value - floor(value) is exact.
inline double RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below + 1;
    if (fraction < 0.5 || (fraction == 0.5 && std::floor(below / 2) * 2 == below))
        rounded = below;
    else if (!(fraction >= 0.5))
        rounded = value;   // not a number, or infinite
    // A result of zero keeps the sign of the value, as -0.3 rounds to -0.
    return rounded == 0 ? std::copysign(0.0, value) : rounded;
}

qint16 CInt(double value);             // raises vbErrOverflow outside -32768..32767
qint32 CLng(double value);             // raises vbErrOverflow outside the 32-bit range
qint16 CInt(const QString& text);      // raises vbErrTypeMismatch or vbErrOverflow
qint32 CLng(const QString& text);
double CDbl(const QString& text);      // current locale; raises vbErrTypeMismatch
bool CBool(const QString& text);       // "True"/"False" in any case, or a number (non-zero is true)

// A number in the given locale ("&H" and "&O" prefixes too), or nothing when the text is not one.
std::optional<double> ParseNumber(const QString& text, const QLocale& locale = QLocale());

// A number as the platform writes it in text: current-locale decimal separator, no grouping,
// up to 15 significant digits.
QString CStr(double value);

// The Boolean texts of the settings: "1" or "0" out; "1", "-1" and "True" (any case) read back as true.
QString BooleanToText(bool value);
bool TextToBoolean(const QString& text);

} // namespace platform
