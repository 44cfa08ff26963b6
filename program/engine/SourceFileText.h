#pragma once
// Reading a whole source or cover-sheet file as text, by the rules of SourceEncoding.h. Output runs read
// source files a line at a time instead (SourceLines.h), by the same rules.

#include <QByteArray>
#include <QString>

// The file's text; raises platform::VbError (53 file not found, 75 path/file access error) when it
// cannot be opened or read, and then sets whyNot, when given, to the reason in the system's words ("No
// such file or directory", "Permission denied", "Is a directory" ...).
QString ReadSourceFileText(const QString& path, QString* whyNot = nullptr);

// The text of bytes.
QString DecodeSourceBytes(const QByteArray& bytes);
