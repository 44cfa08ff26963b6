#pragma once
// Plain text placed inside rich text: the characters RTF reserves are escaped, and characters beyond
// ASCII become \uN? escapes, so outside text (file names, environment values) cannot break the markup.

#include <QString>

namespace rtftext {

QString Escape(const QString& text);

} // namespace rtftext
