#pragma once
// What the page of a source file that could not be read says, and the message at the end of the run.

#include <QString>

// "Cannot read <path>: <reason>".
QString ReadFailureLine(const QString& path, const QString& reason);
