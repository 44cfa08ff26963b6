/*
 * Finds the mounted volumes that a user would call drives and sorts them into drive types.
 * UserVolumes filters and orders what Qt reports, and DriveListBox keeps that result until its
 * next Refresh, so its indexes are valid only in between. GetDriveTypeA goes the other way, from a
 * root path to its volume, and both ways share VolumeOf, while TypeOf and IsUserVolume decide from
 * the Volume record alone.
 */
#include "program/shell/Drives.h"

#include "program/shell/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace drives {

namespace {

// The added slash keeps "/mediastore" from counting as a folder under "/media".
bool IsUnder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool IsNetworkFileSystem(const QByteArray& type)
{
    static const QList<QByteArray> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p",
                                              "ceph", "glusterfs", "lustre", "davfs", "fuse.sshfs"};
    return network.contains(type);
}

// Hot-plugged media are mounted here by the desktop.
bool IsMediaMount(const QString& rootPath)
{
    return IsUnder(rootPath, QStringLiteral("/media")) || IsUnder(rootPath, QStringLiteral("/run/media"));
}

// The kernel's removable flag sits on the whole disk; a partition's folder lies inside its disk's.
bool IsRemovableBlockDevice(const QByteArray& device)
{
    if (!device.startsWith("/dev/"))
        return false;
    const QString name = QFile::decodeName(device.mid(5)).section(QLatin1Char('/'), -1);
    // The entry in /sys/class/block is a link. Resolved, "sdb1" ends in "sdb/sdb1", so the parent
    // of that folder is the whole disk.
    const QString folder = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    // The device's own folder comes first, then the one above it; the first flag file that opens
    // decides. A partition has no such file, so its disk answers for it.
    for (const QString& candidate : {folder, QFileInfo(folder).path()}) {
        QFile flag(candidate + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
    }
    return false;
}

Volume VolumeOf(const QStorageInfo& storage)
{
    return Volume{storage.rootPath(), storage.device(), storage.fileSystemType(), storage.name(),
                  IsRemovableBlockDevice(storage.device())};
}

} // namespace

// The order of the tests matters: a disc mounted under /media is reported as a CD-ROM because its
// file system is looked at before its mount folder.
DriveType TypeOf(const Volume& volume)
{
    const QByteArray& type = volume.FileSystemType;
    if (IsNetworkFileSystem(type))
        return DRIVE_REMOTE;
    if (type == "iso9660" || type == "udf" || volume.Device.startsWith("/dev/sr") || volume.Device.startsWith("/dev/scd"))
        return DRIVE_CDROM;
    if (type == "tmpfs" || type == "ramfs")
        return DRIVE_RAMDISK;
    if (volume.RemovableDevice || IsMediaMount(volume.RootPath))
        return DRIVE_REMOVABLE;
    return DRIVE_FIXED;
}

// The first test that applies decides. A volume under /mnt is accepted before its device is looked
// at, so it needs no /dev/ name. Of the rest, a disk on "/home" is listed and one on "/boot/efi"
// is not.
bool IsUserVolume(const Volume& volume)
{
    if (volume.RootPath == QLatin1String("/") || IsNetworkFileSystem(volume.FileSystemType))
        return true;
    if (IsMediaMount(volume.RootPath) || IsUnder(volume.RootPath, QStringLiteral("/mnt")))
        return true;
    if (!volume.Device.startsWith("/dev/") || volume.FileSystemType == "squashfs")
        return false;
    for (const char* system : {"/boot", "/efi", "/snap", "/usr", "/var"}) {
        if (IsUnder(volume.RootPath, QString::fromLatin1(system)))
            return false;
    }
    return true;
}

QList<Volume> UserVolumes()
{
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady())
            continue;
        const Volume volume = VolumeOf(storage);
        // When several mounts share one folder, the first accepted one stands for them all.
        const bool known = std::any_of(volumes.cbegin(), volumes.cend(),
                                       [&](const Volume& other) { return other.RootPath == volume.RootPath; });
        if (!known && IsUserVolume(volume))
            volumes.append(volume);
    }
    std::sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) {
        const bool aRoot = a.RootPath == QLatin1String("/");
        const bool bRoot = b.RootPath == QLatin1String("/");
        return aRoot != bRoot ? aRoot : a.RootPath < b.RootPath;
    });
    return volumes;
}

} // namespace drives

quint32 GetDriveTypeA(const QString& rootPath)
{
    const QString path = folders::FileSystemPath(rootPath);
    if (path.isEmpty())
        return DRIVE_NO_ROOT_DIR;
    const QStorageInfo storage(path);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // QStorageInfo finds the volume that holds the path, even from deep inside it, so only a path
    // equal to the mount folder is a root. "/home/me" on the root volume differs from "/" and is
    // none; "/media/usb/" loses its final slash in the canonical form and matches.
    if (!storage.isValid() || canonical.isEmpty() || canonical != storage.rootPath())
        return DRIVE_NO_ROOT_DIR;
    return drives::TypeOf(drives::VolumeOf(storage));
}

DriveListBox::DriveListBox(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("drvListBox"));
}

void DriveListBox::Refresh()
{
    m_volumes = drives::UserVolumes();
}

// The index must lie between 0 and ListCount() - 1. A volume on "/media/usb" labelled DATA reads
// "/media/usb [DATA]"; without a label the folder stands alone.
QString DriveListBox::List(qint32 index) const
{
    const drives::Volume& volume = m_volumes.at(index);
    return volume.Label.isEmpty() ? volume.RootPath : volume.RootPath + QStringLiteral(" [") + volume.Label + QLatin1Char(']');
}

QString DriveListBox::RootPath(qint32 index) const
{
    const QString& root = m_volumes.at(index).RootPath;
    // "/media/usb" becomes "/media/usb/", while "/" already ends in its separator and must not
    // become "//".
    return folders::EndsWithSeparator(root) ? root : root + QLatin1Char('/');
}
