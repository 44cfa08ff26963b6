/*
 * Builds text in a growing UTF-16 buffer and reads it back character by character. Capacity,
 * growth step and read position count bytes, two to a character, while lengths and indexes count
 * characters. Additions call GrowFor before they write and NoteUsed afterwards; Reset relies on
 * that mark to know how much to clear. The read position is that of the character last read, so -2
 * means that none has been read yet.
 */
#include "program/engine/CStringBuilder.h"

#include "platform/vb/VbError.h"

#include <algorithm>

namespace {

constexpr qint32 kBuilderError = qint32(0x80040200);

qint64 RoundUp(qint64 value, qint64 step) { return (value + step - 1) / step * step; }

} // namespace

CStringBuilder::CStringBuilder() { Reset(); }

void CStringBuilder::Reset()
{
    m_usedLength = 0;
    m_bufferBump = 2048;
    // A buffer of the size already is cleared only as far as it was used: a reset comes per token.
    const std::size_t size = std::size_t(m_bufferBump / 2);
    // m_everUsed bounds the clearing instead of m_usedLength, because Remove and a shorter
    // SetLength leave old characters behind the used part.
    if (m_buffer.size() == size)
        std::fill_n(m_buffer.begin(), std::min<std::size_t>(std::size_t(m_everUsed), size), u'\0');
    else
        m_buffer.assign(size, u'\0');
    m_everUsed = 0;
    m_readPosition = -2;
}

void CStringBuilder::SetLoadString(const QString& text)
{
    // Adds to the text already held; a caller that wants only the new text calls Reset first.
    Append(text);
    m_readPosition = -2;
}

int CStringBuilder::NextChar()
{
    // Moves before it reads, so the first call goes from -2 to 0. Only the low byte comes back:
    // U+0141 gives 0x41. The end of the text gives 0.
    m_readPosition += 2;
    const qint32 index = m_readPosition / 2;
    if (index >= m_usedLength)
        return 0;
    return m_buffer[std::size_t(index)] & 0xFF;
}

void CStringBuilder::SetPosition(qint32 characters)
{
    // Zero rewinds; any other count moves relative to the present position. After a rewind, 3
    // gives -2 + 6 = 4, so the next NextChar reads index 3.
    m_readPosition = characters == 0 ? -2 : m_readPosition + 2 * characters;
}

bool CStringBuilder::StartsWith(const QString& text) const
{
    const qint32 from = ReadIndex();
    if (qint64(from) + text.size() > m_usedLength)
        return false;
    return std::equal(text.cbegin(), text.cend(), m_buffer.begin() + from,
                      [](QChar a, char16_t b) { return a.unicode() == b; });
}

QString CStringBuilder::After(const QString& text) const
{
    // Only the length of the argument matters. With "abcdef" held and read index 2, a
    // three-character argument gives "cde" followed by three blanks, as the result is as long as
    // the whole text.
    QString result(m_usedLength, QLatin1Char(' '));
    const qint32 from = ReadIndex();
    const qint32 count = qint32(std::min<qint64>({text.size(), m_usedLength - qint64(from), m_usedLength}));
    for (qint32 i = 0; i < count; ++i)
        result[i] = QChar(m_buffer[std::size_t(from + i)]);
    return result;
}

void CStringBuilder::SetBufferBump(qint32 bytes)
{
    if (bytes <= 0)
        return;
    // An odd step is raised by one, 101 to 102, so that it holds whole characters.
    m_bufferBump = bytes + (bytes & 1);
}

void CStringBuilder::SetCapacity(qint32 bytes)
{
    if (bytes <= 0)
        return;
    // With a step of 2048, a request for 3000 bytes gives 4096, or 2048 characters. A request
    // below the present capacity shrinks the buffer and cuts the text to fit.
    const qint64 rounded = RoundUp(bytes, m_bufferBump);
    m_buffer.resize(std::size_t(rounded / 2), u'\0');
    m_usedLength = std::min<qint32>(m_usedLength, qint32(rounded / 2));
}

QChar CStringBuilder::Chars(qint32 index) const
{
    if (index < 0 || index >= m_usedLength)
        throw platform::VbError(kBuilderError, QStringLiteral("CStringBuilder.Chars"),
                                QStringLiteral("Tried reading character past end of buffer."));
    return QChar(m_buffer[std::size_t(index)]);
}

void CStringBuilder::SetChars(qint32 index, QChar character)
{
    if (index < 0 || index >= m_usedLength)
        throw platform::VbError(kBuilderError, QStringLiteral("CStringBuilder.Chars"),
                                QStringLiteral("Tried assigning character past end of buffer."));
    m_buffer[std::size_t(index)] = character.unicode();
}

void CStringBuilder::SetLength(qint32 characters)
{
    if (characters < 0)
        return;
    GrowFor(characters);
    // Lengthening writes nothing: the text takes in what the buffer already holds there.
    m_usedLength = characters;
    NoteUsed();
}

void CStringBuilder::GrowFor(qint64 characters)
{
    // Computed in 64 bits and capped at the largest even qint32, so the byte count cannot wrap to
    // a negative one.
    if (characters * 2 > Capacity())
        SetCapacity(qint32(std::min<qint64>(RoundUp(characters * 2, m_bufferBump), 0x7FFFFFFE)));
}

CStringBuilder& CStringBuilder::Append(const QString& text)
{
    if (text.isEmpty())
        return *this;
    GrowFor(qint64(m_usedLength) + text.size());
    std::copy(text.utf16(), text.utf16() + text.size(), m_buffer.begin() + m_usedLength);
    m_usedLength += qint32(text.size());
    NoteUsed();
    return *this;
}

CStringBuilder& CStringBuilder::Append(QChar character)
{
    GrowFor(qint64(m_usedLength) + 1);
    m_buffer[std::size_t(m_usedLength++)] = character.unicode();
    NoteUsed();
    return *this;
}

qint32 CStringBuilder::EnsureCapacity(qint32 bytes)
{
    if (Capacity() < bytes)
        SetCapacity(bytes);
    return Capacity();
}

CStringBuilder& CStringBuilder::Insert(qint32 index, const QString& text)
{
    if (index < 0 || index > m_usedLength)
        throw platform::VbError(kBuilderError, QStringLiteral("CStringBuilder.Insert"),
                                QStringLiteral("Argument(s) out of range."));
    GrowFor(qint64(m_usedLength) + text.size());
    // Taken after GrowFor, which may move the buffer. The tail is then copied from its end
    // backwards, because it overlaps its new place: "cd" inserted at 2 turns "abef" into "abcdef".
    const auto at = m_buffer.begin() + index;
    std::copy_backward(at, m_buffer.begin() + m_usedLength, m_buffer.begin() + m_usedLength + text.size());
    std::copy(text.utf16(), text.utf16() + text.size(), at);
    m_usedLength += qint32(text.size());
    NoteUsed();
    return *this;
}

CStringBuilder& CStringBuilder::Remove(qint32 index, qint32 count)
{
    if (index < 0 || count < 0 || qint64(index) + count > m_usedLength)
        throw platform::VbError(kBuilderError, QStringLiteral("CStringBuilder.Remove"),
                                QStringLiteral("Argument(s) out of range."));
    std::copy(m_buffer.begin() + index + count, m_buffer.begin() + m_usedLength, m_buffer.begin() + index);
    m_usedLength -= count;
    return *this;
}

QString CStringBuilder::ToString() const
{
    // The explicit length keeps NULs inside the text and makes a terminator unnecessary.
    return QString(reinterpret_cast<const QChar*>(m_buffer.data()), m_usedLength);
}
