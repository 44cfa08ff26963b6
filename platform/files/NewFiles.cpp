/*
 * Tries random names until the caller's make accepts one, and writes a whole buffer through the
 * file layer despite short writes.
 */
#include "platform/files/NewFiles.h"

#include "platform/files/FileLayer.h"

#include <QRandomGenerator>

#include <cerrno>

namespace platform::files {

namespace {

constexpr char kRandomCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Names are random, so a clash is rare; this many in a row means something else is wrong.
constexpr int kNameAttempts = 100;

} // namespace

QByteArray NewName(const QByteArray& prefix, const std::function<int(const char* name)>& make)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray name = prefix;
        // The bound is exclusive and sizeof counts the closing zero, so the index runs from 0 to
        // 61.
        for (qsizetype i = 0; i < kRandomPartLength; ++i)
            name += kRandomCharacters[QRandomGenerator::global()->bounded(int(sizeof kRandomCharacters - 1))];
        if (make(name.constData()) == 0)
            return name;
        // Only a name clash is worth another try; other errors end the search at once.
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

int WriteAll(int fd, QByteArrayView bytes)
{
    const char* data = bytes.data();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t written = Files().Write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so it is reported as ENOSPC instead of looping
        // forever.
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

} // namespace platform::files
