/*
 * Starts a program in a child process with a controlled environment and gathers its exit code, its
 * stderr and the probe's lines in one Outcome. StartProgram makes the run's folders in the
 * Workspace, lets Launch start the process, and reads the results once it has ended; the checks on
 * Outcome work from those stored values alone. Whether "another user" is a separate uid is decided
 * once per test process by SwitchesUser, and both folder ownership and process start follow that
 * answer, so that they agree.
 */
#include "ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <unistd.h>

namespace program_run {

namespace {

constexpr uid_t kOtherUser = 65534;
// Longer than the 90 seconds after which the probe gives up, so a stuck program normally ends
// itself first, with a "timeout" line and exit code 3.
constexpr int kRunMilliseconds = 120'000;

// The result is setpriv's argument list: "test" with "-x" and a path becomes --reuid=65534
// --regid=65534 --clear-groups -- test -x path. The "--" keeps setpriv from reading the program's
// own options.
QStringList AsOtherUser(const QString& program, const QStringList& arguments)
{
    const QString id = QString::number(kOtherUser);
    return QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id, QStringLiteral("--clear-groups"),
                       QStringLiteral("--"), program}
           + arguments;
}

void HandOver(const QString& path)
{
    // Only root may give a folder away, and SwitchesUser is true only for root. A failure is a
    // warning; the test goes on.
    if (SwitchesUser() && ::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) != 0)
        qWarning("cannot hand %s over", qPrintable(path));
}

} // namespace

QString BuildFolder()
{
    return QCoreApplication::applicationDirPath();
}

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

bool SwitchesUser()
{
    static const bool switches = [] {
        if (!RunningAsRoot())
            return false;
        // Being root is not enough, as a folder above the build tree may be closed to the other
        // uid. So that uid itself asks whether it may execute the program; a setpriv that cannot
        // be started counts as no.
        QProcess probe;
        probe.start(QStringLiteral("setpriv"), AsOtherUser(QStringLiteral("test"), {QStringLiteral("-x"), BuildFolder() + QStringLiteral("/Quillery")}));
        const bool runs = probe.waitForFinished(30'000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
        if (!runs)
            qWarning("uid %u cannot run the build tree's program: \"another user\" is this one with a home of its own", kOtherUser);
        return runs;
    }();
    return switches;
}

Workspace::Workspace()
{
    // QTemporaryDir makes its folder for the owner alone; 755 lets the other user read and pass
    // through it.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

QString Workspace::Folder(const QString& name, bool owned) const
{
    // An existing folder is no error for mkpath, so runs in one workspace share "etc-xdg".
    const QString path = m_dir.filePath(name);
    QDir().mkpath(path);
    if (owned)
        HandOver(path);
    return path;
}

QStringList Outcome::Lines(const QString& prefix) const
{
    QStringList lines;
    for (const QString& line : report) {
        if (line.startsWith(prefix))
            lines << line.mid(prefix.size());
    }
    return lines;
}

bool Outcome::RanClean() const
{
    // A program ended by the probe's time limit fails here twice: its exit code is 3, and _Exit
    // skips the routine that writes "exit".
    return exitCode == 0 && report.contains(QStringLiteral("main window"))
           && report.contains(QStringLiteral("dialog: frmPageLayoutPreferences")) && report.contains(QStringLiteral("dialog: frmAbout"))
           && report.contains(QStringLiteral("exit")) && Lines(QStringLiteral("message: ")).isEmpty()
           && Lines(QStringLiteral("report: ")).isEmpty() && Lines(QStringLiteral("fallback: ")).isEmpty();
}

QString Outcome::Describe() const
{
    // The two texts go in with one call, so a "%3" inside a probe line stays as it is.
    return QStringLiteral("exit code %1\nprobe:\n  %2\nstderr:\n%3").arg(exitCode).arg(report.join(QStringLiteral("\n  ")), errors);
}

Outcome StartProgram(const Workspace& workspace, const Start& start)
{
    // The probe appends to its report, so each run needs a folder of its own, writable by
    // whichever user runs.
    const QString run = workspace.Folder(QStringLiteral("run-") + QUuid::createUuid().toString(QUuid::WithoutBraces), true);
    const QString reportFile = run + QStringLiteral("/probe.txt");
    Outcome outcome;
    outcome.home = workspace.Folder(QStringLiteral("home-") + QFileInfo(run).fileName(), start.otherUser);

    // The tests' own settings and session folders must not reach the program. The removal comes
    // first, because some of these variables are set again below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"BRELLWICK_INSTALLATION_DIR", "BRELLWICK_REGISTRY_DIR", "BRELLWICK_REGISTRY_READONLY",
                             "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "LD_PRELOAD"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), outcome.home);
    // Never the machine's own machine root; this one the other user cannot write.
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), workspace.Folder(QStringLiteral("etc-xdg")));
    if (!start.settingsFolder.isEmpty())
        environment.insert(QStringLiteral("BRELLWICK_REGISTRY_DIR"), start.settingsFolder);
    if (!start.readOnlyRoots.isEmpty())
        environment.insert(QStringLiteral("BRELLWICK_REGISTRY_READONLY"), start.readOnlyRoots);
    // The variable also passes through setpriv or a shell script to the program they start.
    environment.insert(QStringLiteral("LD_PRELOAD"), BuildFolder() + QStringLiteral("/libProgramProbe.so"));
    environment.insert(QStringLiteral("QUILLERY_PROBE_REPORT"), reportFile);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(outcome.home);
    Launch(process, start.program, start.otherUser, start.arguments);
    if (!process.waitForFinished(kRunMilliseconds)) {
        process.kill();
        process.waitForFinished();
    }
    // A crashed or killed program gets -1, which no normal exit gives.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.errors = QString::fromLocal8Bit(process.readAllStandardError());
    // UnknownError is QProcess's answer when nothing went wrong.
    if (process.error() != QProcess::UnknownError)
        outcome.errors += process.errorString();
    QFile report(reportFile);
    if (report.open(QIODevice::ReadOnly | QIODevice::Text))
        outcome.report = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return outcome;
}

void Launch(QProcess& process, const QString& program, bool otherUser, const QStringList& arguments)
{
    // setpriv replaces itself with the program, so exit code, output and kill concern the program
    // itself.
    if (otherUser && SwitchesUser()) {
        process.start(QStringLiteral("setpriv"), AsOtherUser(program, arguments));
    } else {
        process.start(program, arguments);
    }
}

QStringList LibraryFolders(const Outcome& outcome)
{
    QStringList folders;
    for (const QString& library : outcome.Lines(QStringLiteral("library: ")))
        folders << QFileInfo(library).absolutePath();
    // The extra entry makes a caller that compares each folder fail with the description; with no
    // library at all, its loop would otherwise check nothing.
    if (folders.size() != 3)
        folders << QStringLiteral("expected three libraries:\n") + outcome.Describe();
    return folders;
}

} // namespace program_run
