/*
 * Turns bytes of unknown or named encoding into a QString. A byte-order mark is looked up first
 * and cut off before its encoding is applied; without one, the caller turns to the decoder that
 * tries UTF-8 and then Windows-1252. UTF-16 passes through a repair step, as its code units may
 * not pair up.
 */
#include "platform/text/TextDecoding.h"

#include <QStringDecoder>

namespace platform::text {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::optional<ByteOrderMark> ByteOrderMarkOf(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return ByteOrderMark{QStringConverter::Utf8, 3};
    if (bytes.startsWith("\xFF\xFE"))
        return ByteOrderMark{QStringConverter::Utf16LE, 2};
    if (bytes.startsWith("\xFE\xFF"))
        return ByteOrderMark{QStringConverter::Utf16BE, 2};
    return std::nullopt;
}

std::optional<QString> DecodeByByteOrderMark(QByteArrayView bytes)
{
    const std::optional<ByteOrderMark> mark = ByteOrderMarkOf(bytes);
    if (!mark)
        return std::nullopt;
    const QByteArrayView text = bytes.sliced(mark->Length);
    // After a UTF-8 mark there is no fallback to Windows-1252: malformed bytes become U+FFFD.
    return mark->Encoding == QStringConverter::Utf8 ? QString::fromUtf8(text) : DecodeUtf16(text, mark->Encoding);
}

QString DecodeUtf16(QByteArrayView bytes, QStringConverter::Encoding order)
{
    QStringDecoder decoder(order);
    return WithoutLoneSurrogates(decoder.decode(bytes));
}

QString DecodeUtf8OrWindows1252(QByteArrayView bytes)
{
    // The whole input decides: C3 A9 is valid and gives one "é", while a lone E9 anywhere sends
    // every byte through Windows-1252, where it is "é" too.
    if (!bytes.isValidUtf8())
        return DecodeWindows1252(bytes);
    // A byte-order mark here is a character of the text: a mark ahead of a file is taken off before.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// Replaces unit for unit, so the length stays the same: D83D 0041 becomes FFFD 0041, while the
// pair D83D DE00 is stepped over whole.
QString WithoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Without the cast a signed char would make 0x80 negative and miss the table; as 128 it
        // takes entry 0, U+20AC.
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : char16_t(code));
    }
    return text;
}

} // namespace platform::text
