/*
 * Turns one set of report facts into the text to be mailed and into a short caption; both take the
 * version from the same helper, so they cannot disagree. The labels are fixed, while the date
 * follows the locale passed in.
 */
#include "errortrace/ReportText.h"

#include <QRegularExpression>

namespace faultwise {

namespace {

QString Version(const ReportFacts& facts)
{
    return QStringLiteral("%1.%2.%3").arg(facts.Major).arg(facts.Minor).arg(facts.Revision);
}

} // namespace

QString GeneralDate(const QDateTime& when, const QLocale& locale)
{
    // Matches a run of "t" standing alone, with the blanks before it: "h:mm:ss AP t" becomes
    // "h:mm:ss AP". A zone at the front would leave a leading blank, which trimmed() takes off
    // below.
    static const QRegularExpression timeZone(QStringLiteral("\\s*\\bt+\\b"));
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(timeZone);
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat.trimmed());
}

QString ReportText(const ReportFacts& facts, const QLocale& locale)
{
    const QString crlf = QStringLiteral("\r\n");
    // Joined with + and not with arg(), so a "%1" inside a description stays as it is.
    return QStringLiteral("Error Number  : ") + QString::number(facts.Number) + crlf +
           QStringLiteral("Description   : ") + facts.Description + crlf +
           crlf +
           QStringLiteral("Application   : ") + facts.ExeName + crlf +
           QStringLiteral("Version       : ") + Version(facts) + crlf +
           QStringLiteral("Component     : ") + facts.Component + crlf +
           QStringLiteral("Member        : ") + facts.Member + crlf +
           QStringLiteral("Stage         : ") + facts.Stage + crlf +
           QStringLiteral("Date and time : ") + GeneralDate(facts.Now, locale) + crlf +
           crlf;
}

QString ReportCaption(const ReportFacts& facts)
{
    return facts.ExeName + QStringLiteral(" version ") + Version(facts);
}

QString& LastReportCaption()
{
    // One string for the whole process, empty until a caller assigns through the reference.
    static QString caption;
    return caption;
}

} // namespace faultwise
