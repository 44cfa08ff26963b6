/*
 * Prepares file dialog requests and start folders from Windows-style flags and paths, and extracts
 * the chosen file's name.
 */
#include "CommonDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace CommonDialogs {

platform::FileDialogRequest RequestFromFlags(qint32 flags, bool save)
{
    platform::FileDialogRequest request;
    request.Save = save;
    request.FileMustExist = flags & OFN_FILEMUSTEXIST;
    request.PathMustExist = flags & OFN_PATHMUSTEXIST;
    request.OverwritePrompt = flags & OFN_OVERWRITEPROMPT;
    request.HideReadOnly = flags & OFN_HIDEREADONLY;
    return request;
}

QString StartFolder(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return QString();
    // A path such as "C:\Work" skips the folder test and falls through to the home folder.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (!drive.match(folder).hasMatch()) {
        const QFileInfo info(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (info.isDir())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return QDir::homePath();
}

QString FileTitleOf(const QString& path)
{
    // With no separator both searches give -1, so mid(0) keeps the whole text; "a\b/c.txt" gives 3
    // and so "c.txt".
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

} // namespace CommonDialogs
