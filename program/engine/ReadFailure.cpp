/*
 * Puts a file path, exactly as given, into the fixed wording of two messages about troubled
 * reading.
 */
#include "program/engine/ReadFailure.h"

QString ReadFailureLine(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + reason;
}

QString ChangedWhileReadLine(const QString& path)
{
    return QStringLiteral("The file '") + path + QStringLiteral("' changed while it was printed; its pages may be incomplete.");
}
