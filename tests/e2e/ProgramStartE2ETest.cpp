// The built program started as users start it: with an empty settings folder, as another user, and with a
// settings folder that cannot be written.

#include "FileBytes.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace program_run;

namespace {

QString BuiltProgram()
{
    return BuildFolder() + QStringLiteral("/Quillery");
}

QByteArray FileBytes(const QString& path)
{
    return testing_support::ReadBytes(path, "missing");
}

// A user's settings file in folder holding the given lines under the program's key; its path.
QString WriteUserSettings(const QString& folder, const QByteArray& lines)
{
    const QString path = folder + QStringLiteral("/HKEY_CURRENT_USER.reg");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Brellwick\\Quillery]\n" + lines);
    return path;
}

TEST(ProgramStart, WithAnEmptySettingsFolderTheBuiltProgramReachesItsMainWindow)
{
    const Workspace workspace;
    const Outcome outcome = StartProgram(workspace, {BuiltProgram(), workspace.Folder(QStringLiteral("settings"))});
    EXPECT_TRUE(outcome.RanClean()) << outcome.Describe().toStdString();
    for (const QString& folder : LibraryFolders(outcome))
        EXPECT_EQ(folder, BuildFolder()) << "the build tree's own libraries";
}

TEST(ProgramStart, AnotherUserStartsTheBuiltProgramAndItsSettingsAreKept)
{
    const Workspace workspace;
    const Outcome first = StartProgram(workspace, {BuiltProgram(), QString(), true});
    EXPECT_TRUE(first.RanClean()) << first.Describe().toStdString();
    for (const QString& folder : LibraryFolders(first))
        EXPECT_EQ(folder, BuildFolder());
    // The machine root of this run cannot be written by the other user; for this user it can.
    const QString saved = SwitchesUser() ? first.home + QStringLiteral("/.config/Brellwick/HKEY_CURRENT_USER.reg")
                                          : workspace.Path() + QStringLiteral("/etc-xdg/Brellwick/HKEY_LOCAL_MACHINE.reg");
    EXPECT_TRUE(FileBytes(saved).contains("\\Brellwick\\Quillery\\Main Window]")) << saved.toStdString();
}

// On a machine where an earlier build ran, the user's settings still hold that build's registration, which is
// read first and names another tree's libraries: make run takes it out and keeps the settings.
TEST(ProgramStart, MakeRunTakesOutTheRegistrationsEarlierBuildsLeftInTheUsersSettings)
{
    const Workspace workspace;
    const QString settings = workspace.Folder(QStringLiteral("settings"));
    const QString elsewhere = workspace.Folder(QStringLiteral("elsewhere"));
    const QString userFile = WriteUserSettings(settings, "\"Columns\"=\"3\"\n");
    for (const QString& library : {QStringLiteral("libFaultwise.so"), QStringLiteral("libJumpwire.so"), QStringLiteral("libbwFrame.so")}) {
        ASSERT_TRUE(QFile::copy(BuildFolder() + QLatin1Char('/') + library, elsewhere + QLatin1Char('/') + library));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BRELLWICK_REGISTRY_DIR"), settings);
        QProcess regsvr;
        regsvr.setProcessEnvironment(environment);
        regsvr.start(BuildFolder() + QStringLiteral("/regsvr"), {elsewhere + QLatin1Char('/') + library});
        ASSERT_TRUE(regsvr.waitForFinished(60'000));
        ASSERT_EQ(regsvr.exitCode(), 0);
    }
    ASSERT_TRUE(FileBytes(userFile).contains(elsewhere.toUtf8()));

    const Outcome outcome = StartProgram(workspace, {QStringLiteral("bash"), settings, false,
                                                     {qEnvironmentVariable("QUILLERY_SOURCE_DIR") + QStringLiteral("/scripts/run.sh"),
                                                      QDir(BuildFolder() + QStringLiteral("/..")).absolutePath()}});
    EXPECT_TRUE(outcome.RanClean()) << outcome.Describe().toStdString();
    for (const QString& folder : LibraryFolders(outcome))
        EXPECT_EQ(folder, QDir(BuildFolder()).absolutePath());
    const QByteArray after = FileBytes(userFile);
    EXPECT_FALSE(after.contains("InprocServer32")) << after.toStdString();
    EXPECT_TRUE(after.contains("\"Columns\"=\"3\"")) << after.toStdString();
}

// A settings folder that another user left (555 and 444) or that this user marked so: the stored home
// folder and font are in effect, the user is told once that changes cannot be saved, and nothing changes.
TEST(ProgramStart, AReadOnlySettingsFolderKeepsTheStoredSettings)
{
    const Workspace workspace;
    const QString home = workspace.Folder(QStringLiteral("scripts"));
    const QString settings = workspace.Folder(QStringLiteral("settings"));
    const QString userFile = WriteUserSettings(settings, "\"Current Home Site\"=\"" + home.toUtf8()
                                                             + "\"\n\n[HKEY_CURRENT_USER\\Software\\Brellwick\\Quillery\\Source]\n"
                                                               "\"Font Name\"=\"DejaVu Serif\"\n");
    const QByteArray stored = FileBytes(userFile);
    QFile::setPermissions(userFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                        | QFile::ReadOther | QFile::ExeOther);

    // As root the permissions stop no write: the folder then belongs to another user, or is marked read-only.
    const bool marked = RunningAsRoot() && !SwitchesUser();
    const Outcome outcome =
        StartProgram(workspace, {BuiltProgram(), settings, RunningAsRoot(), {}, marked ? QStringLiteral("all") : QString()});
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(outcome.exitCode, 0) << outcome.Describe().toStdString();
    EXPECT_TRUE(outcome.report.contains(QStringLiteral("main window"))) << outcome.Describe().toStdString();
    EXPECT_EQ(outcome.Lines(QStringLiteral("message: ")),
              QStringList{QStringLiteral("Failure to update registry\\n\\nThe settings are read as stored, but changes cannot be saved.")})
        << outcome.Describe().toStdString();
    EXPECT_TRUE(outcome.Lines(QStringLiteral("report: ")).isEmpty()) << outcome.Describe().toStdString();
    EXPECT_EQ(outcome.Lines(QStringLiteral("home: ")), QStringList{home});
    EXPECT_EQ(outcome.Lines(QStringLiteral("font: ")), QStringList{QStringLiteral("DejaVu Serif")});
    EXPECT_EQ(FileBytes(userFile), stored);
    EXPECT_EQ(QDir(settings).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("HKEY_CURRENT_USER.reg")});
}

// The suite's tests of registration and settings pass for a user other than the one who built the tree.
TEST(ProgramStart, TheRegistrationAndSettingsTestsPassForAnotherUser)
{
    const Workspace workspace;
    const QString home = workspace.Folder(QStringLiteral("home"), true);
    for (const QString& test : {QStringLiteral("regsvr_test"), QStringLiteral("program_settings_test")}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"BRELLWICK_INSTALLATION_DIR", "BRELLWICK_REGISTRY_DIR", "XDG_CONFIG_HOME"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), home);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(home);
        Launch(process, BuildFolder() + QLatin1Char('/') + test, true);
        ASSERT_TRUE(process.waitForFinished(300'000)) << test.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << test.toStdString() << "\n" << process.readAll().toStdString();
    }
}

} // namespace
