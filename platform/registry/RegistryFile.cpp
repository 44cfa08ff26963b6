#include "platform/registry/RegistryFile.h"

#include "platform/registry/RegFileFormat.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryFileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::registry {

namespace {

FileStamp StampOf(const struct stat& info)
{
    return {true,
            quint64(info.st_dev),
            quint64(info.st_ino),
            quint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

FileStamp StampOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? StampOf(info) : FileStamp{};
}

bool MayWrite(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

qint32 ErrorOf(const QFileDevice& file)
{
    return file.error() == QFileDevice::PermissionsError ? ERROR_ACCESS_DENIED : ERROR_REGISTRY_IO_FAILED;
}

} // namespace

RegistryFile::RegistryFile(QString rootName, QString filePath, bool readOnly)
    : m_rootName(std::move(rootName)), m_filePath(std::move(filePath)), m_readOnly(readOnly)
{
}

const RegistryKey& RegistryFile::tree()
{
    refresh();
    return m_tree;
}

bool RegistryFile::writable() const
{
    if (m_readOnly)
        return false;
    if (QFileInfo::exists(m_filePath) && !MayWrite(m_filePath))
        return false;
    // The file is replaced through its folder, which is made when missing.
    QFileInfo folder(QFileInfo(m_filePath).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    return MayWrite(folder.absoluteFilePath());
}

qint32 RegistryFile::apply(const RegistryMutation& change, bool deferWrite)
{
    if (!writable())
        return ERROR_ACCESS_DENIED;
    refresh();
    if (const qint32 error = ApplyMutation(m_tree, change))
        return error;
    m_pending.append(change);
    return deferWrite ? ERROR_SUCCESS : flush();
}

qint32 RegistryFile::flush()
{
    if (m_pending.isEmpty())
        return ERROR_SUCCESS;
    const qint32 result = writeLocked();
    m_pending.clear();
    if (result != ERROR_SUCCESS)
        m_loaded = false;
    return result;
}

void RegistryFile::refresh()
{
    const FileStamp now = StampOf(m_filePath);
    if (!m_loaded || now != m_stamp)
        load(now);
}

void RegistryFile::load(const FileStamp& stamp)
{
    RegistryKey fromFile;
    m_stamp = stamp;
    m_damaged = false;
    QFile file(m_filePath);
    if (file.open(QIODevice::ReadOnly)) {
        struct stat info;
        if (::fstat(file.handle(), &info) == 0)
            m_stamp = StampOf(info); // the file actually read, should it have been replaced meanwhile
        const QByteArray text = file.readAll();
        m_damaged = file.error() != QFileDevice::NoError || !ReadRegText(text, m_rootName, &fromFile);
    } else {
        m_damaged = stamp.exists;
    }
    m_tree = std::move(fromFile);
    m_fileText = WriteRegText(m_rootName, m_tree);
    m_loaded = true;
    for (const RegistryMutation& change : std::as_const(m_pending))
        ApplyMutation(m_tree, change);
}

qint32 RegistryFile::writeLocked()
{
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return ERROR_ACCESS_DENIED;
    const RegistryFileLock lock(m_filePath + QStringLiteral(".lock"));
    if (lock.error() != ERROR_SUCCESS)
        return lock.error();
    refresh(); // another process may have written since this one last looked
    const QByteArray text = WriteRegText(m_rootName, m_tree);
    if (text == m_fileText)
        return ERROR_SUCCESS;

    QSaveFile out(m_filePath);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush())
        return ErrorOf(out);
    if (m_damaged && m_stamp.exists) {
        const QByteArray damaged = QFile::encodeName(m_filePath);
        if (std::rename(damaged.constData(), (damaged + ".bak").constData()) != 0)
            return RegistryErrorFromErrno(errno);
    }
    if (!out.commit())
        return ErrorOf(out);
    m_stamp = StampOf(m_filePath);
    m_fileText = text;
    m_damaged = false;
    return ERROR_SUCCESS;
}

} // namespace platform::registry
