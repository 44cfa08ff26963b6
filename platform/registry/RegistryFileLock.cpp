#include "platform/registry/RegistryFileLock.h"

#include "platform/registry/Registry.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::registry {

namespace {
// A writer holds the lock for one file write; a holder that takes longer is hung, and waiting must end.
constexpr int kLockWaitMs = 10000;
} // namespace

qint32 RegistryErrorFromErrno(int error)
{
    return error == EACCES || error == EPERM || error == EROFS ? ERROR_ACCESS_DENIED : ERROR_REGISTRY_IO_FAILED;
}

RegistryFileLock::RegistryFileLock(const QString& lockPath)
{
    m_fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        m_error = RegistryErrorFromErrno(errno);
        return;
    }
    const QDeadlineTimer deadline(kLockWaitMs);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = RegistryErrorFromErrno(errno);
            return;
        }
        if (deadline.hasExpired()) {
            m_error = ERROR_REGISTRY_IO_FAILED;
            return;
        }
        QThread::msleep(2);
    }
    m_error = ERROR_SUCCESS;
}

RegistryFileLock::~RegistryFileLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

} // namespace platform::registry
