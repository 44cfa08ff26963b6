/*
 * Holds one read-only descriptor from constructor to destructor, and asks type, size and contents
 * of it rather than of the path. Sequential reads are positioned reads at an offset kept here, so
 * reads elsewhere in the file cannot disturb them. Failures are thrown as VbError, with the
 * system's wording handed out separately.
 */
#include "program/engine/SourceFile.h"

#include "platform/vb/VbError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint32 kPathFileAccessError = 75;
constexpr int kNotARegularFile = -1;

QString Reason(int error)
{
    return error == kNotARegularFile ? QStringLiteral("Not a regular file") : QString::fromLocal8Bit(std::strerror(error));
}

platform::VbError FileError(qint32 number)
{
    return number == platform::vbErrFileNotFound ? platform::VbError(number)
                                                 : platform::VbError(number, {}, QStringLiteral("Path/File access error"));
}

} // namespace

SourceFile::SourceFile(const QString& path, QString* whyNot)
{
    // A constructor that throws gets no destructor call, so the descriptor is closed here. The
    // error number comes in as an argument, taken before close can change errno.
    const auto fail = [&](int error, qint32 number) {
        if (whyNot)
            *whyNot = Reason(error);
        if (m_fd >= 0)
            ::close(m_fd);
        return FileError(number);
    };
    // Not blocking: opening a pipe would wait for a writer; nor may a terminal become the program's own.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_fd < 0)
        throw fail(errno, errno == ENOENT || errno == ENOTDIR ? platform::vbErrFileNotFound : kPathFileAccessError);
    struct stat status{};
    if (::fstat(m_fd, &status) != 0)
        throw fail(errno, kPathFileAccessError);
    // Pipes and devices are not read: reading one may wait for ever.
    if (S_ISDIR(status.st_mode))
        throw fail(EISDIR, platform::vbErrFileNotFound);
    if (!S_ISREG(status.st_mode))
        throw fail(kNotARegularFile, platform::vbErrFileNotFound);
    m_size = status.st_size;
}

SourceFile::~SourceFile()
{
    ::close(m_fd);
}

qint64 SourceFile::CurrentSize() const
{
    struct stat status{};
    return ::fstat(m_fd, &status) == 0 ? qint64(status.st_size) : -1;
}

qsizetype SourceFile::Read(char* buffer, qsizetype capacity)
{
    const qsizetype read = ReadAt(m_position, buffer, capacity);
    // Not reached when ReadAt throws: the position then stays where it was, even if some bytes had
    // already arrived.
    m_position += read;
    return read;
}

qsizetype SourceFile::ReadAt(qint64 offset, char* buffer, qsizetype capacity)
{
    qsizetype done = 0;
    while (done < capacity) {
        const ssize_t read = ::pread(m_fd, buffer + done, size_t(capacity - done), off_t(offset + done));
        if (read == 0)
            break;
        if (read < 0) {
            if (errno == EINTR)
                continue;
            m_readFailure = Reason(errno);
            throw FileError(kPathFileAccessError);
        }
        // pread may give less than asked: with 100 wanted and 60 given, the next call asks for 40
        // at offset + 60. A short count returned thus means the end of the file.
        done += read;
    }
    return done;
}
