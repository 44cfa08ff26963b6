/*
 * Turns text and doubles into the platform's number types and back. ParseNumber reports unusable
 * text as an empty optional, ParseOrRaise makes a type mismatch of that, and the integer
 * conversions then round and range-check the double.
 */
#include "VbConvert.h"
#include "VbError.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

template <typename Int>
Int RoundToInteger(double value)
{
    // Rounding comes before the range check: for qint16, 32767.4 passes as 32767 and -32768.5 as
    // -32768, while 32767.5 becomes 32768 and overflows.
    const double rounded = RoundHalfEven(value);
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<Int>::min())
        || rounded > double(std::numeric_limits<Int>::max()))
        throw VbError(vbErrOverflow);
    return Int(rounded);
}

std::optional<double> ParseRadix(const QString& digits, int base)
{
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    // Like the platform, "&HFFFF" is the 16-bit -1 and "&HFFFFFFFF" the 32-bit -1.
    if (value <= 0xFFFF && digits.size() <= (base == 16 ? 4 : 6))
        return double(qint16(quint16(value)));
    // The digit count matters as well as the value: "&H0FFFF" has five digits, so it comes here
    // and gives 65535, where "&HFFFF" gives -1.
    if (value <= 0xFFFFFFFFull)
        return double(qint32(quint32(value)));
    // More than 32 bits counts as no number, so CLng raises a type mismatch for it, not an
    // overflow.
    return std::nullopt;
}

double ParseOrRaise(const QString& text)
{
    const auto number = ParseNumber(text);
    if (!number)
        throw VbError(vbErrTypeMismatch);
    return *number;
}

} // namespace

qint16 CInt(double value) { return RoundToInteger<qint16>(value); }
qint32 CLng(double value) { return RoundToInteger<qint32>(value); }
qint16 CInt(const QString& text) { return CInt(ParseOrRaise(text)); }
qint32 CLng(const QString& text) { return CLng(ParseOrRaise(text)); }
double CDbl(const QString& text) { return ParseOrRaise(text); }

std::optional<double> ParseNumber(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return ParseRadix(trimmed.mid(2), 16);
    if (trimmed.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
        return ParseRadix(trimmed.mid(2), 8);
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    // A conversion may succeed with an infinity or a NaN; neither counts as a number here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool CBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return ParseOrRaise(trimmed) != 0.0;
}

QString CStr(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

QString BooleanToText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool TextToBoolean(const QString& text)
{
    // The text is not trimmed or parsed: " 1" and "2" are false here, though CBool takes both as
    // true.
    return text == QLatin1String("1") || text == QLatin1String("-1")
        || text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace platform
