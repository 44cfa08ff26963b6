#pragma once
// Substring tests that ignore case. None of them reports a failure.

#include <QString>

namespace basStringFunctions {

// The text behind the first occurrence of Find; empty when Find does not occur.
QString StringAfter(const QString& Text, const QString& Find);
// The text in front of the first occurrence of Find; empty when Find does not occur or stands first.
QString StringBefore(const QString& Text, const QString& Find);
// An empty Suffix gives true.
bool EndsWith(const QString& Text, const QString& Suffix);
bool StartsWith(const QString& Text, const QString& Prefix);
bool Contains(const QString& Text, const QString& Find);

} // namespace basStringFunctions
