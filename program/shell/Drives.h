#pragma once
// The drives of the machine. Linux has no drive letters: the drives are the file-system root and the
// volumes a user works with (removable media, network shares, further disks), each named by the folder
// it is mounted on; a drive's type is told from the volume's file system and device.

#include <QList>
#include <QObject>
#include <QStringList>

enum DriveType : quint32 {
    DRIVE_UNKNOWN = 0,
    DRIVE_NO_ROOT_DIR = 1,
    DRIVE_REMOVABLE = 2,
    DRIVE_FIXED = 3,
    DRIVE_REMOTE = 4,
    DRIVE_CDROM = 5,
    DRIVE_RAMDISK = 6,
};

// The type of the drive whose root folder is rootPath; DRIVE_NO_ROOT_DIR for a path that is no root.
quint32 GetDriveTypeA(const QString& rootPath);

namespace drives {

struct Volume {
    QString RootPath;            // the folder it is mounted on
    QByteArray Device;
    QByteArray FileSystemType;
    QString Label;
    bool RemovableDevice = false;  // the kernel marks the disk as removable
};

DriveType TypeOf(const Volume& volume);
// Whether a user would look for the volume among the drives (not system parts such as /boot).
bool IsUserVolume(const Volume& volume);
// The user's volumes, the root first, then by folder.
QList<Volume> UserVolumes();

} // namespace drives

// The drive list: one entry per drive, the root folder followed by the volume's label in brackets.
class DriveListBox : public QObject {
    Q_OBJECT
public:
    explicit DriveListBox(QObject* parent = nullptr);
    // Reads the drives afresh.
    void Refresh();
    qint32 ListCount() const { return qint32(m_volumes.size()); }
    QString List(qint32 index) const;
    // The drive's root folder, ending in a separator.
    QString RootPath(qint32 index) const;

private:
    QList<drives::Volume> m_volumes;
};
