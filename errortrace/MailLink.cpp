/*
 * Builds the mailto link from plain text. MailLink puts a fixed greeting before the report and
 * sends subject and body through EncodeMailText, which copies ordinary ASCII unchanged and hands
 * what needs escaping to AppendEncoded.
 */
#include "errortrace/MailLink.h"

namespace faultwise {

namespace {

void AppendEncoded(QString& out, QByteArray bytes)
{
    // The cast to quint8 keeps a byte above 0x7F from being formatted as a negative number: "é"
    // arrives as the bytes C3 A9 and comes out as "%C3%A9".
    for (const char byte : bytes)
        out += QStringLiteral("%%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString EncodeMailText(const QString& text)
{
    static const QString kReserved = QStringLiteral("%&#?+=");
    QString out;
    out.reserve(text.size() * 2);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ')) {
            out += QLatin1String("%20");
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            out += QLatin1String("%0A");
            ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("%0A");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F || kReserved.contains(c)) {
            // The narrowing to char loses nothing, as control and reserved characters all lie
            // below 0x80. A CR with no LF after it also lands here and becomes "%0D".
            AppendEncoded(out, QByteArray(1, char(c.unicode())));
        } else if (c.unicode() >= 0x80) {
            // Surrogate pairs travel together as one UTF-8 sequence.
            const int length = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
            AppendEncoded(out, text.mid(i, length).toUtf8());
            // Steps over the low surrogate of a pair; the loop's own ++i covers the first unit.
            i += length - 1;
        } else {
            out += c;
        }
    }
    return out;
}

QString MailLink(const QString& to, const QString& subject, const QString& body)
{
    return QStringLiteral("mailto:") + to + QStringLiteral("?subject=") + EncodeMailText(subject) +
           QStringLiteral("&body=") +
           EncodeMailText(QStringLiteral("Technical Support,\n\nI would like to submit the following error for your attention:\n\n") + body);
}

} // namespace faultwise
