#pragma once
// Bytes of an output as they are made, written straight into room made ahead: an append checks the room
// and stores its bytes; only running out of room calls out. QByteArray's own appends are calls per piece.

#include <QByteArray>
#include <QByteArrayView>
#include <charconv>
#include <cstring>

namespace platform {

class ByteAppender {
public:
    // Begins new bytes with room for about `expected` of them.
    void Start(qsizetype expected);
    // The bytes appended since Start; the appender holds none afterwards.
    QByteArray Take();
    // The bytes appended so far.
    QByteArrayView Bytes() const { return {m_data, m_used}; }
    // Forgets the bytes appended, keeping their room for the next ones.
    void Clear() { m_used = 0; }

    // Fixed text.
    template <size_t N>
    ByteAppender& operator<<(const char (&text)[N])
    {
        return Append(text, N - 1);
    }
    ByteAppender& operator<<(QByteArrayView bytes) { return Append(bytes.data(), bytes.size()); }
    ByteAppender& operator<<(char c)
    {
        Room(1);
        m_data[m_used++] = c;
        return *this;
    }
    ByteAppender& Append(const char* bytes, qsizetype length)
    {
        if (length == 0)   // an empty view may point nowhere, which memcpy must not be given
            return *this;
        Room(length);
        std::memcpy(m_data + m_used, bytes, size_t(length));
        m_used += length;
        return *this;
    }
    // In decimal digits.
    ByteAppender& Integer(qint64 value)
    {
        Room(20);
        m_used = std::to_chars(m_data + m_used, m_data + m_used + 20, value).ptr - m_data;
        return *this;
    }
    // Room for `bytes` more at the returned place; Advance then says how many were written there.
    char* Reserve(qsizetype bytes)
    {
        Room(bytes);
        return m_data + m_used;
    }
    void Advance(qsizetype written) { m_used += written; }

protected:
    void Room(qsizetype bytes)
    {
        if (m_capacity - m_used < bytes)
            Grow(bytes);
    }

    char* m_data = nullptr;
    qsizetype m_used = 0;

private:
    void Grow(qsizetype bytes);

    QByteArray m_bytes;   // as long as the room; the first m_used bytes are written
    qsizetype m_capacity = 0;
};

} // namespace platform
