#pragma once
// How the bytes of a source file become text: a byte-order mark is honoured (UTF-8, UTF-16); without one,
// NUL bytes that fall on one side of the code units tell UTF-16 in that byte order; otherwise the text is
// UTF-8 when every byte of it is valid UTF-8, else Windows-1252. A NUL that remains becomes the replacement
// character U+FFFD, and no surrogate is left without its partner.
//
// Decoding goes piece by piece, each piece ending after a line end (or at the end of the bytes), so that a
// file is decoded a line at a time and comes out as it would have come out whole.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

enum class SourceEncoding {
    Utf8Marked,   // after a UTF-8 byte-order mark: what is not valid becomes replacement characters
    Utf16LE,
    Utf16BE,
    Utf8,         // without a mark, every byte valid
    Windows1252,
    Unsettled,    // without a mark or NUL pattern: UTF-8 if every byte is valid UTF-8, else Windows-1252
};

struct SourceEncodingGuess {
    SourceEncoding Encoding = SourceEncoding::Unsettled;
    qsizetype MarkBytes = 0;   // the byte-order mark, which is not text
};

// The bytes that tell a file's encoding: its head, so the guess needs nothing past it.
inline constexpr qsizetype kSourceHeadBytes = 64 * 1024;

// The encoding by the mark, then by the NUL bytes of the head (at most kSourceHeadBytes of the file's start).
SourceEncodingGuess GuessSourceEncoding(QByteArrayView head);

bool IsUtf16(SourceEncoding encoding);

// Whether bytes fed piece by piece are well-formed UTF-8: no overlong form, no surrogate, nothing past
// U+10FFFF, no sequence cut short at the end.
class Utf8Validation {
public:
    // False once the bytes so far are not valid.
    bool Feed(QByteArrayView bytes);
    // Whether all the bytes fed were valid, with no sequence left open.
    bool Valid() const { return m_valid && m_pending == 0; }

private:
    int m_pending = 0;                 // continuation bytes still to come
    unsigned char m_low = 0x80, m_high = 0xBF;   // the range of the next continuation byte
    bool m_valid = true;
};

// Whether a piece holds any byte outside ASCII, for which UTF-8 and Windows-1252 differ.
bool HasNonAscii(QByteArrayView bytes);

// Decodes the pieces of one text in order. Each piece but the last ends after a line end (a CR or LF unit).
class SourceDecoder {
public:
    // Unsettled only while the pieces are ASCII.
    explicit SourceDecoder(SourceEncoding encoding);
    // Settles UTF-8 or Windows-1252 for the pieces to come (the ones so far were ASCII).
    void Settle(SourceEncoding encoding) { m_encoding = encoding; }
    SourceEncoding Encoding() const { return m_encoding; }
    QString Decode(QByteArrayView piece);

private:
    SourceEncoding m_encoding;
    bool m_first = true;
    QStringDecoder m_utf8;    // keeps a U+FEFF that begins a piece after the first: it is text there
    QStringDecoder m_utf16;   // keeps an odd byte, as decoding the text whole would
};

// A NUL would print as nothing in one format and as a gap in another: every format shows the mark instead.
void ReplaceNuls(QString& text);
