#include "program/shell/FolderListing.h"

#include "platform/vb/VbError.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

using platform::VbError;

namespace folders {

namespace {

constexpr qint32 vbErrPathFileAccess = 75;

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

bool StartsWithDrive(const QString& path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() && path.at(0).unicode() < 128;
}

[[noreturn]] void RaiseFolderError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        throw VbError(platform::vbErrPathNotFound);
    case EACCES:
    case EPERM:
        throw VbError(platform::vbErrPermissionDenied);
    default:
        throw VbError(vbErrPathFileAccess, {}, QStringLiteral("Path/File access error"));
    }
}

// A drive names nothing here, so a folder on one is not found.
QByteArray OpenablePath(const QString& path)
{
    const QString native = FileSystemPath(path);
    if (native.isEmpty())
        RaiseFolderError(ENOENT);
    return QFile::encodeName(native);
}

// One open folder, read entry by entry, so that a search for one subfolder ends at the first.
class FolderReader {
public:
    explicit FolderReader(const QString& path) : m_dir(opendir(OpenablePath(path).constData()))
    {
        if (!m_dir)
            RaiseFolderError(errno);
    }
    ~FolderReader() { closedir(m_dir); }
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // Calls visit(name) for each subfolder until it returns false.
    template <class Visit>
    void ForEachSubfolder(Visit visit)
    {
        ForEachEntry(true, visit);
    }
    // Calls visit(name) for each entry that is no folder until it returns false.
    template <class Visit>
    void ForEachFile(Visit visit)
    {
        ForEachEntry(false, visit);
    }

private:
    template <class Visit>
    void ForEachEntry(bool folders, Visit visit)
    {
        while (const dirent* entry = readdir(m_dir)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == ".." || IsFolder(*entry) != folders)
                continue;
            if (!visit(QFile::decodeName(name)))
                return;
        }
    }

    // Links count as folders when they lead to one; a link loop leads nowhere.
    bool IsFolder(const dirent& entry) const
    {
        if (entry.d_type == DT_DIR)
            return true;
        if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
            return false;
        struct stat info {};
        return fstatat(dirfd(m_dir), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
    }

    DIR* m_dir;
};

// Ignoring case, as the user reads them; names that differ only in case in a fixed order.
void SortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace

QString FileSystemPath(const QString& path)
{
    if (path.isEmpty() || StartsWithDrive(path))
        return {};
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return native;
}

QChar SeparatorOf(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (IsSeparator(path.at(i)))
            return path.at(i);
    }
    return QLatin1Char('/');
}

bool EndsWithSeparator(const QString& path)
{
    return !path.isEmpty() && IsSeparator(path.back());
}

QStringList Subfolders(const QString& path)
{
    QStringList names;
    FolderReader(path).ForEachSubfolder([&](const QString& name) {
        names.append(name);
        return true;
    });
    SortNames(names);
    return names;
}

bool HasSubfolder(const QString& path)
{
    bool found = false;
    FolderReader(path).ForEachSubfolder([&](const QString&) {
        found = true;
        return false;
    });
    return found;
}

QStringList Files(const QString& path, const QString& pattern)
{
    QList<QRegularExpression> wildcards;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        // "*.*" is every name, also one without a dot.
        const QString glob = trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed;
        wildcards << QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob),
                                        QRegularExpression::CaseInsensitiveOption);
    }
    QStringList names;
    FolderReader(path).ForEachFile([&](const QString& name) {
        if (std::any_of(wildcards.cbegin(), wildcards.cend(), [&](const QRegularExpression& w) { return w.match(name).hasMatch(); }))
            names.append(name);
        return true;
    });
    SortNames(names);
    return names;
}

} // namespace folders

DirListBox::DirListBox(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dirListBox"));
}

void DirListBox::SetPath(const QString& path)
{
    m_names = folders::Subfolders(path);
    m_path = path;
}

QString DirListBox::List(qint32 index) const
{
    return folders::EndsWithSeparator(m_path) ? m_path + m_names.at(index) : m_path + folders::SeparatorOf(m_path) + m_names.at(index);
}

FileListBox::FileListBox(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("fileListBox"));
}

void FileListBox::SetPath(const QString& path)
{
    m_names = folders::Files(path, m_pattern);
    m_path = path;
}

void FileListBox::SetPattern(const QString& pattern)
{
    m_pattern = pattern;
    Refresh();
}

void FileListBox::Refresh()
{
    if (m_path.isEmpty())
        return;
    try {
        m_names = folders::Files(m_path, m_pattern);
    } catch (const VbError&) {
        m_names.clear();
    }
}
