#pragma once
// Starting the real program as a user would, with the probe (ProgramProbe.cpp) loaded into it, and reading
// what the probe saw.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace program_run {

// The build tree's program folder: the test executables sit beside the program.
QString BuildFolder();

// A scratch folder that another user may read; Folder() makes sub-folders in it.
class Workspace {
public:
    Workspace();
    QString Path() const { return m_dir.path(); }
    // A new folder below the workspace; owned by the other user when owned is set and the tests run as root.
    QString Folder(const QString& name, bool owned = false) const;

private:
    QTemporaryDir m_dir;
};

struct Start {
    QString program = {};
    // BRELLWICK_REGISTRY_DIR; when empty the settings live where a user's do, under home.
    QString settingsFolder = {};
    // Another user: uid 65534 when SwitchesUser(), else this user with a home folder of its own.
    bool otherUser = false;
    QStringList arguments = {};
    // BRELLWICK_REGISTRY_READONLY, for a folder whose permissions would not stop the user.
    QString readOnlyRoots = {};
};

struct Outcome {
    int exitCode = -1;
    QStringList report; // the probe's lines
    QString errors;     // what the program wrote to stderr
    QString home;       // the home folder it ran with

    // The report's lines that start with prefix, without it.
    QStringList Lines(const QString& prefix) const;
    // Reached the main window, its page layout preferences and about box with every hosted control
    // created, told nothing, reported nothing, ended well.
    bool RanClean() const;
    QString Describe() const;
};

Outcome StartProgram(const Workspace& workspace, const Start& start);

// Starts program with the process's environment, as the other user (see Start) when otherUser is set.
void Launch(QProcess& process, const QString& program, bool otherUser, const QStringList& arguments = {});

// The three libraries' folders the program loaded them from, or the text of what went wrong.
QStringList LibraryFolders(const Outcome& outcome);

bool RunningAsRoot();
// Whether "another user" is a real one: the tests run as root and uid 65534 may run the build tree's program.
bool SwitchesUser();

} // namespace program_run
