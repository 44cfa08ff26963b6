#pragma once
// The bytes of a content stream as they are made: operators, numbers and glyph codes written straight
// into room made ahead for a page. An append checks the room and stores its bytes; only running out of
// room calls out.

#include "platform/printsurface/pdf/PdfSyntax.h"

#include <QByteArray>
#include <cstring>

namespace platform::pdf {

class PdfAppender {
public:
    // Begins new bytes with room for about `expected` of them.
    void Start(qsizetype expected);
    // The bytes appended since Start; the appender holds none afterwards.
    QByteArray Take();

    // Operators, delimiters and other fixed text.
    template <size_t N>
    PdfAppender& operator<<(const char (&text)[N])
    {
        return Append(text, N - 1);
    }
    PdfAppender& operator<<(const QByteArray& bytes) { return Append(bytes.constData(), bytes.size()); }
    PdfAppender& operator<<(char c)
    {
        Room(1);
        m_data[m_used++] = c;
        return *this;
    }
    // As WriteNumber writes it.
    PdfAppender& Number(double value, int decimals = 2)
    {
        Room(kMaxNumberLength);
        m_used = WriteNumber(m_data + m_used, value, decimals) - m_data;
        return *this;
    }
    // The two bytes of a glyph code inside a literal string, each escaped where the string's syntax
    // would read it otherwise: parentheses and backslash, and a carriage return (read as a line feed).
    void GlyphCode(quint16 code)
    {
        Room(4);
        StringByte(char(code >> 8));
        StringByte(char(code & 0xFF));
    }

private:
    PdfAppender& Append(const char* bytes, qsizetype length)
    {
        Room(length);
        std::memcpy(m_data + m_used, bytes, size_t(length));
        m_used += length;
        return *this;
    }
    void Room(qsizetype bytes)
    {
        if (m_capacity - m_used < bytes)
            Grow(bytes);
    }
    void Grow(qsizetype bytes);
    void StringByte(char byte)
    {
        switch (byte) {
        case '(': case ')': case '\\':
            m_data[m_used++] = '\\';
            m_data[m_used++] = byte;
            break;
        case '\r':
            m_data[m_used++] = '\\';
            m_data[m_used++] = 'r';
            break;
        default:
            m_data[m_used++] = byte;
        }
    }

    QByteArray m_bytes;   // as long as the room; the first m_used bytes are written
    char* m_data = nullptr;
    qsizetype m_used = 0;
    qsizetype m_capacity = 0;
};

} // namespace platform::pdf
