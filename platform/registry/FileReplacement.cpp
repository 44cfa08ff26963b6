#include "platform/registry/FileReplacement.h"

#include "platform/files/FileLayer.h"
#include "platform/files/NewFiles.h"
#include "platform/files/StaleFiles.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryFileLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

namespace platform::registry {

using files::Files;

namespace {

constexpr char kTemporaryInfix[] = ".tmp-";
// Large contents go out in several writes, as a full disk may refuse any one of them.
constexpr qsizetype kWriteChunk = 64 * 1024;
constexpr int kMaxLinkDepth = 40;

QString FollowLinks(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < kMaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    // A loop of links is replaced as a file.
    return info.isSymLink() ? path : info.filePath();
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            Files().Close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    // The close's own outcome: where data is written late (network file systems), the close reports it.
    bool close() { return Files().Close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

} // namespace

FileReplacement::FileReplacement(const QString& path) : m_target(FollowLinks(path)) {}

FileReplacement::~FileReplacement()
{
    if (!m_temporary.isEmpty())
        Files().Remove(m_temporary.constData());
}

int FileReplacement::createTemporary()
{
    int fd = -1;
    m_temporary = files::NewName(QFile::encodeName(m_target) + kTemporaryInfix, [&fd](const char* name) {
        fd = Files().Open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd < 0 ? -1 : 0;
    });
    return fd;
}

qint32 FileReplacement::write(const QByteArray& contents)
{
    if (!m_temporary.isEmpty())
        return ERROR_INVALID_PARAMETER;
    Descriptor file(createTemporary());
    if (file.get() < 0)
        return RegistryErrorFromErrno(errno);
    // The replacement keeps the file's permissions; a new file gets the process's usual ones.
    struct stat existing;
    if (::stat(QFile::encodeName(m_target).constData(), &existing) == 0)
        ::fchmod(file.get(), existing.st_mode & 07777);
    const QByteArrayView bytes(contents);
    for (qsizetype done = 0; done < bytes.size(); done += kWriteChunk) {
        if (const int error = files::WriteAll(file.get(), bytes.sliced(done, qMin(kWriteChunk, bytes.size() - done))))
            return RegistryErrorFromErrno(error);
    }
    if (Files().SyncData(file.get()) != 0 || !file.close())
        return RegistryErrorFromErrno(errno);
    return ERROR_SUCCESS;
}

qint32 FileReplacement::commit()
{
    if (m_temporary.isEmpty())
        return ERROR_INVALID_PARAMETER;
    if (Files().Rename(m_temporary.constData(), QFile::encodeName(m_target).constData()) != 0)
        return RegistryErrorFromErrno(errno);
    m_temporary.clear();
    return ERROR_SUCCESS;
}

void RemoveStaleTemporaries(const QString& path)
{
    const QFileInfo target(FollowLinks(path));
    const QByteArray fileName = QFile::encodeName(target.fileName());
    files::RemoveStaleFiles(QFile::encodeName(target.absolutePath()), [&fileName](QByteArrayView name) {
        return files::SideFileOwner(name, kTemporaryInfix) == fileName;
    });
}

} // namespace platform::registry
