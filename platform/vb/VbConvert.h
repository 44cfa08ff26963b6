#pragma once
// Conversions with the platform's rules: current-locale numbers, range checks that raise Overflow,
// unparsable text that raises Type mismatch, and rounding half to even.

#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace platform {

// Rounds half to even (2.5 -> 2, 3.5 -> 4), as every integer conversion of the platform does.
double RoundHalfEven(double value);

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
