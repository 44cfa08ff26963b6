#include "platform/printsurface/export/Escaping.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::exports {

namespace {

// Where escaped text goes: text that needs no escaping (printable ASCII, or for HTML any non-ASCII text
// too) a stretch at a time, and the escapes.
struct StringSink {
    QString& Out;
    void Ascii(char c) { Out += QLatin1Char(c); }
    void Ascii(QLatin1String text) { Out += text; }
    void Plain(QStringView text) { Out += text; }
};

struct Utf8Sink {
    ByteAppender& Out;
    void Ascii(char c) { Out << c; }
    void Ascii(QLatin1String text) { Out.Append(text.data(), text.size()); }
    void Plain(QStringView text)
    {
        char* bytes = Out.Reserve(text.size());
        qsizetype ascii = 0;
        for (; ascii < text.size() && text[ascii].unicode() < 0x80; ++ascii)
            bytes[ascii] = char(text[ascii].unicode());
        Out.Advance(ascii);
        // The rest starts with a character outside ASCII: no surrogate pair is cut.
        if (ascii < text.size())
            Out << text.mid(ascii).toUtf8();
    }
};

// What each character below 0x80 becomes in a format: itself, an escape, or nothing (dropped).
struct AsciiEscapes {
    std::array<QLatin1String, 128> Of;
    qsizetype Longest = 1;

    bool Kept(char16_t u) const { return Of[u].size() == 1 && Of[u].front() == QLatin1Char(char(u)); }
};

template <typename Escape>
AsciiEscapes MakeAsciiEscapes(Escape escape)
{
    static constexpr auto kSelf = [] {
        std::array<char, 128> self{};
        for (int c = 0; c < 128; ++c)
            self[size_t(c)] = char(c);
        return self;
    }();
    AsciiEscapes escapes;
    for (int c = 0; c < 128; ++c) {
        const QLatin1String written = escape(char(c), QLatin1String(&kSelf[size_t(c)], 1));
        escapes.Of[size_t(c)] = written;
        escapes.Longest = std::max(escapes.Longest, written.size());
    }
    return escapes;
}

// "\", "{" and "}" escaped, tabs and line breaks as control words, other control characters dropped.
const AsciiEscapes& RtfAscii()
{
    static const AsciiEscapes escapes = MakeAsciiEscapes([](char c, QLatin1String self) {
        switch (c) {
        case '\\': return QLatin1String("\\\\");
        case '{': return QLatin1String("\\{");
        case '}': return QLatin1String("\\}");
        case '\t': return QLatin1String("\\tab ");
        case '\n': return QLatin1String("\\line ");
        default: return c >= 0x20 ? self : QLatin1String("");
        }
    });
    return escapes;
}

// The five specials as entities; tabs and line ends kept, other control characters dropped.
const AsciiEscapes& HtmlAscii()
{
    static const AsciiEscapes escapes = MakeAsciiEscapes([](char c, QLatin1String self) {
        switch (c) {
        case '&': return QLatin1String("&amp;");
        case '<': return QLatin1String("&lt;");
        case '>': return QLatin1String("&gt;");
        case '"': return QLatin1String("&quot;");
        case '\'': return QLatin1String("&#39;");
        default:
            return (c >= 0x20 && c != 0x7F) || c == '\t' || c == '\n' || c == '\r' ? self : QLatin1String("");
        }
    });
    return escapes;
}

template <typename Sink>
void EscapeRtf(Sink sink, QStringView text)
{
    const AsciiEscapes& ascii = RtfAscii();
    qsizetype plain = 0;   // where the stretch that needs no escaping began
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 && ascii.Kept(u))
            continue;
        sink.Plain(text.mid(plain, i - plain));
        plain = i + 1;
        if (u < 0x80) {
            sink.Ascii(ascii.Of[u]);
        } else {
            sink.Ascii(QLatin1String("\\u"));
            const QByteArray number = QByteArray::number(qint16(u));
            sink.Ascii(QLatin1String(number));
            sink.Ascii('?');
        }
    }
    sink.Plain(text.mid(plain));
}

template <typename Sink>
void EscapeHtml(Sink sink, QStringView text)
{
    const AsciiEscapes& ascii = HtmlAscii();
    qsizetype plain = 0;   // where the stretch that needs no escaping began
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x80 || ascii.Kept(u))   // non-ASCII text is kept as it is
            continue;
        sink.Plain(text.mid(plain, i - plain));
        plain = i + 1;
        sink.Ascii(ascii.Of[u]);
    }
    sink.Plain(text.mid(plain));
}

// Text that is ASCII, nearly all of a listing, a character at a time straight into room made for the
// longest escape of each; from the first other character on, `rest` takes it.
template <typename Rest>
void AppendAsciiEscaped(ByteAppender& out, QStringView text, const AsciiEscapes& ascii, Rest rest)
{
    constexpr qsizetype kChunk = 4096;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype chunkEnd = std::min(text.size(), i + kChunk);
        char* const start = out.Reserve((chunkEnd - i) * ascii.Longest);
        char* at = start;
        for (; i < chunkEnd && text[i].unicode() < 0x80; ++i) {
            const QLatin1String written = ascii.Of[text[i].unicode()];
            if (written.size() == 1) {   // nearly every character: itself
                *at++ = written.front().toLatin1();
                continue;
            }
            std::memcpy(at, written.data(), size_t(written.size()));
            at += written.size();
        }
        out.Advance(at - start);
        if (i < chunkEnd) {
            rest(text.mid(i));
            return;
        }
    }
}

} // namespace

QString RtfEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    EscapeRtf(StringSink{out}, text);
    return out;
}

void AppendRtfEscaped(ByteAppender& out, QStringView text)
{
    AppendAsciiEscaped(out, text, RtfAscii(), [&](QStringView rest) { EscapeRtf(Utf8Sink{out}, rest); });
}

QString HtmlEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    EscapeHtml(StringSink{out}, text);
    return out;
}

void AppendHtmlEscaped(ByteAppender& out, QStringView text)
{
    AppendAsciiEscaped(out, text, HtmlAscii(), [&](QStringView rest) { EscapeHtml(Utf8Sink{out}, rest); });
}

QString PercentEncoded(QStringView fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName.toString()));
}

} // namespace platform::exports
