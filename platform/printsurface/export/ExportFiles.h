#pragma once
// Where exports go and how they get there. Every file an export writes is made beside its target under a
// name of its own and renamed over the target once it is whole, so that the target is the old file or the
// new one, whole, whatever happens. A failure names the file and the system's reason, and leaves none of
// the export's own files behind.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <memory>
#include <vector>

namespace platform::exports {

// The target with both "/" and "\" taken as folder separators.
QString LocalPath(const QString& target);

// The file of page n of a paged export: the target without its extension, n, the extension
// ("out/list.html", 2 -> "out/list2.html"). The extension starts at the name's last dot when
// that is not its first character.
QString PageFileName(const QString& target, int page);

// Raises the VbError of a file that cannot be written: "Cannot write the file '<file>': <reason>".
[[noreturn]] void CannotWrite(const QString& file, const QString& reason);
// The same for a system error code (errno): the reason is the system's own text ("No space left on device")
// and the error number the platform's for it (disk full, permission denied, path not found...).
[[noreturn]] void CannotWrite(const QString& file, int systemError);

// A new file beside its target, "<target>.XXXXXX", written through a buffer. Unless it was put in place,
// it is closed and removed when it goes. Every failure raises naming the target.
class SideFile {
public:
    // A target that is a symbolic link is replaced where the link points, as writing through it would.
    explicit SideFile(const QString& target);
    ~SideFile();
    SideFile(const SideFile&) = delete;
    SideFile& operator=(const SideFile&) = delete;

    const QString& Target() const { return m_target; }
    // The side file's own name.
    QString FileName() const;
    qint64 Size() const { return m_size; }

    void Append(QByteArrayView bytes);
    // Bytes appended before, from offset on.
    QByteArray Read(qint64 offset, qint64 size);
    // Whole and closed, and unless a set syncs it with the others, on the disk.
    enum class Sync { Itself, WithItsSet };
    void Complete(Sync sync = Sync::Itself);
    // Puts everything written to this file's file system on the disk (for a set, once for all).
    void SyncFileSystem() const;
    // Renames the completed file over its target; from then on it is the target.
    void PutInPlace();

private:
    friend void PutInPlace(const std::vector<std::unique_ptr<SideFile>>& files);

    void Flush();
    void WriteOut(QByteArrayView bytes);
    void CloseQuietly() noexcept;

    QString m_target;        // as given, for messages
    QByteArray m_final;      // the file replaced at the end, encoded
    QByteArray m_path;       // this file's own name, encoded
    int m_fd = -1;
    QByteArray m_buffer;
    qint64 m_size = 0;
    bool m_inPlace = false;
};

using SideFiles = std::vector<std::unique_ptr<SideFile>>;

// Puts files completed with their set on the disk, and then in place one after another. When one cannot be,
// those put before it get their old contents back (or go, when there was no old file), so that the old set
// stays whole; then raises.
void PutInPlace(const SideFiles& files);

// Removes the pages of an older, longer paged export to target: the page files after pageCount, as long as
// they follow one another as a paged export numbers them, and no other file. Raises naming a page that
// cannot be removed.
void RemoveLaterPages(const QString& target, int pageCount);

// Removes what killed exports to target left beside it: side files of the target (and, for a paged export,
// of its page files: the new pages and the kept old ones of an interrupted set) that are more than a minute
// old. Called once as an export starts, before it makes side files of its own.
void RemoveStaleSideFiles(const QString& target, bool paged);

// The body of an export, appended page by page to a side file of the target, so that no export holds its
// output in memory. At the end the target is written from it, with what only the end knows (a style sheet,
// font and colour tables) in front.
class ExportSpool {
public:
    explicit ExportSpool(const QString& target) : m_file(target) {}

    void Append(QByteArrayView bytes) { m_file.Append(bytes); }
    qint64 Size() const { return m_file.Size(); }

    // A completed side file of path: the head parts, the spooled bytes [from, to) and the tail parts.
    std::unique_ptr<SideFile> Written(const QString& path, std::initializer_list<QByteArrayView> head, qint64 from,
                                      qint64 to, std::initializer_list<QByteArrayView> tail,
                                      SideFile::Sync sync = SideFile::Sync::Itself);
    // Replaces path by the head parts, everything spooled and the tail parts.
    void WriteFile(const QString& path, std::initializer_list<QByteArrayView> head,
                   std::initializer_list<QByteArrayView> tail)
    {
        Written(path, head, 0, Size(), tail)->PutInPlace();
    }

private:
    SideFile m_file;
};

} // namespace platform::exports
