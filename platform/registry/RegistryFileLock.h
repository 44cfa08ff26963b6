#pragma once
// An exclusive lock on "<file>.lock" between the processes that write one root file. The kernel drops it
// when its holder dies, so a crashed writer never blocks the others.

#include <QString>

namespace platform::registry {

class RegistryFileLock {
public:
    explicit RegistryFileLock(const QString& lockPath);
    ~RegistryFileLock();
    RegistryFileLock(const RegistryFileLock&) = delete;
    RegistryFileLock& operator=(const RegistryFileLock&) = delete;

    // ERROR_SUCCESS once held; ERROR_ACCESS_DENIED or ERROR_REGISTRY_IO_FAILED when it could not be taken.
    qint32 error() const { return m_error; }

private:
    int m_fd = -1;
    qint32 m_error;
};

// The platform's error number for a failed file operation's errno.
qint32 RegistryErrorFromErrno(int error);

} // namespace platform::registry
