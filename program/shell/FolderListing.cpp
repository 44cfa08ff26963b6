/*
 * Reads folders through the POSIX calls and reports failures as Visual Basic errors. Paths may use
 * either slash; FileSystemPath turns them into what the system accepts before a folder is opened
 * or examined. FolderReader walks one open folder and lets its visitor stop early, and Subfolders,
 * HasSubfolder and Files are built on it. DirListBox and FileListBox hold the sorted names of the
 * last folder read.
 */
#include "program/shell/FolderListing.h"

#include "platform/vb/VbError.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

using platform::VbError;

namespace folders {

namespace {

constexpr qint32 vbErrPathFileAccess = 75;

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// Only the letters of ASCII count as drives, so "C:" is one and "é:" is not.
bool StartsWithDrive(const QString& path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() && path.at(0).unicode() < 128;
}

// A link loop and an overlong name count as path not found, like a missing folder. Errors not
// named here become a general access error.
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
        // Throwing from the constructor means the destructor does not run, so closedir never gets
        // a null pointer.
        if (!m_dir)
            RaiseFolderError(errno);
    }
    ~FolderReader() { closedir(m_dir); }
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // Calls visit(name) for each subfolder until it returns false.
    template <class Visit>
    void ForEachSubfolder(FolderLinks links, Visit visit)
    {
        // Real folders pass in either mode; a link to a folder passes only with
        // FolderLinks::Follow.
        ForEachEntry([links](Kind kind) { return kind == Kind::Folder || (kind == Kind::LinkToFolder && links == FolderLinks::Follow); },
                     visit);
    }
    // Calls visit(name) for each regular file (or link to one) until it returns false.
    template <class Visit>
    void ForEachFile(Visit visit)
    {
        ForEachEntry([](Kind kind) { return kind == Kind::File; }, visit);
    }

private:
    enum class Kind { Folder, LinkToFolder, File, Other };

    template <class Wanted, class Visit>
    void ForEachEntry(Wanted wanted, Visit visit)
    {
        while (const dirent* entry = readdir(m_dir)) {
            const QByteArray name(entry->d_name);
            // The two dot entries are ruled out first, since following ".." would lead back up the
            // tree.
            if (name == "." || name == ".." || !wanted(KindOf(*entry)))
                continue;
            if (!visit(QFile::decodeName(name)))
                return;
        }
    }

    // What the entry leads to; a link loop or a dangling link leads nowhere.
    Kind KindOf(const dirent& entry) const
    {
        // The type in the directory entry saves a stat call per file. Only links, and entries
        // whose file system reports no type, need the calls below.
        if (entry.d_type == DT_DIR)
            return Kind::Folder;
        if (entry.d_type == DT_REG)
            return Kind::File;
        if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
            return Kind::Other;
        struct stat own {};
        // Looks up the name relative to the open folder and describes the entry itself, not what a
        // link points to.
        if (fstatat(dirfd(m_dir), entry.d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
            return Kind::Other;
        // For anything but a link the entry is its own target, so the second lookup is made for
        // links only.
        struct stat target = own;
        if (S_ISLNK(own.st_mode) && fstatat(dirfd(m_dir), entry.d_name, &target, 0) != 0)
            return Kind::Other;
        if (S_ISDIR(target.st_mode))
            return S_ISLNK(own.st_mode) ? Kind::LinkToFolder : Kind::Folder;
        return S_ISREG(target.st_mode) ? Kind::File : Kind::Other;
    }

    DIR* m_dir;
};

// Ignoring case, as the user reads them; names that differ only in case in a fixed order.
void SortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        // Names equal but for case are ordered by character code: "README" comes before "Readme",
        // as E is 69 and e is 101.
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace

// Gives "/home/me" for "\home\me". An empty path or one such as "C:\Temp" gives an empty result,
// which callers must treat as a folder that does not exist.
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
    // Searches from the end, so in a path with both kinds the last one used wins; a path with none
    // gets "/".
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

QStringList Subfolders(const QString& path, FolderLinks links)
{
    QStringList names;
    // The reader is a temporary and closes the folder at the end of this statement, also when an
    // exception passes through.
    FolderReader(path).ForEachSubfolder(links, [&](const QString& name) {
        names.append(name);
        return true;
    });
    SortNames(names);
    return names;
}

bool HasSubfolder(const QString& path)
{
    bool found = false;
    FolderReader(path).ForEachSubfolder(FolderLinks::Follow, [&](const QString&) {
        found = true;
        // Returning false ends the reading at the first hit, so a large folder need not be read to
        // its end.
        return false;
    });
    return found;
}

// The pattern is a list split at semicolons: "*.cpp; *.h" accepts names that match either part, in
// any case. An empty pattern accepts no file, yet the folder is still opened and an unreadable one
// still raises its error.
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

std::optional<FolderIdentity> IdentityOf(const QString& path)
{
    struct stat info {};
    const QString native = FileSystemPath(path);
    // stat follows links, so a link and the folder it leads to have the same device and inode
    // numbers, which is how they are recognised as one.
    if (native.isEmpty() || stat(QFile::encodeName(native).constData(), &info) != 0)
        return std::nullopt;
    return FolderIdentity(quint64(info.st_dev), quint64(info.st_ino));
}

bool IsLink(const QString& path)
{
    struct stat info {};
    QString native = FileSystemPath(path);
    // A final separator would make the system look through the link.
    while (native.size() > 1 && native.endsWith(QLatin1Char('/')))
        native.chop(1);
    return !native.isEmpty() && lstat(QFile::encodeName(native).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Returns false when the folder was entered before, under whatever path. A folder without an
// identity is let through each time and not remembered.
bool VisitedFolders::Enter(const QString& path)
{
    const std::optional<FolderIdentity> identity = IdentityOf(path);
    if (!identity)
        return true;
    if (m_entered.contains(*identity))
        return false;
    m_entered.insert(*identity);
    return true;
}

} // namespace folders

DirListBox::DirListBox(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dirListBox"));
}

void DirListBox::SetPath(const QString& path)
{
    // The names are read before either member changes, so an error leaves the previous folder and
    // its list in place together.
    m_names = folders::Subfolders(path);
    m_path = path;
}

QString DirListBox::List(qint32 index) const
{
    // Gives the full path, adding a separator of the kind the folder's path already uses: "/srv"
    // and "data" give "/srv/data".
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

// Unlike SetPath, a folder that can no longer be read raises no error here: the list becomes empty
// and the path is kept, so a later Refresh can fill it again. Before the first SetPath there is
// nothing to read, so SetPattern may be called first.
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
