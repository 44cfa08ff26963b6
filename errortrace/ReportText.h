#pragma once
// The error report's text and caption, in the fixed layout users mail to support.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace faultwise {

struct ReportFacts {
    qint32 Number = 0;
    QString Description;
    QString ExeName;
    qint64 Major = 0;
    qint64 Minor = 0;
    qint64 Revision = 0;
    QString Component;
    QString Member;
    QString Stage;
    QDateTime Now;
};

// Nine labelled lines, each ending with CR LF, and a closing CR LF.
QString ReportText(const ReportFacts& facts, const QLocale& locale = QLocale());
// "Quillery version 1.2.42"
QString ReportCaption(const ReportFacts& facts);
// The locale's general date: short date, a blank, long time (without a time zone).
QString GeneralDate(const QDateTime& when, const QLocale& locale = QLocale());

// The caption of the latest report, which the report window's subject line shows.
QString& LastReportCaption();

} // namespace faultwise
