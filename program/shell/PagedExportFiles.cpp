#include "program/shell/PagedExportFiles.h"

#include "platform/printsurface/export/ExportFiles.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace paged_export_files {

namespace {

void DeleteFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() && !info.isSymLink())
        return;
    QFile file(path);
    if (!file.remove())
        throw platform::VbError(platform::vbErrPermissionDenied, {},
                                QStringLiteral("Permission denied: ") + path + QStringLiteral(" (") + file.errorString() +
                                    QLatin1Char(')'));
}

// The page number a name stands for, or 0 when it is no page file of the target.
int PageNumberOf(const QString& name, const QString& stem, const QString& extension)
{
    if (name.size() <= stem.size() + extension.size() || !name.startsWith(stem) || !name.endsWith(extension))
        return 0;
    const QString digits = name.mid(stem.size(), name.size() - stem.size() - extension.size());
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const int page = digits.toInt(&ok);
    return ok ? page : 0;
}

} // namespace

void DeleteEarlierExport(const QString& target)
{
    const QFileInfo targetFile(platform::exports::LocalPath(target));
    DeleteFile(targetFile.filePath());

    // The page number goes where the first page's name first differs from the target's.
    const QString targetName = targetFile.fileName();
    const QString firstPageName = QFileInfo(platform::exports::PageFileName(target, 1)).fileName();
    qsizetype stemLength = 0;
    while (stemLength < targetName.size() && targetName[stemLength] == firstPageName[stemLength])
        ++stemLength;
    const QString stem = targetName.left(stemLength);
    const QString extension = targetName.mid(stemLength);

    const QDir folder = targetFile.dir();
    // No name filter: the stem may hold wildcard characters.
    for (const QString& name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        const int page = PageNumberOf(name, stem, extension);
        // Only the names the paged export itself gives its pages ("list2.html", not "list02.html").
        if (page > 0 && QFileInfo(platform::exports::PageFileName(target, page)).fileName() == name)
            DeleteFile(folder.filePath(name));
    }
}

} // namespace paged_export_files
