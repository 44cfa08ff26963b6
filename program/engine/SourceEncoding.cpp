#include "program/engine/SourceEncoding.h"

#include "platform/text/TextDecoding.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

bool IsLineEndByte(char byte) { return byte == '\r' || byte == '\n'; }

// UTF-16 saved without a byte-order mark shows in the NUL byte of each code unit below U+0100, which falls on
// one side of the unit. Text in Latin letters has such a unit in every other unit at least, nearly always
// with the NUL on the same side. Text in other scripts (CJK, say) has few, and its own characters may have a
// NUL on the other side (U+4E00 "one" is 00 4E in little-endian order); but its line ends are such units,
// all in one order, and nearly every line end of the head is one. A single unit says too little to tell.
std::optional<SourceEncoding> Utf16OrderByNuls(QByteArrayView head)
{
    const qsizetype units = head.size() / 2;
    // Nearly every source has no NUL at all, which a byte search tells at once.
    if (units < 2 || !std::memchr(head.data(), '\0', size_t(head.size())))
        return std::nullopt;
    qsizetype nulSecond = 0, nulFirst = 0;   // "x\0" little-endian, "\0x" big-endian
    qsizetype lineEndsSecond = 0, lineEndsFirst = 0, lineEndBytes = 0;
    for (qsizetype i = 0; i + 1 < head.size(); i += 2) {
        const char a = head[i], b = head[i + 1];
        nulSecond += b == '\0' && a != '\0';
        nulFirst += a == '\0' && b != '\0';
        lineEndsSecond += b == '\0' && IsLineEndByte(a);
        lineEndsFirst += a == '\0' && IsLineEndByte(b);
        lineEndBytes += IsLineEndByte(a) + IsLineEndByte(b);
    }
    const auto ordered = [&](qsizetype nuls, qsizetype otherNuls, qsizetype lineEnds, qsizetype otherLineEnds) {
        const bool latin = nuls * 2 >= units && otherNuls * 4 <= nuls;
        const bool lineEndsTell = lineEnds >= 2 && otherLineEnds * 4 <= lineEnds && lineEnds * 4 >= lineEndBytes;
        return latin || lineEndsTell;
    };
    if (ordered(nulSecond, nulFirst, lineEndsSecond, lineEndsFirst))
        return SourceEncoding::Utf16LE;
    if (ordered(nulFirst, nulSecond, lineEndsFirst, lineEndsSecond))
        return SourceEncoding::Utf16BE;
    return std::nullopt;
}

// Up to the first byte outside ASCII, eight bytes at a time.
const unsigned char* SkipAscii(const unsigned char* p, const unsigned char* end)
{
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

} // namespace

SourceEncodingGuess GuessSourceEncoding(QByteArrayView head)
{
    if (const auto mark = platform::text::ByteOrderMarkOf(head)) {
        const SourceEncoding encoding = mark->Encoding == QStringConverter::Utf8      ? SourceEncoding::Utf8Marked
                                        : mark->Encoding == QStringConverter::Utf16LE ? SourceEncoding::Utf16LE
                                                                                      : SourceEncoding::Utf16BE;
        return {encoding, mark->Length};
    }
    if (const auto order = Utf16OrderByNuls(head.first(std::min(head.size(), kSourceHeadBytes))))
        return {*order, 0};
    return {SourceEncoding::Unsettled, 0};
}

bool IsUtf16(SourceEncoding encoding)
{
    return encoding == SourceEncoding::Utf16LE || encoding == SourceEncoding::Utf16BE;
}

bool Utf8Validation::Feed(QByteArrayView bytes)
{
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto end = p + bytes.size();
    while (m_valid && p < end) {
        if (m_pending == 0) {
            p = SkipAscii(p, end);
            if (p == end)
                break;
            const unsigned char lead = *p++;
            if (lead < 0xC2 || lead > 0xF4) {
                m_valid = false;
            } else if (lead < 0xE0) {
                m_pending = 1;
            } else if (lead < 0xF0) {
                m_pending = 2;
                m_low = lead == 0xE0 ? 0xA0 : 0x80;    // no overlong form
                m_high = lead == 0xED ? 0x9F : 0xBF;   // no surrogate
            } else {
                m_pending = 3;
                m_low = lead == 0xF0 ? 0x90 : 0x80;    // no overlong form
                m_high = lead == 0xF4 ? 0x8F : 0xBF;   // nothing past U+10FFFF
            }
            continue;
        }
        const unsigned char next = *p++;
        if (next < m_low || next > m_high) {
            m_valid = false;
            break;
        }
        --m_pending;
        m_low = 0x80;
        m_high = 0xBF;
    }
    return m_valid;
}

bool HasNonAscii(QByteArrayView bytes)
{
    const auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    return SkipAscii(p, p + bytes.size()) != p + bytes.size();
}

SourceDecoder::SourceDecoder(SourceEncoding encoding)
    : m_encoding(encoding),
      m_utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom),
      m_utf16(encoding == SourceEncoding::Utf16BE ? QStringConverter::Utf16BE : QStringConverter::Utf16LE)
{
}

QString SourceDecoder::Decode(QByteArrayView piece)
{
    QString text;
    switch (m_encoding) {
    case SourceEncoding::Utf8Marked:
        // Only the start of the whole may lose a U+FEFF, as decoding it whole does.
        text = m_first ? QString::fromUtf8(piece) : QString(m_utf8.decode(piece));
        break;
    case SourceEncoding::Utf8:
        text = m_utf8.decode(piece);
        break;
    case SourceEncoding::Utf16LE:
    case SourceEncoding::Utf16BE:
        // A pair never holds a line end, so a piece that ends after one keeps its pairs whole.
        text = platform::text::WithoutLoneSurrogates(m_utf16.decode(piece));
        break;
    case SourceEncoding::Windows1252:
        text = platform::text::DecodeWindows1252(piece);
        break;
    case SourceEncoding::Unsettled:
        // ASCII, which reads the same either way.
        text = QString::fromLatin1(piece);
        break;
    }
    m_first = false;
    ReplaceNuls(text);
    return text;
}

void ReplaceNuls(QString& text)
{
    if (text.contains(QChar(0)))
        text.replace(QChar(0), QChar(QChar::ReplacementCharacter));
}
