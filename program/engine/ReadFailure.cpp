#include "program/engine/ReadFailure.h"

QString ReadFailureLine(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + reason;
}
