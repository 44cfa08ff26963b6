// The root files: where they live, read-only roots, damaged files, changes made by others, batches and
// writes that fail.
#include "EnvironmentScope.h"
#include "RegistryFixture.h"

#include "platform/registry/RegistryFile.h"
#include "platform/registry/RegistryLocations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <optional>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace platform;

namespace {

using RegistryStore = RegistryFixture;
using testing_support::EnvironmentScope;

// Drives the registry calls against real root files and then examines those files: where they are,
// what bytes they hold and whether they were replaced. Environment variables choose locations and
// read-only roots, and EnvironmentScope holds them for a block. Where registry calls depend on
// such a change, ReloadRegistryConfiguration() follows it; RegistryLocations::FromEnvironment() is
// asked directly and needs no reload. ClassesRoot adds an installation root below the fixture's
// folder, so that three layers of classes can be told apart. Version() shows whether a write
// happened at all, and FileSizeLimit makes writes fail.
const QString kKey = QStringLiteral("Software\\Brellwick\\Quillery");

// Identifies one version of a file: every write replaces the file by a new one.
QByteArray Version(const QString& path)
{
    struct stat info;
    // A file that is not there gets a fixed text, so a file that appears or vanishes also counts
    // as a change.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return "missing";
    // A file system may hand a freed inode number to the next file, so the nanoseconds of the
    // modification time are added to tell the two apart.
    return QByteArray::number(quint64(info.st_ino)) + '/' + QByteArray::number(qint64(info.st_mtim.tv_nsec));
}

// Files may not grow beyond a few kilobytes while it lives; the write that tries fails instead of killing us.
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        // Keeps both the soft and the hard limit for the destructor to put back.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write return an error instead, so this has to come before the limit is set.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 4096 bytes. A lowered hard limit could not be raised again
        // by an ordinary user. The limit holds for the whole process, not just for registry files.
        const rlimit limit{4096, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes first and the handler second, so the signal's default action is not back
        // while the small limit still applies.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved;
    void (*m_handler)(int);
};

TEST_F(RegistryStore, LocationsFollowTheEnvironment)
{
    struct Case {
        QString registryDir, configHome, configDirs, home;
        QString userFile, machineFile;
    };
    // The rows run from strongest to weakest setting. The registry folder wins over everything and
    // holds both roots directly. Otherwise the XDG folders count, and of several configuration
    // folders the first is taken. Empty settings fall back to ~/.config and /etc/xdg. Relative
    // paths are skipped, so "relative:/etc/b" yields /etc/b.
    const Case cases[] = {
        {"/r", "/cfg", "/etc/a:/etc/b", "/home/u", "/r/HKEY_CURRENT_USER.reg", "/r/HKEY_LOCAL_MACHINE.reg"},
        {"", "/cfg", "/etc/a:/etc/b", "/home/u", "/cfg/Brellwick/HKEY_CURRENT_USER.reg",
         "/etc/a/Brellwick/HKEY_LOCAL_MACHINE.reg"},
        {"", "", "", "/home/u", "/home/u/.config/Brellwick/HKEY_CURRENT_USER.reg",
         "/etc/xdg/Brellwick/HKEY_LOCAL_MACHINE.reg"},
        {"", "relative", "relative:/etc/b", "/home/u", "/home/u/.config/Brellwick/HKEY_CURRENT_USER.reg",
         "/etc/b/Brellwick/HKEY_LOCAL_MACHINE.reg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.userFile));
        const EnvironmentScope scope({{"BRELLWICK_REGISTRY_DIR", c.registryDir},
                                      {"XDG_CONFIG_HOME", c.configHome},
                                      {"XDG_CONFIG_DIRS", c.configDirs},
                                      {"HOME", c.home}});
        const registry::RegistryLocations locations = registry::RegistryLocations::FromEnvironment();
        EXPECT_EQ(locations.userFile, c.userFile);
        EXPECT_EQ(locations.machineFile, c.machineFile);
    }
}

TEST_F(RegistryStore, TheInstallationsRootIsInTheProgramsFolderUnlessAnotherIsNamed)
{
    {
        // An empty value names no folder, so the program's own folder is used.
        const EnvironmentScope scope({{"BRELLWICK_INSTALLATION_DIR", ""}});
        EXPECT_EQ(registry::RegistryLocations::FromEnvironment().installationFile,
                  QCoreApplication::applicationDirPath() + "/registry/HKEY_LOCAL_MACHINE.reg");
    }
    // The trailing slash must not show up doubled in the resulting path.
    const EnvironmentScope scope({{"BRELLWICK_INSTALLATION_DIR", "/opt/quillery/"}});
    EXPECT_EQ(registry::RegistryLocations::FromEnvironment().installationFile,
              QStringLiteral("/opt/quillery/registry/HKEY_LOCAL_MACHINE.reg"));
}

// The classes of user, machine and installation: CLSID\{1} in all three, CLSID\{2} in the installation's alone.
class ClassesRoot : public RegistryStore {
protected:
    void SetUp() override
    {
        // The base class goes first because folder() is needed for everything below.
        RegistryStore::SetUp();
        // The scope sits in an optional because it can only be built once the folder is known and
        // must end in TearDown(). The list type is spelled out since emplace() cannot deduce it
        // from bare braces.
        m_installation.emplace(
            std::initializer_list<std::pair<const char*, QString>>{{"BRELLWICK_INSTALLATION_DIR", folder() + "/installation"}});
        QDir().mkpath(folder() + "/installation/registry");
        WriteAll(installationFile(), "Windows Registry Editor Version 5.00\n\n"
                                     "[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\{1}]\n@=\"installation\"\n\n"
                                     "[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\{2}]\n@=\"installation\"\n"
                                     "\"Value\"=\"installation\"\n");
        // Comes after both the variable and the file are in place, so the calls below work with
        // this installation root.
        ReloadRegistryConfiguration();
        // The empty value name is the key's default value, written as @ in the files above. With
        // this line and the next, CLSID\{1} has a different text in each layer.
        ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, "Software\\Classes\\CLSID\\{1}", "", REG_SZ, "machine"), ERROR_SUCCESS);
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "Software\\Classes\\CLSID\\{1}", "", REG_SZ, "user"), ERROR_SUCCESS);
    }

    void TearDown() override
    {
        // Undone in reverse order of SetUp(): the variable is restored before the base class
        // cleans up.
        m_installation.reset();
        RegistryStore::TearDown();
    }

    QString installationFile() const { return folder() + "/installation/registry/HKEY_LOCAL_MACHINE.reg"; }

private:
    std::optional<EnvironmentScope> m_installation;
};

TEST_F(ClassesRoot, TheInstallationsClassesAreReadLastAndNeverWritten)
{
    const QByteArray installed = ReadAll(installationFile());
    HKEY key = 0;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "CLSID\\{1}", KEY_READ, &key), ERROR_SUCCESS);
    QList<RegistryData> layers;
    ASSERT_EQ(RegQueryValueLayers(key, "", &layers), ERROR_SUCCESS);
    RegCloseKey(key);
    QList<QByteArray> texts;
    for (const RegistryData& layer : layers)
        texts << layer.data;
    // The user's value comes first and the installation's last; a plain read of the merged root
    // gives the first one present.
    EXPECT_EQ(texts, (QList<QByteArray>{"user", "machine", "installation"}));
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, "CLSID\\{2}", ""), QByteArray("installation"));
    // The installation's classes show through HKEY_CLASSES_ROOT alone and do not appear as part of
    // the machine root.
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, "Software\\Classes\\CLSID\\{2}", ""), QByteArray("<missing>"));

    // Opening with full access succeeds although the key exists only in the installation. Whether
    // a change is allowed is decided at each change.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "CLSID\\{2}", KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    // Refused because the only "Value" there is belongs to the installation.
    EXPECT_EQ(RegDeleteValue(key, "Value"), ERROR_ACCESS_DENIED);
    // Setting works where deleting did not, because the new value goes into the user's classes and
    // the installation's stays as it was.
    EXPECT_EQ(RegSetValueEx(key, "Value", REG_SZ, "mine"), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software\\Classes\\CLSID\\{2}", "Value"), QByteArray("mine"));
    // The first call removes the copy that the RegSetValueEx() above created for the user. That
    // leaves only the installation's key, so the same call is then refused.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "CLSID\\{2}"), ERROR_SUCCESS) << "the user's own copy";
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "CLSID\\{2}"), ERROR_ACCESS_DENIED) << "the installation's";
    EXPECT_EQ(ReadAll(installationFile()), installed);
}

TEST_F(ClassesRoot, ARegistrationScopeSeesAndChangesItsOwnPlaceAlone)
{
    const QByteArray user = ReadAll(userFile());
    SetRegistrationScope(RegistrationScope::Installation, folder() + "/installation");
    // Under the layered view this would read "user"; the scope hides the user's and the machine's
    // layers.
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, "CLSID\\{1}", ""), QByteArray("installation"));
    ASSERT_EQ(Set(HKEY_CLASSES_ROOT, "CLSID\\{3}", "", REG_SZ, "registered"), ERROR_SUCCESS);
    // The same deletion is refused without the scope, as the test above shows. Here the
    // installation is the place being changed.
    ASSERT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "CLSID\\{2}"), ERROR_SUCCESS);
    EXPECT_TRUE(ReadAll(installationFile()).contains("[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\{3}]"));
    EXPECT_FALSE(ReadAll(installationFile()).contains("{2}"));
    EXPECT_EQ(ReadAll(userFile()), user);

    SetRegistrationScope(RegistrationScope::User);
    // Now only the user's classes are visible, so {3}, which was just registered in the
    // installation, is missing below.
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, "CLSID\\{1}", ""), QByteArray("user"));
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, "CLSID\\{3}", ""), QByteArray("<missing>"));
    ASSERT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "CLSID\\{1}"), ERROR_SUCCESS);
    // Key {2} is already gone from this file, so the match can only be {1}, which the user's
    // deletion did not touch.
    EXPECT_TRUE(ReadAll(installationFile()).contains("@=\"installation\""));

    ReloadRegistryConfiguration();
    // After the reload the layers are merged again. The user's {1} was deleted, so the machine's
    // comes to the front, and {3} shows through from the installation.
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, "CLSID\\{1}", ""), QByteArray("machine"));
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, "CLSID\\{3}", ""), QByteArray("registered"));
}

TEST_F(RegistryStore, WithoutARegistryFolderTheRootsLiveInTheXdgFolders)
{
    // The fixture's own registry folder would take precedence, so it is blanked for this test.
    const EnvironmentScope scope({{"BRELLWICK_REGISTRY_DIR", ""},
                                  {"XDG_CONFIG_HOME", folder() + "/home"},
                                  {"XDG_CONFIG_DIRS", folder() + "/etc:/etc/xdg"}});
    ReloadRegistryConfiguration();
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "u", REG_SZ, "1"), ERROR_SUCCESS);
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, kKey, "m", REG_SZ, "1"), ERROR_SUCCESS);
    EXPECT_TRUE(ReadAll(folder() + "/home/Brellwick/HKEY_CURRENT_USER.reg").contains("\"u\"=\"1\""));
    EXPECT_TRUE(ReadAll(folder() + "/etc/Brellwick/HKEY_LOCAL_MACHINE.reg").contains("\"m\"=\"1\""));
}

TEST_F(RegistryStore, ReadOnlyRootsRefuseWritesWhileReadsWork)
{
    struct Case {
        const char* readOnly;
        bool userWritable, machineWritable;
    };
    // The second row mixes case and puts spaces around the comma, and both names must still be
    // recognised. "all" covers both roots at once.
    const Case cases[] = {
        {"HKEY_LOCAL_MACHINE", true, false},
        {" hkey_current_user , HKEY_LOCAL_MACHINE", false, false},
        {"all", false, false},
        {"HKEY_CURRENT_USER", false, true},
    };
    // Both values are stored while the roots are still writable, so each round has something to
    // read.
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "v", REG_SZ, "user"), ERROR_SUCCESS);
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, kKey, "v", REG_SZ, "machine"), ERROR_SUCCESS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readOnly);
        const EnvironmentScope scope({{"BRELLWICK_REGISTRY_READONLY", QString::fromLatin1(c.readOnly)}});
        ReloadRegistryConfiguration();
        for (const auto& [root, writable, text] : {std::tuple{HKEY_CURRENT_USER, c.userWritable, "user"},
                                                   std::tuple{HKEY_LOCAL_MACHINE, c.machineWritable, "machine"}}) {
            // The result expected of a write: success on a writable root, access denied on a
            // read-only one.
            const qint32 refused = writable ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
            EXPECT_EQ(RegistryRootWritable(root), writable);
            EXPECT_EQ(Text(root, kKey, "v"), QByteArray(text));
            // Writes the text that is already there, so a read-only root must refuse even a write
            // that would change nothing.
            EXPECT_EQ(Set(root, kKey, "v", REG_SZ, text), refused);
            EXPECT_EQ(Set(root, "Software\\New", "v", REG_SZ, text), refused);
            // Uses the root handle itself without opening a key, so the refusal cannot depend on
            // RegOpenKeyEx().
            EXPECT_EQ(RegSetValueEx(root, "AtRoot", REG_SZ, text), refused);
            HKEY key = 0;
            EXPECT_EQ(RegOpenKeyEx(root, kKey, 0x2003F, &key), refused);
            RegCloseKey(key);
            EXPECT_EQ(RegOpenKeyEx(root, kKey, KEY_READ, &key), ERROR_SUCCESS);
            // Denied even where the root is writable, because the handle was opened for reading
            // only.
            EXPECT_EQ(RegSetValueEx(key, "v", REG_SZ, text), ERROR_ACCESS_DENIED);
            RegCloseKey(key);
        }
        // The merged classes root follows the user root, since that is where its writes go. In the
        // first row it is writable although the machine root is not; in the last row it is the
        // other way round.
        EXPECT_EQ(RegistryRootWritable(HKEY_CLASSES_ROOT), c.userWritable);
    }
    // The last scope has ended, so the reload also drops its read-only setting.
    ReloadRegistryConfiguration();
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, kKey, "v"), QByteArray("machine"));
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, "", "AtRoot"), QByteArray("machine")); // written in the last case only
}

TEST_F(RegistryStore, DamagedFileIsKeptAsBakAndTheRootKeepsOnlyWhatCameBeforeTheDamage)
{
    const QByteArray header = "Windows Registry Editor Version 5.00\n";
    // KeyRead is true where the header and the key line are sound and the damage sits in a value
    // line below them. A wrong or absent header, a key of another root or an unclosed key line
    // leaves nothing to read.
    const struct {
        QByteArray Bytes;
        bool KeyRead;   // the key "Software", whose line comes before the damage
    } damaged[] = {
        {QByteArray("\x7f" "ELF\0\0\x01\x02garbage", 14), false},
        {"[HKEY_CURRENT_USER\\Software]\n\"a\"=\"b\"\n", false},
        {header + "[HKEY_LOCAL_MACHINE\\Software]\n", false},
        {header + "\"a\"=\"value before any key\"\n", false},
        {header + "[HKEY_CURRENT_USER\\Software]\n\"a\"=hex:0g\n", true},
        {header + "[HKEY_CURRENT_USER\\Software]\n\"a\"=\"unterminated\n", true},
        {header + "[HKEY_CURRENT_USER\\Software]\n\"a\"=-\n", true},
        {header + "[HKEY_CURRENT_USER\\Software]\n\"a\"=dword:123456789\n", true},
        {header + "[HKEY_CURRENT_USER\\Software\n", false},
        {QByteArray("\xff\xfeW\0h\0a\0t\0?\0", 12), false},
        {"", false},
    };
    for (const auto& [bytes, keyRead] : damaged) {
        SCOPED_TRACE(bytes.constData());
        // A backup from the previous round would break the check that loading makes none.
        QFile::remove(userFile() + ".bak");
        WriteAll(userFile(), bytes);
        ReloadRegistryConfiguration();
        HKEY key = 0;
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", KEY_READ, &key), keyRead ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
        if (key)
            RegCloseKey(key);
        EXPECT_FALSE(QFile::exists(userFile() + ".bak")) << "kept only when rewritten";

        ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "Fresh", REG_SZ, "1"), ERROR_SUCCESS);
        // The first write after the damage replaces the file and keeps the old bytes unchanged,
        // even for the last row, where the backup is an empty file.
        EXPECT_EQ(ReadAll(userFile() + ".bak"), bytes);
        ReloadRegistryConfiguration();
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Fresh"), QByteArray("1"));
        // In no row is "a" a good value under an accepted key, so it must not turn up after the
        // rewrite either.
        EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software", "a"), QByteArray("<missing>"));
    }
}

TEST_F(RegistryStore, AKeyPathTooDeepIsDamageThatNeitherCrashesNorGrowsTheFile)
{
    for (const int levels : {30000, 12000}) {
        SCOPED_TRACE(levels);
        QByteArray path = "HKEY_CURRENT_USER";
        // Each level adds two bytes to the 17 of the root's name, so 12000 levels make a path of
        // 24017 bytes.
        for (int i = 0; i < levels; ++i)
            path += "\\a";
        const QByteArray bytes = "Windows Registry Editor Version 5.00\n\n[" + path + "]\n\"v\"=\"x\"\n";
        QFile::remove(userFile() + ".bak");
        WriteAll(userFile(), bytes);
        ReloadRegistryConfiguration();
        HKEY key = 0;
        // Even the outermost "a" is absent: a path that is too deep is rejected whole, not cut off
        // at some depth.
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "a", KEY_READ, &key), ERROR_FILE_NOT_FOUND);
        // Damage alone does not make the root read-only.
        EXPECT_TRUE(RegistryRootWritable(HKEY_CURRENT_USER));
        EXPECT_EQ(ReadAll(userFile()), bytes) << "loading writes nothing";

        // The program's probe at start: a value written and deleted in a batch, under a key it creates.
        {
            RegistryWriteBatch batch;
            ASSERT_EQ(Set(HKEY_CURRENT_USER, "SOFTWARE\\Brellwick", "Testing", REG_SZ, "Testing"), ERROR_SUCCESS);
            ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Brellwick", KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
            EXPECT_EQ(RegDeleteValue(key, "Testing"), ERROR_SUCCESS);
            RegCloseKey(key);
            // The value is gone again by now, but the new key still has to be written, so the
            // damaged file is replaced here.
            EXPECT_EQ(batch.Commit(), ERROR_SUCCESS);
        }
        // The deep key must not be written back. With a line for each of its ancestors, 12000
        // levels would come to about 144 million bytes.
        EXPECT_LT(QFileInfo(userFile()).size(), bytes.size());
        EXPECT_EQ(ReadAll(userFile() + ".bak"), bytes);
    }
}

TEST_F(RegistryStore, ReadsSeeWhatAnotherWriterPutInTheFile)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "v", REG_SZ, "mine"), ERROR_SUCCESS);
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "v"), QByteArray("mine"));
    // Changes the file without going through the store and without a reload, so the next read has
    // to notice the new contents by itself.
    WriteAll(userFile(), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\" + kKey.toUtf8()
                             + "]\n\"v\"=\"theirs\"\n");
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "v"), QByteArray("theirs"));
}

TEST_F(RegistryStore, UnwrittenChangesAreLaidOverAnotherWritersFile)
{
    // Two stores of one file, as two processes would have.
    registry::RegistryFile first("HKEY_CURRENT_USER", userFile(), false);
    registry::RegistryFile second("HKEY_CURRENT_USER", userFile(), false);
    using registry::RegistryMutation;
    const QStringList path{"Software", "Merge"};
    // Passing true leaves the change unwritten in this store until flush(); the calls on the
    // second store pass false and write at once.
    ASSERT_EQ(first.apply({RegistryMutation::SetValue, path, "first", REG_SZ, "1"}, true), ERROR_SUCCESS);
    ASSERT_EQ(second.apply({RegistryMutation::CreateKey, path + QStringList{"Child"}, {}, 0, {}}, false),
              ERROR_SUCCESS);
    ASSERT_EQ(second.apply({RegistryMutation::SetValue, path, "second", REG_SZ, "2"}, false), ERROR_SUCCESS);
    // Replaces the pending "1" for the same name, so the flush has to bring "1b".
    ASSERT_EQ(first.apply({RegistryMutation::SetValue, path, "first", REG_SZ, "1b"}, true), ERROR_SUCCESS);
    // The file now holds the second store's key and value, which this store did not have when it
    // took its changes. Writing out its own tree as it stood would erase them.
    ASSERT_EQ(first.flush(), ERROR_SUCCESS);

    EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software\\Merge", "first"), QByteArray("1b"));
    EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software\\Merge", "second"), QByteArray("2"));
    // Nothing was applied to the second store since the first one's flush, yet its tree must
    // already contain the value "first".
    ASSERT_NE(second.tree().find(path), nullptr);
    EXPECT_NE(second.tree().find(path)->value("first"), nullptr);
    // Asks for "child" although the key was created as "Child", so finding it also shows that key
    // names ignore case.
    EXPECT_NE(first.tree().find(path + QStringList{"child"}), nullptr);
}

TEST_F(RegistryStore, ABatchWritesTheFileOnceWhenTheOutermostScopeEnds)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "before", REG_SZ, "1"), ERROR_SUCCESS);
    const QByteArray before = Version(userFile());
    {
        RegistryWriteBatch outer;
        {
            RegistryWriteBatch inner;
            for (int i = 0; i < 150; ++i)
                ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, QString::number(i), REG_SZ, "x"), ERROR_SUCCESS);
            // Reports success without writing, because the outer batch is still open.
            EXPECT_EQ(inner.Commit(), ERROR_SUCCESS);
        }
        EXPECT_EQ(Version(userFile()), before);
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "149"), QByteArray("x")) << "reads see the batch";
    }
    // The outer batch had no Commit() call; leaving its scope was enough to write the file.
    EXPECT_NE(Version(userFile()), before);
    // Makes the last read depend on the file and not on what the batch held in memory.
    ReloadRegistryConfiguration();
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "149"), QByteArray("x"));
}

TEST_F(RegistryStore, TheRootProbeInABatchCostsNoFileWrite)
{
    // Creates a key with a value and deletes the value again within one batch. Each failure comes
    // back as false for the caller to assert.
    const auto probe = [] {
        RegistryWriteBatch batch;
        if (Set(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brellwick\\", "Testing", REG_SZ, "Testing") != ERROR_SUCCESS)
            return false;
        HKEY key = 0;
        RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brellwick\\", 0x2003F, &key);
        const bool deleted = RegDeleteValue(key, "Testing") == ERROR_SUCCESS;
        RegCloseKey(key);
        return deleted && batch.Commit() == ERROR_SUCCESS;
    };
    // The first run leaves a new key behind, so this one does write the file.
    ASSERT_TRUE(probe());
    const QByteArray withKey = ReadAll(machineFile());
    // The path was given with a trailing backslash, which does not become part of the key's name
    // in the file.
    EXPECT_TRUE(withKey.contains("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brellwick]")) << "the key stays";
    EXPECT_FALSE(withKey.contains("Testing"));
    const QByteArray version = Version(machineFile());
    // The key exists by now, so setting and deleting the value cancel out and the batch has
    // nothing to write.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(probe());
    EXPECT_EQ(Version(machineFile()), version);
}

TEST_F(RegistryStore, AFailedWriteIsReportedAndLeavesTheFileAsItWas)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "kept", REG_SZ, "1"), ERROR_SUCCESS);
    const QByteArray before = ReadAll(userFile());
    {
        const FileSizeLimit limit;
        // The value alone is 100000 bytes against a limit of 4096, so the new file cannot be
        // completed.
        EXPECT_EQ(Set(HKEY_CURRENT_USER, kKey, "big", REG_BINARY, QByteArray(100000, 'x')),
                  ERROR_REGISTRY_IO_FAILED);
        // Declared after the limit and therefore destroyed before it, so the batch ends while
        // writes still fail.
        RegistryWriteBatch batch;
        ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "big", REG_BINARY, QByteArray(100000, 'x')), ERROR_SUCCESS);
        EXPECT_EQ(batch.Commit(), ERROR_REGISTRY_IO_FAILED);
    }
    EXPECT_EQ(ReadAll(userFile()), before);
    // The refused value must not linger in memory, where reads would show something the file does
    // not hold.
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "big"), QByteArray("<missing>"));
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "kept"), QByteArray("1"));
    // Once the limit is lifted, the same store writes again; the earlier failures do not stick.
    EXPECT_EQ(Set(HKEY_CURRENT_USER, kKey, "after", REG_SZ, "1"), ERROR_SUCCESS);
}

} // namespace
