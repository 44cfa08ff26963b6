#pragma once
// Reading folders for the folder tree: "/" and "\" both separate folders, a letter and a colon at the
// start name a drive (none exists here). An unreadable folder raises a VbError with the reason.

#include <QObject>
#include <QSet>
#include <QStringList>
#include <optional>

namespace folders {

// Whether a listing of subfolders takes links that lead to folders.
enum class FolderLinks { Follow, Skip };

// The path as the file system takes it ("\" made "/"); empty for an empty path or one on a drive.
QString FileSystemPath(const QString& path);
// The separator a path already uses (its last one); "/" when it has none.
QChar SeparatorOf(const QString& path);
bool EndsWithSeparator(const QString& path);
// The subfolder names of a folder (hidden ones too; links to folders unless told to skip them), sorted
// without regard to case.
QStringList Subfolders(const QString& path, FolderLinks links = FolderLinks::Follow);
// Whether the folder has at least one subfolder; stops at the first.
bool HasSubfolder(const QString& path);
// The names of the regular files and links to them (hidden ones too) matching any of the
// semicolon-separated wildcard patterns, without regard to case, sorted without regard to case. Pipes,
// sockets and devices are no files to print: reading one may never end.
QStringList Files(const QString& path, const QString& pattern);

// A folder known by device and inode, whatever path leads there.
using FolderIdentity = QPair<quint64, quint64>;
// The identity of what the path leads to (through links); nothing when it cannot be looked at.
std::optional<FolderIdentity> IdentityOf(const QString& path);
// Whether the path itself is a link (to a folder or anything else).
bool IsLink(const QString& path);

// The folders a recursive search has entered.
class VisitedFolders {
public:
    // False when the folder was entered before; a folder that cannot be looked at counts as new.
    bool Enter(const QString& path);

private:
    QSet<FolderIdentity> m_entered;
};

} // namespace folders

// The subfolders of one folder, as full paths built on the folder's path as given.
class DirListBox : public QObject {
    Q_OBJECT
public:
    explicit DirListBox(QObject* parent = nullptr);
    // Lists the folder; when it cannot be read, raises and keeps the earlier listing.
    void SetPath(const QString& path);
    QString Path() const { return m_path; }
    qint32 ListCount() const { return qint32(m_names.size()); }
    // The path, a separator unless the path ends in one, and the subfolder's name.
    QString List(qint32 index) const;

private:
    QString m_path;
    QStringList m_names;
};

// The files of one folder (hidden ones too, no folders, pipes or devices) that match the pattern: one or more wildcard
// patterns separated by semicolons, compared without regard to case; "*.*" matches every name.
class FileListBox : public QObject {
    Q_OBJECT
public:
    explicit FileListBox(QObject* parent = nullptr);
    // Raises when the folder cannot be read, keeping the earlier path and listing.
    void SetPath(const QString& path);
    QString Path() const { return m_path; }
    void SetPattern(const QString& pattern);
    QString Pattern() const { return m_pattern; }
    qint32 ListCount() const { return qint32(m_names.size()); }
    QString List(qint32 index) const { return m_names.at(index); }

private:
    void Refresh();

    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    QStringList m_names;
};
