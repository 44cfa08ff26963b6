#include "platform/printsurface/export/Escaping.h"

#include <QUrl>

namespace platform::exports {

namespace {

// Where escaped text goes: ASCII pieces, and text passed on as it is.
struct StringSink {
    QString& Out;
    void Ascii(char c) { Out += QLatin1Char(c); }
    void Ascii(QLatin1String text) { Out += text; }
    void Other(QStringView text) { Out += text; }
};

struct Utf8Sink {
    QByteArray& Out;
    void Ascii(char c) { Out += c; }
    void Ascii(QLatin1String text) { Out.append(text.data(), text.size()); }
    void Other(QStringView text) { Out += text.toUtf8(); }
};

template <typename Sink>
void EscapeRtf(Sink sink, QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            sink.Ascii('\\');
            sink.Ascii(char(u));
        } else if (u == u'\t') {
            sink.Ascii(QLatin1String("\\tab "));
        } else if (u == u'\n') {
            sink.Ascii(QLatin1String("\\line "));
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            sink.Ascii(char(u));
        } else {
            sink.Ascii(QLatin1String("\\u"));
            const QByteArray number = QByteArray::number(qint16(u));
            sink.Ascii(QLatin1String(number));
            sink.Ascii('?');
        }
    }
}

template <typename Sink>
void EscapeHtml(Sink sink, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x80) {
            // Kept as they are, a stretch at a time (a surrogate pair stays together).
            qsizetype end = i + 1;
            while (end < text.size() && text[end].unicode() >= 0x80)
                ++end;
            sink.Other(text.mid(i, end - i));
            i = end - 1;
            continue;
        }
        switch (u) {
        case u'&': sink.Ascii(QLatin1String("&amp;")); break;
        case u'<': sink.Ascii(QLatin1String("&lt;")); break;
        case u'>': sink.Ascii(QLatin1String("&gt;")); break;
        case u'"': sink.Ascii(QLatin1String("&quot;")); break;
        case u'\'': sink.Ascii(QLatin1String("&#39;")); break;
        case u'\t': case u'\n': case u'\r': sink.Ascii(char(u)); break;
        default:
            if (u >= 0x20 && u != 0x7F)
                sink.Ascii(char(u));
        }
    }
}

} // namespace

QString RtfEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    AppendRtfEscaped(out, text);
    return out;
}

void AppendRtfEscaped(QString& out, QStringView text)
{
    EscapeRtf(StringSink{out}, text);
}

void AppendRtfEscaped(QByteArray& out, QStringView text)
{
    EscapeRtf(Utf8Sink{out}, text);
}

QString HtmlEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    AppendHtmlEscaped(out, text);
    return out;
}

void AppendHtmlEscaped(QString& out, QStringView text)
{
    EscapeHtml(StringSink{out}, text);
}

void AppendHtmlEscaped(QByteArray& out, QStringView text)
{
    EscapeHtml(Utf8Sink{out}, text);
}

QString PercentEncoded(QStringView fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName.toString()));
}

} // namespace platform::exports
