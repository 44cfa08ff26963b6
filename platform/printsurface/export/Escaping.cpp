#include "platform/printsurface/export/Escaping.h"

#include <QUrl>

namespace platform::exports {

using namespace Qt::StringLiterals;

QString RtfEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    AppendRtfEscaped(out, text);
    return out;
}

void AppendRtfEscaped(QString& out, QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += u'\\';
            out += c;
        } else if (u == u'\t') {
            out += u"\\tab "_s;
        } else if (u == u'\n') {
            out += u"\\line "_s;
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += c;
        } else {
            out += QStringLiteral("\\u%1?").arg(qint16(u));
        }
    }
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
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += u"&amp;"_s; break;
        case u'<': out += u"&lt;"_s; break;
        case u'>': out += u"&gt;"_s; break;
        case u'"': out += u"&quot;"_s; break;
        case u'\'': out += u"&#39;"_s; break;
        case u'\t': case u'\n': case u'\r': out += c; break;
        default:
            if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
                out += c;
        }
    }
}

QString PercentEncoded(QStringView fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName.toString()));
}

} // namespace platform::exports
