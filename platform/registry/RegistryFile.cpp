#include "platform/registry/RegistryFile.h"

#include "platform/files/FileLayer.h"
#include "platform/registry/FileReplacement.h"
#include "platform/registry/RegFileFormat.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryFileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::registry {

namespace {

// File times advance in clock ticks of a few milliseconds: two changes within one tick may leave the same
// time, so a file read that soon after its change is read again on the next look.
constexpr qint64 kTimestampGrainNs = 20'000'000;

qint64 WallClockNs()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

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

// Keeps the file as "<file>.bak" while leaving it in place: a hard link, or a copy where the folder takes
// no links. An older backup gives way.
qint32 KeepAsBackup(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray backup = file + ".bak";
    if (files::Files().Remove(backup.constData()) != 0 && errno != ENOENT)
        return RegistryErrorFromErrno(errno);
    if (files::Files().Link(file.constData(), backup.constData()) == 0 || QFile::copy(path, QFile::decodeName(backup)))
        return ERROR_SUCCESS;
    return ERROR_REGISTRY_IO_FAILED;
}

} // namespace

namespace {
// The store is used from the one UI thread.
quint64 g_changeCount = 0;
QStringList g_backupsKept;
} // namespace

quint64 RegistryFile::ChangeCount()
{
    return g_changeCount;
}

void RegistryFile::NoteChange()
{
    ++g_changeCount;
}

QStringList RegistryFile::TakeBackupsKept()
{
    return std::exchange(g_backupsKept, {});
}

RegistryFile::RegistryFile(QString rootName, QString filePath, bool readOnly)
    : m_rootName(std::move(rootName)), m_filePath(std::move(filePath)), m_readOnly(readOnly)
{
}

const RegistryKey& RegistryFile::tree()
{
    look();
    return m_tree;
}

void RegistryFile::holdView(bool hold)
{
    m_holdView = hold;
    m_lookedWhileHeld = false;
}

void RegistryFile::look()
{
    if (m_holdView && m_lookedWhileHeld)
        return;
    m_lookedWhileHeld = m_holdView;
    refresh();
}

bool RegistryFile::writable()
{
    look();
    if (!m_writable)
        m_writable = !m_readOnly && mayReplaceFile();
    return *m_writable;
}

bool RegistryFile::mayReplaceFile() const
{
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
    if (!writable()) // looks at the file first
        return ERROR_ACCESS_DENIED;
    if (const qint32 error = ApplyMutation(m_tree, change))
        return error;
    NoteChange();
    m_pending.append(change);
    return deferWrite ? ERROR_SUCCESS : flush();
}

qint32 RegistryFile::flush()
{
    if (m_pending.isEmpty())
        return ERROR_SUCCESS;
    refresh();
    // Changes that cancel out (the root probe's value written and deleted again) need no lock and no write.
    const qint32 result = fileHolds(WriteRegText(m_rootName, m_tree)) ? ERROR_SUCCESS : writeLocked();
    m_pending.clear();
    if (result != ERROR_SUCCESS)
        m_loaded = false;
    return result;
}

void RegistryFile::refresh()
{
    m_writable.reset();
    const FileStamp now = StampOf(m_filePath);
    if (!m_loaded || now != m_stamp || seenTooSoon())
        load(now);
}

bool RegistryFile::seenTooSoon() const
{
    return m_stamp.exists && m_loadedAtNs - m_stamp.modifiedNs < kTimestampGrainNs;
}

void RegistryFile::load(const FileStamp& stamp)
{
    m_loadedAtNs = WallClockNs();
    FileStamp readStamp = stamp;
    QByteArray bytes;
    bool readable = false;
    QFile file(m_filePath);
    if (file.open(QIODevice::ReadOnly)) {
        struct stat info;
        if (::fstat(file.handle(), &info) == 0)
            readStamp = StampOf(info); // the file actually read, should it have been replaced meanwhile
        bytes = file.readAll();
        readable = file.error() == QFileDevice::NoError;
    }
    const bool unchanged = m_loaded && readable && readStamp.exists == m_stamp.exists && bytes == m_fileBytes;
    m_stamp = readStamp;
    if (unchanged)
        return;

    NoteChange();
    RegistryKey fromFile;
    m_damaged = readable ? !ReadRegText(bytes, m_rootName, &fromFile) : readStamp.exists;
    m_fileBytes = bytes;
    m_tree = std::move(fromFile);
    m_fileText.reset();
    m_loaded = true;
    for (const RegistryMutation& change : std::as_const(m_pending))
        ApplyMutation(m_tree, change);
}

bool RegistryFile::fileHolds(const QByteArray& text)
{
    // A damaged file is replaced at the first write, which saves back what could be read of it.
    if (m_damaged)
        return false;
    if (text == m_fileBytes)
        return true;
    // A file written by hand or in another encoding: compared as this store would write it, worked out once.
    if (!m_fileText) {
        RegistryKey fromFile;
        ReadRegText(m_fileBytes, m_rootName, &fromFile);
        m_fileText = WriteRegText(m_rootName, fromFile);
    }
    return text == *m_fileText;
}

qint32 RegistryFile::writeLocked()
{
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return ERROR_ACCESS_DENIED;
    const RegistryFileLock lock(m_filePath + QStringLiteral(".lock"));
    if (lock.error() != ERROR_SUCCESS)
        return lock.error();
    load(StampOf(m_filePath)); // another process may have written since this one last looked
    const QByteArray text = WriteRegText(m_rootName, m_tree);
    if (fileHolds(text))
        return ERROR_SUCCESS;

    RemoveStaleTemporaries(m_filePath);
    FileReplacement out(m_filePath);
    if (const qint32 error = out.write(text))
        return error;
    // The damaged file stays until the new one replaces it in one rename, so there is always a file.
    const bool keepDamaged = m_damaged && m_stamp.exists;
    if (keepDamaged) {
        if (const qint32 error = KeepAsBackup(out.target()))
            return error;
    }
    if (const qint32 error = out.commit())
        return error;
    if (keepDamaged)
        g_backupsKept.append(out.target() + QStringLiteral(".bak"));
    m_loadedAtNs = WallClockNs();
    m_stamp = StampOf(m_filePath);
    m_fileBytes = text;
    m_fileText = text;
    m_damaged = false;
    return ERROR_SUCCESS;
}

} // namespace platform::registry
