/*
 * Runs the regsvr executable as a child process and judges it by its exit code, its printed text
 * and what it leaves in the registry. Regsvr() starts the tool and then reloads this process's
 * registry configuration, so a ServerPath() call after it sees what the child wrote. The
 * registering tests look up the path, unregister and look again, so a passing run leaves no
 * registration behind.
 */
#include "ComRegistration.h"
#include "EnvironmentScope.h"

#include "platform/registry/Registry.h"
#include "platform/registry/RegistryLocations.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ExitCode is -1 when the child crashed; regsvr itself returns 0, 1 or 2, so no expected value
// matches a crash.
struct RegsvrRun {
    int ExitCode = -1;
    QString Output;
};

RegsvrRun Regsvr(const QStringList& arguments)
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/regsvr"));
    process.setArguments(arguments);
    // Success goes to stdout and errors to stderr; merging them lets Output hold either.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    process.waitForFinished(60000);
    platform::ReloadRegistryConfiguration();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromLocal8Bit(process.readAll())};
}

// Reads the key's default value through this process's own view of the registry; a key that cannot
// be opened gives an empty string, which the tests take as "not registered".
QString ServerPath()
{
    platform::HKEY key = 0;
    if (platform::RegOpenKeyEx(platform::HKEY_CLASSES_ROOT, QStringLiteral("CLSID\\{17A81689-B04C-11D4-8486-0000E20453C8}\\InprocServer32"),
                               platform::KEY_READ, &key) != platform::ERROR_SUCCESS)
        return {};
    QByteArray data;
    platform::RegQueryValueEx(key, QString(), nullptr, &data);
    platform::RegCloseKey(key);
    return QString::fromUtf8(data);
}

TEST(Regsvr, RegistersAndUnregistersALibraryInTheRegistryItRunsWith)
{
    const QString library = testing_support::BuildLibraryPath(QStringLiteral("Faultwise"));
    RegsvrRun run = Regsvr({library});
    EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    EXPECT_EQ(run.Output.trimmed(), QStringLiteral("DllRegisterServer in %1 succeeded.").arg(library));
    EXPECT_EQ(ServerPath(), library);

    run = Regsvr({QStringLiteral("-u"), library});
    EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    EXPECT_EQ(ServerPath(), QString());
}

TEST(Regsvr, WithAnInstallationItRegistersIntoThatInstallationsMachineRootAlone)
{
    QTemporaryDir installation;
    ASSERT_TRUE(installation.isValid());
    const QString root = platform::registry::InstallationRootFile(installation.path());
    // An unreadable file counts as "missing", so a user file newly created by the run also shows
    // up as a difference.
    QFile user(platform::registry::RegistryLocations::FromEnvironment().userFile);
    const QByteArray userBefore = user.open(QIODevice::ReadOnly) ? user.readAll() : QByteArray("missing");
    user.close();
    const QString library = testing_support::BuildLibraryPath(QStringLiteral("Faultwise"));
    RegsvrRun run = Regsvr({QStringLiteral("--installation"), installation.path(), library});
    EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    QFile file(root);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("@=\"" + library.toUtf8() + "\"")) << "the library's own path, machine-wide";
    file.close();
    const QByteArray userAfter = user.open(QIODevice::ReadOnly) ? user.readAll() : QByteArray("missing");
    EXPECT_EQ(userAfter, userBefore) << "nothing in the user's settings";
    EXPECT_EQ(ServerPath(), QString()) << "another installation's registration is not this program's";

    // The variable makes this process look into the installation's root, but only once the
    // configuration is reloaded. It stays set through the unregistration, so the last empty
    // ServerPath() shows that the entry left that root.
    const testing_support::EnvironmentScope scope({{"BRELLWICK_INSTALLATION_DIR", installation.path()}});
    platform::ReloadRegistryConfiguration();
    EXPECT_EQ(ServerPath(), library);
    run = Regsvr({QStringLiteral("-u"), QStringLiteral("--installation"), installation.path(), library});
    EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    EXPECT_EQ(ServerPath(), QString());
}

TEST(Regsvr, ReportsWhatCannotBeDone)
{
    // Exit code 2 means the arguments were rejected before any library was loaded, so a.so need
    // not exist: no library, two libraries, then --installation without its folder.
    EXPECT_EQ(Regsvr({}).ExitCode, 2);
    EXPECT_EQ(Regsvr({QStringLiteral("a.so"), QStringLiteral("b.so")}).ExitCode, 2);
    EXPECT_EQ(Regsvr({QStringLiteral("a.so"), QStringLiteral("--installation")}).ExitCode, 2);
    // Well-formed arguments whose library cannot be registered give 1 instead.
    const RegsvrRun missing = Regsvr({QStringLiteral("/nonexistent/libNothing.so")});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(missing.Output.contains(QStringLiteral("DllRegisterServer in /nonexistent/libNothing.so failed"))) << missing.Output.toStdString();
    // A library without the exports.
    const RegsvrRun notServer = Regsvr({testing_support::BuildLibraryPath(QStringLiteral("platform_vb"))});
    EXPECT_EQ(notServer.ExitCode, 1);
    EXPECT_TRUE(notServer.Output.contains(QStringLiteral("Can't find DLL entry point"))) << notServer.Output.toStdString();
}

} // namespace
