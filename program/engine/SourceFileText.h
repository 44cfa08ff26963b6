#pragma once
// Reading a whole source or cover-sheet file as text: a byte-order mark is honoured (UTF-8, UTF-16), text
// whose code units are NUL-interleaved is UTF-16 in that byte order, valid UTF-8 is taken as such, anything
// else as Windows-1252. A NUL that remains becomes the replacement character U+FFFD.

#include <QByteArray>
#include <QString>

// The file's text; raises platform::VbError (53 file not found, 75 path/file access error) when it
// cannot be opened or read, and then sets whyNot, when given, to the reason in the system's words ("No
// such file or directory", "Permission denied", "Is a directory" ...).
QString ReadSourceFileText(const QString& path, QString* whyNot = nullptr);

// The text of bytes by the rules above.
QString DecodeSourceBytes(const QByteArray& bytes);
