/*
 * Formats numbers, names and text strings as PDF tokens at the end of a caller's buffer. Decimal
 * numbers pass through one scaled and rounded integer, so the text WriteNumber produces and the
 * value AsWritten returns agree. Codes, name escapes and text strings share one table of hex
 * digits.
 */
#include "platform/printsurface/pdf/PdfSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform::pdf {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// A number past any page is cut to this many units of its last decimal, which rounding holds exactly and
// negating cannot overflow.
constexpr double kLargestScaled = 1e15;

// Rounds halves away from zero; callers clamp decimals first, because it indexes a table of four
// scales.
qint64 Scaled(double value, int decimals)
{
    if (!std::isfinite(value))
        return 0;
    return std::llround(std::clamp(value * double(kDecimalScales[decimals]), -kLargestScaled, kLargestScaled));
}

} // namespace

void AppendInteger(QByteArray& out, qint64 value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

char* WriteNumber(char* out, double value, int decimals)
{
    decimals = std::clamp(decimals, 1, 3);
    const qint64 scale = kDecimalScales[decimals];
    qint64 scaled = Scaled(value, decimals);
    // The sign is taken after rounding, so -0.004 at two decimals becomes 0 and gets no minus.
    if (scaled < 0) {
        *out++ = '-';
        scaled = -scaled;
    }
    out = std::to_chars(out, out + 20, scaled / scale).ptr;
    qint64 fraction = scaled % scale;
    if (fraction == 0)
        return out;
    *out++ = '.';
    // Stops once nothing is left, which drops trailing zeros but keeps inner ones: 12.5 leaves 50
    // and writes .5, while 3.05 leaves 5 and writes .05.
    for (qint64 digit = scale / 10; digit > 0 && fraction > 0; digit /= 10) {
        *out++ = char('0' + fraction / digit);
        fraction %= digit;
    }
    return out;
}

double AsWritten(double value, int decimals)
{
    decimals = std::clamp(decimals, 1, 3);
    return double(Scaled(value, decimals)) / double(kDecimalScales[decimals]);
}

void AppendNumber(QByteArray& out, double value, int decimals)
{
    char digits[kMaxNumberLength];
    out.append(digits, WriteNumber(digits, value, decimals) - digits);
}

void AppendHex16(QByteArray& out, quint16 value)
{
    const char digits[4] = {kHexDigits[value >> 12], kHexDigits[(value >> 8) & 0xF], kHexDigits[(value >> 4) & 0xF],
                            kHexDigits[value & 0xF]};
    out.append(digits, 4);
}

void AppendName(QByteArray& out, const QByteArray& name)
{
    out.append('/');
    for (const char c : name) {
        // Unsigned, because a negative char would shift to a negative index into the hex digits.
        const auto byte = static_cast<unsigned char>(c);
        // The # is escaped too, since it starts an escape itself; a space becomes #20.
        const bool delimiter = QByteArrayView("()<>[]{}/%#").contains(c);
        if (byte > 0x20 && byte < 0x7F && !delimiter) {
            out.append(c);
        } else {
            out.append('#');
            out.append(kHexDigits[byte >> 4]);
            out.append(kHexDigits[byte & 0xF]);
        }
    }
}

void AppendTextString(QByteArray& out, QStringView text)
{
    out.append("<FEFF");
    for (const QChar c : text)
        AppendHex16(out, c.unicode());
    out.append('>');
}

QByteArray Reference(int object)
{
    QByteArray out;
    AppendInteger(out, object);
    out.append(" 0 R");
    return out;
}

} // namespace platform::pdf
