#pragma once
// What the page of a source file that could not be read says, and the messages at the end of the run.

#include <QString>

// "Cannot read <path>: <reason>".
QString ReadFailureLine(const QString& path, const QString& reason);
// What the run says of a file that changed while it was read.
QString ChangedWhileReadLine(const QString& path);
