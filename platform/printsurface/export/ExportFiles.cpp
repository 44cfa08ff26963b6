#include "platform/printsurface/export/ExportFiles.h"

#include "platform/files/FileLayer.h"
#include "platform/files/NewFiles.h"
#include "platform/files/StaleFiles.h"
#include "platform/vb/VbError.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::exports {

using files::Files;

namespace {

constexpr qint32 kFileAccessError = 75;   // "Path/File access error"
constexpr qint64 kCopyChunk = 1 << 20;
constexpr qsizetype kBufferSize = 1 << 16;

qint32 ErrorNumberOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return vbErrDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return vbErrPermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return vbErrPathNotFound;
    default:
        return kFileAccessError;
    }
}

QString SystemReason(int systemError)
{
    return QString::fromLocal8Bit(std::strerror(systemError));
}

[[noreturn]] void CannotRemove(const QString& file, int systemError)
{
    throw VbError(ErrorNumberOf(systemError), QStringLiteral("PrintSurface"),
                  QStringLiteral("Cannot remove the old page '%1': %2").arg(file, SystemReason(systemError)));
}

// Where a target is replaced: through a symbolic link, the file it points to.
QString FinalPath(const QString& target)
{
    const QFileInfo info(target);
    if (!info.isSymLink())
        return target;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Where a page's number goes into a path: before the extension of its name.
qsizetype PageNumberPlace(const QString& path)
{
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > nameStart ? dot : path.size();
}

// The names of the page files of a paged target, as PageFileName gives them.
class PageFileNames {
public:
    explicit PageFileNames(const QString& targetName)
    {
        const qsizetype split = PageNumberPlace(targetName);
        m_head = QFile::encodeName(targetName.left(split));
        m_tail = QFile::encodeName(targetName.mid(split));
    }

    bool Holds(QByteArrayView name) const
    {
        if (name.size() <= m_head.size() + m_tail.size() || !name.startsWith(m_head) || !name.endsWith(m_tail))
            return false;
        const QByteArrayView number = name.sliced(m_head.size(), name.size() - m_head.size() - m_tail.size());
        // As QString::number writes a page number: digits alone, no leading zero, within an int.
        const bool digitsOnly = std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
        bool isInt = false;
        return digitsOnly && number.front() != '0' && number.toInt(&isInt) > 0 && isInt;
    }

private:
    QByteArray m_head;   // the target's name up to its extension
    QByteArray m_tail;   // the extension
};

} // namespace

QString LocalPath(const QString& target)
{
    QString path = target;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString PageFileName(const QString& target, int page)
{
    const QString path = LocalPath(target);
    const qsizetype split = PageNumberPlace(path);
    return path.left(split) + QString::number(page) + path.mid(split);
}

void CannotWrite(const QString& file, const QString& reason)
{
    throw VbError(kFileAccessError, QStringLiteral("PrintSurface"),
                  QStringLiteral("Cannot write the file '%1': %2").arg(file, reason));
}

void CannotWrite(const QString& file, int systemError)
{
    throw VbError(ErrorNumberOf(systemError), QStringLiteral("PrintSurface"),
                  QStringLiteral("Cannot write the file '%1': %2").arg(file, SystemReason(systemError)));
}

// ---- SideFile ----

SideFile::SideFile(const QString& target)
    : m_target(LocalPath(target)), m_final(QFile::encodeName(FinalPath(m_target)))
{
    // What writing in place would refuse is refused before anything is written.
    struct stat old {};
    const bool exists = ::stat(m_final.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        CannotWrite(m_target, EISDIR);
    // A device or pipe is not replaced by a file.
    if (exists && !S_ISREG(old.st_mode))
        CannotWrite(m_target, QStringLiteral("it is not a regular file"));
    if (exists && ::access(m_final.constData(), W_OK) != 0)
        CannotWrite(m_target, errno);
    // Beside the target as "<target>.XXXXXX".
    m_path = files::NewName(m_final + '.', [this](const char* name) {
        m_fd = Files().Open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return m_fd < 0 ? -1 : 0;
    });
    if (m_path.isEmpty())
        CannotWrite(m_target, errno);
    if (exists)
        ::fchmod(m_fd, old.st_mode & 07777);   // the replacement keeps the old file's permissions
    m_buffer.reserve(kBufferSize);
}

SideFile::~SideFile()
{
    CloseQuietly();
    if (!m_inPlace)
        Files().Remove(m_path.constData());
}

QString SideFile::FileName() const
{
    return QFile::decodeName(m_path);
}

void SideFile::CloseQuietly() noexcept
{
    if (m_fd >= 0)
        Files().Close(m_fd);
    m_fd = -1;
}

void SideFile::Append(QByteArrayView bytes)
{
    if (m_buffer.size() + bytes.size() > kBufferSize)
        Flush();
    if (bytes.size() >= kBufferSize)
        WriteOut(bytes);
    else
        m_buffer.append(bytes.data(), bytes.size());
    m_size += bytes.size();
}

void SideFile::Flush()
{
    WriteOut(m_buffer);
    m_buffer.resize(0);
}

void SideFile::WriteOut(QByteArrayView bytes)
{
    if (const int error = files::WriteAll(m_fd, bytes))
        CannotWrite(m_target, error);
}

QByteArray SideFile::Read(qint64 offset, qint64 size)
{
    Flush();
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const ssize_t read = Files().ReadAt(m_fd, bytes.data() + done, size_t(size - done), off_t(offset + done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            CannotWrite(m_target, read < 0 ? errno : EIO);
        done += read;
    }
    return bytes;
}

void SideFile::Complete(Sync sync)
{
    Flush();
    m_buffer = QByteArray();   // a paged export holds all its pages until they go in place
    if (sync == Sync::Itself && Files().Sync(m_fd) != 0) {
        const int error = errno;
        CloseQuietly();
        CannotWrite(m_target, error);
    }
    const int closed = Files().Close(m_fd);
    m_fd = -1;
    if (closed != 0)
        CannotWrite(m_target, errno);
}

void SideFile::SyncFileSystem() const
{
    const int fd = Files().Open(m_path.constData(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
        CannotWrite(m_target, errno);
    const int synced = Files().SyncFileSystem(fd);
    const int error = errno;
    Files().Close(fd);
    if (synced != 0)
        CannotWrite(m_target, error);
}

void SideFile::PutInPlace()
{
    if (Files().Rename(m_path.constData(), m_final.constData()) != 0)
        CannotWrite(m_target, errno);
    m_inPlace = true;
}

// ---- sets of files ----

namespace {

// How to undo the replacement of one file of a set.
struct Replacement {
    QByteArray Final;
    QByteArray OldCopy;      // a second name of the old file; empty when there was none or none could be made
    bool HadOld = false;

    void Undo() const noexcept
    {
        if (!OldCopy.isEmpty())
            Files().Rename(OldCopy.constData(), Final.constData());
        else if (!HadOld)
            Files().Remove(Final.constData());
    }
    void Keep() const noexcept
    {
        if (!OldCopy.isEmpty())
            Files().Remove(OldCopy.constData());
    }
};

// A second name for the file that is about to be replaced, so that it can be put back. A file system
// without links replaces the file without a way back.
Replacement KeepOld(const QByteArray& path)
{
    Replacement replacement{path, {}, false};
    struct stat old {};
    replacement.HadOld = ::lstat(path.constData(), &old) == 0;
    if (replacement.HadOld)
        replacement.OldCopy =
            files::NewName(path + '.', [&](const char* name) { return Files().Link(path.constData(), name); });
    return replacement;
}

} // namespace

void PutInPlace(const SideFiles& files)
{
    // One sync for the whole set: a sync per file costs a flush of the disk each, thousands for a long
    // paged export.
    if (!files.empty())
        files.front()->SyncFileSystem();
    std::vector<Replacement> done;
    done.reserve(files.size());
    for (const auto& file : files) {
        const Replacement replacement = KeepOld(file->m_final);
        try {
            file->PutInPlace();
        } catch (const VbError&) {
            replacement.Keep();
            for (auto undo = done.rbegin(); undo != done.rend(); ++undo)
                undo->Undo();
            throw;
        }
        done.push_back(replacement);
    }
    for (const Replacement& replacement : done)
        replacement.Keep();
}

void RemoveLaterPages(const QString& target, int pageCount)
{
    for (int page = pageCount + 1; page < std::numeric_limits<int>::max(); ++page) {
        const QString name = PageFileName(target, page);
        const QByteArray path = QFile::encodeName(name);
        struct stat entry {};
        // The older set ends at its first missing page; a folder is no page.
        if (::lstat(path.constData(), &entry) != 0 || !(S_ISREG(entry.st_mode) || S_ISLNK(entry.st_mode)))
            return;
        if (Files().Remove(path.constData()) != 0 && errno != ENOENT)
            CannotRemove(name, errno);
    }
}

void RemoveStaleSideFiles(const QString& target, bool paged)
{
    const QFileInfo given(LocalPath(target));
    const QByteArray givenName = QFile::encodeName(given.fileName());
    // Through a symbolic link, side files are made beside the file it points to.
    const QFileInfo replaced(FinalPath(given.filePath()));
    const QByteArray replacedName = QFile::encodeName(replaced.fileName());
    const bool replacedIsBeside = replaced.absolutePath() == given.absolutePath();
    const PageFileNames pages(given.fileName());
    files::RemoveStaleFiles(QFile::encodeName(given.absolutePath()), [&](QByteArrayView name) {
        const QByteArrayView owner = files::SideFileOwner(name, ".");
        return owner == givenName || (replacedIsBeside && owner == replacedName) || (paged && pages.Holds(owner));
    });
    if (!replacedIsBeside) {
        files::RemoveStaleFiles(QFile::encodeName(replaced.absolutePath()), [&](QByteArrayView name) {
            return files::SideFileOwner(name, ".") == replacedName;
        });
    }
}

// ---- ExportSpool ----

std::unique_ptr<SideFile> ExportSpool::Written(const QString& path, std::initializer_list<QByteArrayView> head,
                                               qint64 from, qint64 to, std::initializer_list<QByteArrayView> tail,
                                               SideFile::Sync sync)
{
    auto file = std::make_unique<SideFile>(path);
    for (const QByteArrayView& part : head)
        file->Append(part);
    for (qint64 at = from; at < to; at += kCopyChunk)
        file->Append(m_file.Read(at, std::min(kCopyChunk, to - at)));
    for (const QByteArrayView& part : tail)
        file->Append(part);
    file->Complete(sync);
    return file;
}

} // namespace platform::exports
