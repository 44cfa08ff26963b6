#pragma once
// The bytes of a content stream as they are made: operators, numbers and glyph codes written straight
// into room made ahead for a page.

#include "platform/printsurface/ByteAppender.h"
#include "platform/printsurface/pdf/PdfSyntax.h"

namespace platform::pdf {

class PdfAppender : public ByteAppender {
public:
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
};

} // namespace platform::pdf
