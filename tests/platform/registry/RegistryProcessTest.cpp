// A second process on the same files: concurrent writers lose nothing, a writer that dies mid-write or while
// it replaces a damaged file leaves a file, and an ordinary user cannot write a machine root file it has no
// rights to.
#include "RegistryFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

using namespace platform;

namespace {

// Runs the helper program registry_test_writer as a child process beside the test's own registry
// calls and checks what the two leave in the root files. Each test hands the child a command word,
// waits up to a minute for it and looks at how it ended before judging its work. Three tests go
// through start(), which points the child at the fixture's folder. The last builds the child's
// environment itself, because there the XDG folders must decide where the roots are.
class RegistryProcess : public RegistryFixture {
protected:
    static QString Writer() { return QCoreApplication::applicationDirPath() + "/registry_test_writer"; }

    void start(QProcess& process, const QStringList& arguments, const QProcessEnvironment& environment = {})
    {
        // An empty environment stands for the inherited one, so callers that pass none still give
        // the child its usual PATH and library settings.
        QProcessEnvironment env = environment.isEmpty() ? QProcessEnvironment::systemEnvironment() : environment;
        // Inserted last, so it overrides whatever the chosen environment already said and the
        // child works on the fixture's files.
        env.insert("BRELLWICK_REGISTRY_DIR", folder());
        process.setProcessEnvironment(env);
        process.start(Writer(), arguments);
        // A failed assertion here leaves only this helper, not the calling test; the caller then
        // fails at its own waitForFinished().
        ASSERT_TRUE(process.waitForStarted()) << qPrintable(process.errorString());
    }
};

TEST_F(RegistryProcess, TwoProcessesWritingOneFileLoseNothing)
{
    constexpr int kCount = 60;
    QProcess other;
    start(other, {"write", "theirs", QString::number(kCount)});
    // The child is already running when this loop begins, so the two series of writes can overlap
    // in one key. The value names differ by prefix, so neither side overwrites the other's values.
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "Software\\Race", "mine" + QString::number(i), REG_SZ, "m"), ERROR_SUCCESS);
    ASSERT_TRUE(other.waitForFinished(60000));
    // Checked before the exit code, which means something only after a normal exit.
    ASSERT_EQ(other.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();

    // Without the reload, the "mine" values could be found in this process's memory even if the
    // file had lost them.
    ReloadRegistryConfiguration();
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software\\Race", "mine" + QString::number(i)), QByteArray("m"));
        EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software\\Race", "theirs" + QString::number(i)),
                  "theirs" + QByteArray::number(i));
    }
}

TEST_F(RegistryProcess, AWriterThatDiesMidWriteLeavesTheFileIntact)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "Software\\Crash", "Kept", REG_SZ, "yes"), ERROR_SUCCESS);
    const QByteArray before = ReadAll(userFile());

    QProcess crashing;
    start(crashing, {"crash"});
    ASSERT_TRUE(crashing.waitForFinished(60000));
    // A normal exit would mean the child outlived its write, and the comparison below would prove
    // nothing.
    EXPECT_EQ(crashing.exitStatus(), QProcess::CrashExit);

    // Compared before this process writes again, since the Set() further down changes the file.
    EXPECT_EQ(ReadAll(userFile()), before);
    ReloadRegistryConfiguration();
    EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software\\Crash", "Kept"), QByteArray("yes"));
    EXPECT_EQ(Set(HKEY_CURRENT_USER, "Software\\Crash", "After", REG_SZ, "1"), ERROR_SUCCESS)
        << "the dead writer's lock is gone";
}

TEST_F(RegistryProcess, AWriterKilledWhileReplacingADamagedFileLeavesTheFileAndItsBackup)
{
    // The header is sound but the key line lacks its closing bracket, which makes the file
    // damaged.
    const QByteArray damaged = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\n";
    WriteAll(userFile(), damaged);

    QProcess dying;
    start(dying, {"die-replacing"});
    ASSERT_TRUE(dying.waitForFinished(60000));
    ASSERT_EQ(dying.exitStatus(), QProcess::CrashExit) << dying.readAllStandardError().constData();

    EXPECT_EQ(ReadAll(userFile()), damaged) << "a settings file is always there";
    // Both names hold the damaged bytes, so the backup was made while the original stayed in
    // place.
    EXPECT_EQ(ReadAll(userFile() + ".bak"), damaged);
    ReloadRegistryConfiguration();
    EXPECT_EQ(Set(HKEY_CURRENT_USER, "Software\\Replaced", "New", REG_SZ, "value"), ERROR_SUCCESS);
    ReloadRegistryConfiguration();
    EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software\\Replaced", "New"), QByteArray("value"));
    EXPECT_EQ(ReadAll(userFile() + ".bak"), damaged);
}

TEST_F(RegistryProcess, AMachineFileTheUserCannotWriteIsReadOnly)
{
    // The child runs as an ordinary user (it drops root itself); the machine file is the test's, read-only.
    const QString machineDir = folder() + "/etc/Brellwick";
    const QString userDir = folder() + "/home";
    {
        const QByteArray saved = qgetenv("BRELLWICK_REGISTRY_DIR");
        // With this variable gone, XDG_CONFIG_DIRS decides where the machine root lives, so the
        // Set() below creates the file under machineDir.
        qunsetenv("BRELLWICK_REGISTRY_DIR");
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(folder() + "/etc"));
        ReloadRegistryConfiguration();
        ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brellwick", "Setting", REG_SZ, "machine"), ERROR_SUCCESS);
        qputenv("BRELLWICK_REGISTRY_DIR", saved);
        qunsetenv("XDG_CONFIG_DIRS");
    }
    ASSERT_TRUE(QDir().mkpath(userDir));
    // The execute bits are included because the same set goes onto folders, which cannot be
    // entered without them.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther | QFileDevice::ExeOwner
                                              | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const QFileDevice::Permissions open = readOnly | QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                          | QFileDevice::WriteOther;
    for (const QString& dir : {folder(), folder() + "/etc"})
        QFile::setPermissions(dir, readOnly);
    QFile::setPermissions(machineDir + "/HKEY_LOCAL_MACHINE.reg", readOnly);
    QFile::setPermissions(machineDir, readOnly);
    QFile::setPermissions(userDir, open);

    // start() would insert BRELLWICK_REGISTRY_DIR again and hide the XDG folders.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("BRELLWICK_REGISTRY_DIR");
    env.insert("XDG_CONFIG_DIRS", folder() + "/etc");
    env.insert("XDG_CONFIG_HOME", userDir);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(Writer(), {"probe", "SOFTWARE\\Brellwick", "Setting"});
    // The result is only kept here and asserted after the permissions are back, so a timeout does
    // not leave read-only folders behind.
    const bool finished = child.waitForFinished(60000);
    for (const QString& dir : {folder(), folder() + "/etc", machineDir})
        QFile::setPermissions(dir, open);

    ASSERT_TRUE(finished);
    const QByteArray output = child.readAllStandardOutput();
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().constData();
    // writable, read, text, open with write rights, write, write to the user root
    EXPECT_EQ(output, QByteArray("0 0 machine 5 5 0\n"));
}

} // namespace
