/*
 * Packs the tokens of a line into a byte sequence of lengths and gaps, and turns them back into
 * views of the line's text. The Append methods write codes and move m_end; Next decodes one code
 * and moves a cursor, since a token's place follows only from those before it. View keeps such a
 * cursor between calls, while Joined and RemoveFirst walk with their own from m_origin.
 */
#include "program/engine/LineTokens.h"

#include <array>

namespace {

// The code of a token: below kFixedBlank, a piece of that length where the token before it ended; the two
// fixed tokens; or kPiece followed by the gap since the token before it and the length, as numbers.
constexpr quint8 kFixedBlank = 0x80;
constexpr quint8 kFixedLineEnd = 0x81;
constexpr quint8 kPiece = 0x82;

// The texts of one-character ASCII tokens, made once and shared: most tokens are one character.
const QString& CharacterText(char16_t c)
{
    static const std::array<QString, 128> texts = [] {
        std::array<QString, 128> made;
        for (char16_t u = 0; u < 128; ++u)
            made[u] = QString(QChar(u));
        return made;
    }();
    return texts[c];
}

} // namespace

// Seven bits go into each byte, lowest first, and the high bit says that more follow: 300 becomes
// 0xAC, 0x02, which ReadNumber adds up again as 44 + 256.
void LineTokens::AppendNumber(quint64 value)
{
    for (; value >= 0x80; value >>= 7)
        m_codes.push_back(quint8(value | 0x80));
    m_codes.push_back(quint8(value));
}

quint64 LineTokens::ReadNumber(size_t& code) const
{
    quint64 value = 0;
    for (int shift = 0;; shift += 7) {
        const quint8 byte = m_codes[code++];
        value |= quint64(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
}

void LineTokens::AppendPiece(qsizetype start, qsizetype length)
{
    Q_ASSERT(start >= m_end && length > 0);
    // Lengths 1 to 127 right behind the last token take one byte. A piece of 5 at 12 after an end
    // at 10 takes three: kPiece, 2, 5.
    if (start == m_end && length < kFixedBlank) {
        m_codes.push_back(quint8(length));
    } else {
        m_codes.push_back(kPiece);
        AppendNumber(quint64(start - m_end));
        AppendNumber(quint64(length));
    }
    m_end = start + length;
    ++m_count;
}

void LineTokens::AppendBlank()
{
    // m_end stays where it is, because this token covers none of the text; the next piece is still
    // measured from the last real one.
    m_codes.push_back(kFixedBlank);
    ++m_count;
}

void LineTokens::AppendLineEnd()
{
    m_codes.push_back(kFixedLineEnd);
    ++m_count;
}

void LineTokens::MakeEmpty(qsizetype count)
{
    Clear();
    m_empty = count;
}

void LineTokens::Clear()
{
    m_codes.clear();
    m_count = m_empty = m_end = 0;
    m_origin = m_cursor = Cursor();
}

void LineTokens::RemoveFirst(qsizetype count)
{
    if (m_count == 0) {
        m_empty = std::max<qsizetype>(0, m_empty - count);
        return;
    }
    Cursor cursor = m_origin;
    while (cursor.Index < std::min(count, m_count))
        Next(cursor);
    m_count -= cursor.Index;
    // The codes stay in the vector and only the origin moves past them. Code and End must move
    // together, or the remaining tokens would be read from the wrong place in the text.
    m_origin = m_cursor = {0, cursor.Code, cursor.End};
}

QStringView LineTokens::Next(Cursor& cursor) const
{
    const quint8 code = m_codes[cursor.Code++];
    ++cursor.Index;
    if (code == kFixedBlank)
        return u" ";
    if (code == kFixedLineEnd)
        return u"\r";
    qsizetype start = cursor.End;
    qsizetype length = code;
    if (code == kPiece) {
        start += qsizetype(ReadNumber(cursor.Code));
        length = qsizetype(ReadNumber(cursor.Code));
    }
    cursor.End = start + length;
    return QStringView(m_text).mid(start, length);
}

QStringView LineTokens::View(qsizetype index) const
{
    if (m_count == 0)
        return {};
    // After a read the cursor stands behind that token, so asking for the same index again also
    // starts over from the origin. The index must lie below m_count, as Next does not check for
    // the end of the codes.
    if (index < m_cursor.Index)
        m_cursor = m_origin;
    while (m_cursor.Index < index)
        Next(m_cursor);
    return Next(m_cursor);
}

QString LineTokens::At(qsizetype index) const
{
    const QStringView text = View(index);
    if (text.size() == 1 && text[0].unicode() < 128)
        return CharacterText(text[0].unicode());
    return text.toString();
}

QString LineTokens::Joined(QChar leftOut, qsizetype extra) const
{
    qsizetype length = 0;
    for (Cursor cursor = m_origin; cursor.Index < m_count;)
        length += Next(cursor).size();
    QString joined;
    // Reserved before the resize, so that the caller can append up to extra characters without a
    // new allocation.
    joined.reserve(length + extra);
    joined.resize(length);
    QChar* out = joined.data();
    for (Cursor cursor = m_origin; cursor.Index < m_count;) {
        for (const QChar c : Next(cursor))
            if (c != leftOut)
                *out++ = c;
    }
    // The length counted above includes the characters left out, so the unused tail is cut off
    // here.
    joined.truncate(out - joined.constData());
    return joined;
}
