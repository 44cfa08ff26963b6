#pragma once
// A growable buffer of 16-bit characters, so that a token is gathered without repeated text concatenation.

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <vector>

class CStringBuilder {
public:
    CStringBuilder();

    void Reset();
    void SetLoadString(const QString& text);
    int NextChar();
    void SetPosition(qint32 characters);
    bool StartsWith(const QString& text) const;
    QString After(const QString& text) const;
    qint32 BufferBump() const { return m_bufferBump; }
    void SetBufferBump(qint32 bytes);
    qint32 Capacity() const { return qint32(m_buffer.size() * 2); }
    void SetCapacity(qint32 bytes);
    QChar Chars(qint32 index) const;
    void SetChars(qint32 index, QChar character);
    qint32 Length() const { return m_usedLength; }
    void SetLength(qint32 characters);
    CStringBuilder& Append(const QString& text);
    CStringBuilder& Append(QChar character);
    qint32 EnsureCapacity(qint32 bytes);
    CStringBuilder& Insert(qint32 index, const QString& text);
    CStringBuilder& Remove(qint32 index, qint32 count);
    QString ToString() const;

private:
    void GrowFor(qint64 characters);
    qint32 ReadIndex() const { return m_readPosition < 0 ? 0 : m_readPosition / 2; }
    // Every write lies below the used length that follows it.
    void NoteUsed() { m_everUsed = std::max(m_everUsed, m_usedLength); }

    std::vector<char16_t> m_buffer;
    qint32 m_usedLength = 0;  // characters; the used length in bytes is twice this
    qint32 m_bufferBump = 2048;
    qint32 m_readPosition = -2;
    qint32 m_everUsed = 0;    // the longest used length since the buffer was last cleared
};
