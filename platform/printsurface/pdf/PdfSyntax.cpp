#include "platform/printsurface/pdf/PdfSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform::pdf {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

} // namespace

void AppendInteger(QByteArray& out, qint64 value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void AppendNumber(QByteArray& out, double value, int decimals)
{
    static constexpr qint64 kScales[] = {1, 10, 100, 1000};
    decimals = std::clamp(decimals, 1, 3);
    const qint64 scale = kScales[decimals];
    if (!std::isfinite(value))
        value = 0;
    qint64 scaled = std::llround(value * double(scale));
    if (scaled < 0) {
        out.append('-');
        scaled = -scaled;
    }
    AppendInteger(out, scaled / scale);
    qint64 fraction = scaled % scale;
    if (fraction == 0)
        return;
    out.append('.');
    for (qint64 digit = scale / 10; digit > 0 && fraction > 0; digit /= 10) {
        out.append(char('0' + fraction / digit));
        fraction %= digit;
    }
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
        const auto byte = static_cast<unsigned char>(c);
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
