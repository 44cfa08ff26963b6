#pragma once
// Why a source file could not be read, in the system's words, for the page that stands in its place
// and the message at the end of the run.

#include <QString>

// The reason the file cannot be read now ("No such file or directory", "Permission denied", ...).
QString ReadFailureReason(const QString& path);

// "Cannot read <path>: <reason>".
QString ReadFailureLine(const QString& path, const QString& reason);
