#include "platform/printsurface/export/Escaping.h"

#include <QUrl>

#include <algorithm>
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

template <typename Sink>
void EscapeRtf(Sink sink, QStringView text)
{
    qsizetype plain = 0;   // where the stretch that needs no escaping began
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x20 && u < 0x80 && u != u'\\' && u != u'{' && u != u'}')
            continue;
        sink.Plain(text.mid(plain, i - plain));
        plain = i + 1;
        if (u == u'\\' || u == u'{' || u == u'}') {
            sink.Ascii('\\');
            sink.Ascii(char(u));
        } else if (u == u'\t') {
            sink.Ascii(QLatin1String("\\tab "));
        } else if (u == u'\n') {
            sink.Ascii(QLatin1String("\\line "));
        } else if (u >= 0x80) {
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
    qsizetype plain = 0;   // where the stretch that needs no escaping began
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const bool special = u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\'';
        // Tabs and line ends are kept, other control characters dropped; non-ASCII text is kept as it is.
        if (!special && ((u >= 0x20 && u != 0x7F) || u == u'\t' || u == u'\n' || u == u'\r'))
            continue;
        sink.Plain(text.mid(plain, i - plain));
        plain = i + 1;
        switch (u) {
        case u'&': sink.Ascii(QLatin1String("&amp;")); break;
        case u'<': sink.Ascii(QLatin1String("&lt;")); break;
        case u'>': sink.Ascii(QLatin1String("&gt;")); break;
        case u'"': sink.Ascii(QLatin1String("&quot;")); break;
        case u'\'': sink.Ascii(QLatin1String("&#39;")); break;
        default: break;
        }
    }
    sink.Plain(text.mid(plain));
}

// Text that is ASCII, nearly all of a listing, a character at a time straight into room made for the
// longest escape of each; from the first other character on, `rest` takes it.
template <typename EscapeAscii, typename Rest>
void AppendAsciiEscaped(ByteAppender& out, QStringView text, qsizetype longestEscape, EscapeAscii escape, Rest rest)
{
    constexpr qsizetype kChunk = 4096;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype chunkEnd = std::min(text.size(), i + kChunk);
        char* const start = out.Reserve((chunkEnd - i) * longestEscape);
        char* at = start;
        for (; i < chunkEnd && text[i].unicode() < 0x80; ++i)
            at = escape(at, char(text[i].unicode()));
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
    AppendAsciiEscaped(out, text, 6, [](char* at, char c) {   // \line and a blank the longest
        switch (c) {
        case '\\': case '{': case '}':
            *at++ = '\\';
            *at++ = c;
            return at;
        case '\t':
            std::memcpy(at, "\\tab ", 5);
            return at + 5;
        case '\n':
            std::memcpy(at, "\\line ", 6);
            return at + 6;
        default:
            if (c >= 0x20)
                *at++ = c;
            return at;
        }
    }, [&](QStringView rest) { EscapeRtf(Utf8Sink{out}, rest); });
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
    AppendAsciiEscaped(out, text, 6, [](char* at, char c) {   // &quot; the longest
        const auto put = [&](const char* escape, size_t length) {
            std::memcpy(at, escape, length);
            return at + length;
        };
        switch (c) {
        case '&': return put("&amp;", 5);
        case '<': return put("&lt;", 4);
        case '>': return put("&gt;", 4);
        case '"': return put("&quot;", 6);
        case '\'': return put("&#39;", 5);
        default:
            if ((c >= 0x20 && c != 0x7F) || c == '\t' || c == '\n' || c == '\r')
                *at++ = c;
            return at;
        }
    }, [&](QStringView rest) { EscapeHtml(Utf8Sink{out}, rest); });
}

QString PercentEncoded(QStringView fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName.toString()));
}

} // namespace platform::exports
