#include "program/engine/ReadFailure.h"

#include <QFile>
#include <QFileInfo>

QString ReadFailureReason(const QString& path)
{
    // Pipes and devices are not opened: reading one may wait for ever.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return info.isDir() ? QStringLiteral("Is a directory") : QStringLiteral("Not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return QStringLiteral("The file could not be read");
}

QString ReadFailureLine(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + reason;
}
