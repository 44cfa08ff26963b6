#pragma once
// Whole files as bytes, for tests that compare what a run left on disk, and files made old, as a writer
// killed long ago leaves them.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

namespace testing_support {

// The file's bytes; whenMissing when it cannot be read.
inline QByteArray ReadBytes(const QString& path, const QByteArray& whenMissing = {})
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : whenMissing;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Sets the file's modification time two minutes back: past the minute after which side files count as left
// behind.
inline bool MakeOld(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime);
}

} // namespace testing_support
