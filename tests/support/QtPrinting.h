#pragma once
// Readable texts in test failures: the text itself, not its characters one by one. Every test source
// takes this header first (see cmake/QuilleryTesting.cmake), so the printers are the same in each.

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(QLatin1Char('|')).toStdString(); }
