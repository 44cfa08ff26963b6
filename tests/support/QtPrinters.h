#pragma once
// How failed comparisons print Qt's text: as the text itself, not as its characters one by one.
// Every test source takes this header first (see cmake/QuilleryTesting.cmake), so the printers are the
// same in each.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
