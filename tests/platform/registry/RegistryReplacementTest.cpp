// Replacing a root file: a write that fails at any step leaves the old file whole and nothing beside it,
// what killed writers left behind goes at the next write, and a replaced file keeps its permissions and the
// link that leads to it.
#include "FaultyFiles.h"
#include "FileBytes.h"
#include "RegistryFixture.h"

#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

using namespace platform;

namespace {

using RegistryReplacement = RegistryFixture;
using testing_support::FaultyFiles;
using testing_support::FileCall;

// Provokes failures and leftovers around a root file, then inspects the folder after the next
// registry write. The first test counts the file writes one large value takes, uses that count to
// choose where to fail, and sends each failure through both a plain write and a batch. The second
// plants files with similar names, some of them aged, and sees which ones a write removes. The
// third puts the root file behind a symbolic link.
const QString kKey = QStringLiteral("Software\\Brellwick\\Quillery");

QStringList Entries(const QString& folder)
{
    // Hidden and system entries are included so that no leftover escapes the listing, and sorting
    // by name lets two listings be compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST_F(RegistryReplacement, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoTemporaryFile)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "Kept", REG_SZ, "1"), ERROR_SUCCESS);
    const QByteArray before = ReadAll(userFile());
    const QStringList entries = Entries(folder());
    // Large enough to go out in many writes.
    const QByteArray big(300000, 'x');
    int writes = 0;
    {
        FaultyFiles countingWrites;
        // Failing the rename lets every write go out and be counted while the old file stays in
        // place for the cases below.
        countingWrites.FailAt(FileCall::Rename, 1, EIO);
        ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "Big", REG_BINARY, big), ERROR_REGISTRY_IO_FAILED);
        writes = countingWrites.Count(FileCall::Write);
    }
    ASSERT_GE(writes, 3);

    struct Case {
        const char* what;
        FileCall call;
        // Counted from 1, so the last write is the one where nth equals writes.
        int nth;
        int error;
        qint32 reported;
    };
    // If the count came to 10, the three write cases would fail write 1, write 5 and write 10.
    // Only the refused open is reported as access denied; the rest are I/O failures.
    const Case cases[] = {
        {"open", FileCall::Open, 1, EACCES, ERROR_ACCESS_DENIED},
        {"first write", FileCall::Write, 1, ENOSPC, ERROR_REGISTRY_IO_FAILED},
        {"middle write", FileCall::Write, writes / 2, ENOSPC, ERROR_REGISTRY_IO_FAILED},
        {"last write", FileCall::Write, writes, EIO, ERROR_REGISTRY_IO_FAILED},
        {"rename", FileCall::Rename, 1, EXDEV, ERROR_REGISTRY_IO_FAILED},
    };
    // A write of its own, and the one write at the end of a batch.
    const std::function<qint32()> ways[] = {
        [&] { return Set(HKEY_CURRENT_USER, kKey, "Big", REG_BINARY, big); },
        [&] {
            RegistryWriteBatch batch;
            // Succeeds even with a fault set, because nothing reaches the file until Commit(),
            // which is where the error comes out.
            EXPECT_EQ(Set(HKEY_CURRENT_USER, kKey, "Big", REG_BINARY, big), ERROR_SUCCESS);
            return batch.Commit();
        },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& write : ways) {
            {
                // A new object for each way starts the count of calls afresh, and it is gone
                // before the checks below read files themselves.
                FaultyFiles failing;
                failing.FailAt(c.call, c.nth, c.error);
                EXPECT_EQ(write(), c.reported);
            }
            EXPECT_EQ(ReadAll(userFile()), before);
            EXPECT_EQ(Entries(folder()), entries) << "nothing left beside the file";
            EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Big"), QByteArray("<missing>")) << "the store shows the file";
        }
    }
    // The same write without a fault succeeds, so the failures left nothing that blocks later
    // writes.
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "Big", REG_BINARY, big), ERROR_SUCCESS);
    ReloadRegistryConfiguration();
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Big"), big);
    EXPECT_EQ(Entries(folder()), entries);
}

TEST_F(RegistryReplacement, TemporaryFilesLeftBehindGoAtTheNextWriteOnceAMinuteOld)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "v", REG_SZ, "1"), ERROR_SUCCESS);
    struct Entry {
        QString path;
        bool old;
        bool removed;
    };
    const QString user = userFile();
    // To be removed, a name must be this root's file name, then ".tmp-" and exactly six letters or
    // digits, and the file must be old. AbC12 has five characters, AbC1234 has seven, and AbC12!
    // ends in a character that does not count.
    const Entry entries[] = {
        {user + ".tmp-AbC123", true, true},
        {user + ".tmp-zz9YY0", true, true},
        {user + ".tmp-Fresh1", false, false}, // a live writer's
        {user + ".tmp-AbC12", true, false},
        {user + ".tmp-AbC1234", true, false},
        {user + ".tmp-AbC12!", true, false},
        {user + ".tmpxAbC123", true, false},
        {user + ".bak", true, false},
        {machineFile() + ".tmp-AbC123", true, false}, // goes when its own root is written
        {folder() + "/notes.txt.tmp-AbC123", true, false},
    };
    for (const Entry& entry : entries) {
        WriteAll(entry.path, "left behind");
        if (entry.old) {
            ASSERT_TRUE(testing_support::MakeOld(entry.path));
        }
    }
    ASSERT_TRUE(QDir().mkdir(user + ".tmp-Folder"));

    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "v"), QByteArray("1"));
    // The value already holds "1", so the call succeeds without replacing the file, and the
    // clean-up that goes with a replacement does not run.
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "v", REG_SZ, "1"), ERROR_SUCCESS) << "a write that changes nothing";
    for (const Entry& entry : entries)
        EXPECT_TRUE(QFile::exists(entry.path)) << "only a write removes: " << qPrintable(entry.path);

    // Changing "1" to "2" forces a real replacement, which triggers the clean-up.
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "v", REG_SZ, "2"), ERROR_SUCCESS);
    for (const Entry& entry : entries)
        EXPECT_EQ(QFile::exists(entry.path), !entry.removed) << qPrintable(entry.path);
    EXPECT_TRUE(QFileInfo(user + ".tmp-Folder").isDir()) << "only files";
}

TEST_F(RegistryReplacement, AReplacedFileKeepsItsPermissionsAndTheLinkToIt)
{
    const QString real = folder() + "/kept/settings.reg";
    ASSERT_TRUE(QDir().mkpath(folder() + "/kept"));
    WriteAll(real, "Windows Registry Editor Version 5.00\n");
    // This mode differs from the 0644 that a new file gets under the common umask of 022, so a
    // mode that was not carried over would show.
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    // Must come before the first write: QFile::link() fails if something already exists under the
    // link's name.
    ASSERT_TRUE(QFile::link(real, userFile()));

    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "v", REG_SZ, "1"), ERROR_SUCCESS);
    // Renaming a new file onto the link's own name would turn it into an ordinary file, so the
    // replacement has to happen at the target.
    EXPECT_TRUE(QFileInfo(userFile()).isSymLink());
    EXPECT_TRUE(ReadAll(real).contains("\"v\"=\"1\""));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Looks in the target's folder, where a temporary file for the real file would be left.
    EXPECT_EQ(Entries(folder() + "/kept"), QStringList{"settings.reg"});
}

} // namespace
