// Installations and build trees of the program: each starts with its own libraries, for any user, and
// outlives the removal of another.

#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QMap>
#include <gtest/gtest.h>

using namespace program_run;

namespace {

// The program's files of the build tree, copied into folder, and registered there as the build does.
void CopyBuildTree(const QString& folder)
{
    // The registry files are not copied, as they would name the build tree's own folder;
    // registering below writes entries for the copy. All files must be in place first, because the
    // copied regsvr is the one that runs.
    for (const QString& name : {QStringLiteral("Quillery"), QStringLiteral("regsvr"), QStringLiteral("CurrentKeywords.xml"),
                                QStringLiteral("Quillery.vbs"), QStringLiteral("libFaultwise.so"),
                                QStringLiteral("libJumpwire.so"), QStringLiteral("libbwFrame.so")})
        ASSERT_TRUE(QFile::copy(BuildFolder() + QLatin1Char('/') + name, folder + QLatin1Char('/') + name)) << name.toStdString();
    // One process for each library, with the tree it belongs to passed as the installation.
    for (const QString& library : {QStringLiteral("libFaultwise.so"), QStringLiteral("libJumpwire.so"), QStringLiteral("libbwFrame.so")}) {
        QProcess regsvr;
        // Joins error output to standard output, so that a failure shows both.
        regsvr.setProcessChannelMode(QProcess::MergedChannels);
        regsvr.start(folder + QStringLiteral("/regsvr"), {QStringLiteral("--installation"), folder, folder + QLatin1Char('/') + library});
        ASSERT_TRUE(regsvr.waitForFinished(60'000));
        ASSERT_EQ(regsvr.exitCode(), 0) << regsvr.readAll().toStdString();
    }
}

// The keys of a desktop entry file with their values as written.
QMap<QString, QString> DesktopEntry(const QString& path)
{
    QMap<QString, QString> entry;
    QFile file(path);
    // An unreadable file gives an empty map, whose values are empty strings and match no expected
    // path.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Requiring the equals sign past the first position drops blank lines, group headings and
        // lines without a key. The split is at the first one, so "Exec=run a=b" gives the key
        // "Exec" and the value "run a=b". A key that occurs twice keeps its last value.
        if (equals > 0 && !line.startsWith(QLatin1Char('#')))
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    return entry;
}

TEST(ProgramInstall, TheInstalledProgramStartsForAnyUserWithAnEmptySettingsFolder)
{
    const Workspace workspace;
    // The blanks in the path put the launcher, the registered library paths and the desktop entry
    // to the test, as each breaks if a path is left unquoted where quotes are needed.
    const QString prefix = workspace.Folder(QStringLiteral("prefix with space"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    // Installs from the finished build tree, with CMake and the tree's folder named by the build.
    install.start(QStringLiteral(QUILLERY_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(QUILLERY_BUILD_DIR), QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(300'000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const QString folder = prefix + QStringLiteral("/lib/quillery");
    // The registry file belongs to the list because the installed libraries are found through
    // entries made at install time, not at the first start.
    for (const QString& name : {QStringLiteral("Quillery"), QStringLiteral("CurrentKeywords.xml"), QStringLiteral("Quillery.vbs"),
                                QStringLiteral("libFaultwise.so"), QStringLiteral("libJumpwire.so"), QStringLiteral("libbwFrame.so"),
                                QStringLiteral("registry/HKEY_LOCAL_MACHINE.reg")})
        EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + name)) << name.toStdString();

    // The second round runs as another user with a settings folder of their own, so it cannot lean
    // on anything the first start left there.
    for (const bool otherUser : {false, true}) {
        SCOPED_TRACE(otherUser ? "another user" : "this user");
        const Outcome outcome =
            StartProgram(workspace, {prefix + QStringLiteral("/bin/quillery"), workspace.Folder(QStringLiteral("settings"), otherUser), otherUser});
        EXPECT_TRUE(outcome.RanClean()) << outcome.Describe().toStdString();
        // A library taken from the build tree would also let the program start, so a clean run
        // isn't enough: each folder must be the installation's.
        for (const QString& libraries : LibraryFolders(outcome))
            EXPECT_EQ(libraries, folder) << "the installation's own libraries";
    }

    const QMap<QString, QString> entry = DesktopEntry(prefix + QStringLiteral("/share/applications/quillery.desktop"));
    // Quoted, because the launcher would otherwise split the command at the blanks in the prefix.
    // The icon is a plain path and takes no quotes.
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), '"' + prefix + QStringLiteral("/bin/quillery\""));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")), prefix + QStringLiteral("/share/icons/hicolor/64x64/apps/quillery.png"));
    EXPECT_TRUE(QFileInfo::exists(entry.value(QStringLiteral("Icon"))));
}

TEST(ProgramInstall, TwoBuildTreesEachLoadTheirOwnLibrariesAndOutliveEachOther)
{
    const Workspace workspace;
    const QString first = workspace.Folder(QStringLiteral("first/build/bin"));
    const QString second = workspace.Folder(QStringLiteral("second/build/bin"));
    CopyBuildTree(first);
    CopyBuildTree(second);
    // One user, one settings folder, as on a developer's machine.
    const QString settings = workspace.Folder(QStringLiteral("settings"));

    // The second tree starts with settings the first has already used. If a library's place were
    // remembered there, it would load the first tree's copy.
    for (const QString& tree : {first, second}) {
        const Outcome outcome = StartProgram(workspace, {tree + QStringLiteral("/Quillery"), settings});
        EXPECT_TRUE(outcome.RanClean()) << outcome.Describe().toStdString();
        for (const QString& libraries : LibraryFolders(outcome))
            EXPECT_EQ(libraries, tree);
    }

    // Takes the libraries from the tree that started first, leaving its program file in place, so
    // anything still pointing there now fails.
    for (const QString& library : {QStringLiteral("libFaultwise.so"), QStringLiteral("libJumpwire.so"), QStringLiteral("libbwFrame.so")})
        ASSERT_TRUE(QFile::remove(first + QLatin1Char('/') + library));
    const Outcome outcome = StartProgram(workspace, {second + QStringLiteral("/Quillery"), settings});
    EXPECT_TRUE(outcome.RanClean()) << outcome.Describe().toStdString();
    for (const QString& libraries : LibraryFolders(outcome))
        EXPECT_EQ(libraries, second);
}

} // namespace
