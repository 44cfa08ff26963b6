#pragma once
// The texts of the page header and footer: macro codes expanded for the file and page being printed,
// the three parts joined for the print surface, and the header line of an RTF export.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace pagefurniture {

// The value of one header or footer code: a macro code (compared without regard to case, whole text)
// gives its value, any other text stands for itself.
QString ExpandHeaderCode(const QString& code, const QString& sourceFile, qint32 currentPage, const QDateTime& now);
// Whether the code's value has the date or time in it; the clock is read only for those.
bool UsesClock(const QString& code);

// The name behind the last "/" or "\" of a path.
QString FileNameWithoutPath(const QString& path);

// left|centre|right, both separators always present.
QString SurfaceText(const QString& left, const QString& centre, const QString& right);

// The RTF header line for a header surface text; empty when the text is empty.
QString RtfExportHeader(const QString& headerSurfaceText);

} // namespace pagefurniture
