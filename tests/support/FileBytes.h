#pragma once
// Whole files as bytes, for tests that compare what a run left on disk.

#include <QByteArray>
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

} // namespace testing_support
