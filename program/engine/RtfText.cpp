#include "program/engine/RtfText.h"

namespace rtftext {

QString Escape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            escaped += QLatin1Char('\\');
            escaped += c;
        } else if (code > 127) {
            // \uc1 in front of every header: one '?' stands for the character in old readers.
            escaped += QStringLiteral("\\u%1?").arg(qint16(code));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace rtftext
