/*
 * Checks how mounted volumes are sorted into drive types and which of them count as drives. The
 * first two tests pass hand-made Volume values to TypeOf and IsUserVolume, so their results do not
 * depend on the machine. The last two ask GetDriveTypeA and DriveListBox about the real system,
 * and so rely on little more than the presence of "/".
 */
#include "program/shell/Drives.h"

#include <gtest/gtest.h>

namespace {

using drives::Volume;

Volume MakeVolume(const char* root, const char* device, const char* type, bool removable = false)
{
    return Volume{QString::fromLatin1(root), device, type, QString(), removable};
}

TEST(DrivesTest, DriveTypeFromFileSystemAndDevice)
{
    // The file system outranks the place: iso9660 and fuse.sshfs under /media are a CD and a
    // remote drive, not removable disks. Under /media and /run/media a disk is removable even with
    // the flag unset, while the one under /mnt has the flag set.
    const struct {
        Volume volume;
        DriveType type;
    } cases[] = {
        {MakeVolume("/", "/dev/sda2", "ext4"), DRIVE_FIXED},
        {MakeVolume("/data", "/dev/nvme0n1p3", "xfs"), DRIVE_FIXED},
        {MakeVolume("/mnt/usb", "/dev/sdb1", "vfat", true), DRIVE_REMOVABLE},
        {MakeVolume("/media/anna/STICK", "/dev/sdc1", "exfat"), DRIVE_REMOVABLE},
        {MakeVolume("/run/media/anna/Disk", "/dev/sdd1", "ntfs3"), DRIVE_REMOVABLE},
        {MakeVolume("/media/anna/CDROM", "/dev/sr0", "iso9660"), DRIVE_CDROM},
        {MakeVolume("/mnt/dvd", "/dev/loop3", "udf"), DRIVE_CDROM},
        {MakeVolume("/mnt/share", "//server/share", "cifs"), DRIVE_REMOTE},
        {MakeVolume("/home", "server:/home", "nfs4"), DRIVE_REMOTE},
        {MakeVolume("/media/anna/remote", "anna@host:", "fuse.sshfs"), DRIVE_REMOTE},
        {MakeVolume("/mnt/scratch", "tmpfs", "tmpfs"), DRIVE_RAMDISK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drives::TypeOf(c.volume), c.type) << c.volume.RootPath.toStdString();
}

TEST(DrivesTest, OnlyTheVolumesAUserWorksWithAreDrives)
{
    // Folder names must match as a whole: "/mnt" is listed but "/mntdata" is not. The file system
    // alone does not decide, since vfat is listed under /media and left out at /boot/efi.
    const struct {
        Volume volume;
        bool listed;
    } cases[] = {
        {MakeVolume("/", "/dev/sda2", "ext4"), true},
        {MakeVolume("/", "overlay", "overlay"), true},
        {MakeVolume("/home", "/dev/sda3", "ext4"), true},
        {MakeVolume("/media/anna/STICK", "/dev/sdc1", "vfat"), true},
        {MakeVolume("/mnt", "/dev/sdb1", "ext4"), true},
        {MakeVolume("/srv/share", "server:/export", "nfs"), true},
        {MakeVolume("/boot", "/dev/sda1", "ext4"), false},
        {MakeVolume("/boot/efi", "/dev/sda1", "vfat"), false},
        {MakeVolume("/snap/core/1", "/dev/loop0", "squashfs"), false},
        {MakeVolume("/var/lib/docker", "/dev/sda4", "ext4"), false},
        {MakeVolume("/run/user/1000", "tmpfs", "tmpfs"), false},
        {MakeVolume("/mntdata", "tmpfs", "tmpfs"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drives::IsUserVolume(c.volume), c.listed) << c.volume.RootPath.toStdString();
}

TEST(DrivesTest, OnlyARootFolderHasADriveType)
{
    EXPECT_NE(GetDriveTypeA(QStringLiteral("/")), quint32(DRIVE_NO_ROOT_DIR));
    // "/etc/" is a folder but not the root of a volume, and drive letters have no meaning here, so
    // all of these give the same answer as a missing path.
    for (const char* path : {"", "/etc/", "/no/such/folder/", "C:\\", "c:/"})
        EXPECT_EQ(GetDriveTypeA(QString::fromLatin1(path)), quint32(DRIVE_NO_ROOT_DIR)) << path;
}

TEST(DrivesTest, TheRootComesFirstAndEveryDriveIsAFolderPath)
{
    DriveListBox drives;
    drives.Refresh();
    ASSERT_GE(drives.ListCount(), 1);
    EXPECT_EQ(drives.RootPath(0), QStringLiteral("/"));
    EXPECT_TRUE(drives.List(0).startsWith(QLatin1Char('/')));
    for (qint32 i = 0; i < drives.ListCount(); ++i) {
        EXPECT_TRUE(drives.RootPath(i).endsWith(QLatin1Char('/'))) << drives.RootPath(i).toStdString();
        // The text shows the path without its final slash, except for the first entry, where
        // removing it would leave nothing.
        EXPECT_TRUE(drives.List(i).startsWith(drives.RootPath(i).chopped(i == 0 ? 0 : 1)));
    }
}

} // namespace
