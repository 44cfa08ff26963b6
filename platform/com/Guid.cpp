/*
 * Converts 128-bit identifiers to and from braced hex text; Parse checks the whole layout before
 * it converts a digit, so the conversions need no error checks.
 */
#include "platform/com/Guid.h"

namespace platform::com {

QString GUID::ToString() const
{
    // Zero padding keeps each group at its fixed width: a Data1 of 0x20400 is written 00020400.
    QString text = QStringLiteral("{%1-%2-%3-").arg(Data1, 8, 16, QLatin1Char('0')).arg(Data2, 4, 16, QLatin1Char('0'))
                       .arg(Data3, 4, 16, QLatin1Char('0'));
    for (int i = 0; i < 8; ++i) {
        if (i == 2)
            text += QLatin1Char('-');
        text += QStringLiteral("%1").arg(Data4[i], 2, 16, QLatin1Char('0'));
    }
    text += QLatin1Char('}');
    return text.toUpper();
}

namespace {

bool IsHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

} // namespace

std::optional<GUID> GUID::Parse(const QString& text)
{
    QString s = text.trimmed();
    // Braces must come as a pair or not at all.
    if (s.startsWith(QLatin1Char('{')) != s.endsWith(QLatin1Char('}')))
        return std::nullopt;
    if (s.startsWith(QLatin1Char('{')))
        s = s.mid(1, s.size() - 2);
    // Groups of 8-4-4-4-12 hex digits.
    static const int kDashes[] = {8, 13, 18, 23};
    // 32 digits and 4 dashes; the loop below indexes up to 35 and relies on this check.
    if (s.size() != 36)
        return std::nullopt;
    for (int i = 0; i < 36; ++i) {
        const bool dash = i == kDashes[0] || i == kDashes[1] || i == kDashes[2] || i == kDashes[3];
        const QChar c = s.at(i);
        if (dash ? c != QLatin1Char('-') : !IsHexDigit(c))
            return std::nullopt;
    }
    auto hex = [&](int from, int length) { return s.mid(from, length).toULongLong(nullptr, 16); };
    GUID guid;
    guid.Data1 = quint32(hex(0, 8));
    guid.Data2 = quint16(hex(9, 4));
    guid.Data3 = quint16(hex(14, 4));
    guid.Data4[0] = quint8(hex(19, 2));
    guid.Data4[1] = quint8(hex(21, 2));
    // The last 12 digits are six bytes: i = 5 reads the two digits from position 34 into Data4[7].
    for (int i = 0; i < 6; ++i)
        guid.Data4[2 + i] = quint8(hex(24 + 2 * i, 2));
    return guid;
}

} // namespace platform::com
