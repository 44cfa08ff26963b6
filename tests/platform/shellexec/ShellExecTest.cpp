// The real shell layer against an application registry of the test's own: one viewer program that
// records what it was started with, registered as the default for one file type only.

#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "platform/shellexec/GioShellServices.h"
#include "platform/shellexec/OpenWithDialog.h"
#include "RecordingUiServices.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The folders on the way to the path are created first. A failed open ends only this helper,
// because a fatal assertion returns from the function it stands in; the calling test is marked
// failed but goes on. The file is closed on return, so the bytes are on disk before the shell
// looks at them.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ShellExecTest : public testing::Test {
protected:
    // GIO reads the XDG folders once per process, so the one registry lives as long as the process.
    static void SetUpTestSuite()
    {
        // A repeated run calls this set-up again in the same process; the first folder and its
        // registry then stay in use.
        if (s_root)
            return;
        // Being static, the folder outlives the single tests and is removed when the process ends.
        static QTemporaryDir root;
        s_root = &root;
        const QString data = s_root->filePath(QStringLiteral("data"));
        const QString config = s_root->filePath(QStringLiteral("config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        // The system's type database, but none of its programs.
        const QString system = s_root->filePath(QStringLiteral("system"));
        QDir().mkpath(system);
        // Without the type database the name "page.html" could not be matched to text/html, and so
        // not to the viewer.
        QFile::link(QStringLiteral("/usr/share/mime"), system + QStringLiteral("/mime"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(system));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        // This folder is never created, so no default set elsewhere on the machine can take part.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(s_root->filePath(QStringLiteral("none"))));

        const QString viewer = s_root->filePath(QStringLiteral("viewer.sh"));
        // The script writes one line per argument to its own path plus ".out", the file
        // ViewerOutput() names. A name with blanks that was passed whole gives one line; one split
        // on the way would give several.
        WriteFile(viewer, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.out\"\n");
        // WriteFile leaves the script without the execute bit, and GIO skips a desktop entry whose
        // program it cannot find as an executable.
        QFile::setPermissions(viewer, QFile::permissions(viewer) | QFileDevice::ExeOwner);
        // The %U field lets GIO hand over URLs, which is why ViewerArguments turns "file:" lines
        // back into paths. Only text/html is declared, so other types find no program.
        WriteFile(data + QStringLiteral("/applications/quillery-test-viewer.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Test Viewer\nExec=" + QFile::encodeName(viewer)
                      + " %U\nMimeType=text/html;\n");
        WriteFile(config + QStringLiteral("/mimeapps.list"),
                  "[Default Applications]\ntext/html=quillery-test-viewer.desktop\n");
    }

    QString Folder() const { return s_root->path(); }
    QString ViewerOutput() const { return s_root->filePath(QStringLiteral("viewer.sh.out")); }

    // The viewer runs on its own; wait for what it wrote. A file URL is taken as its path.
    QStringList ViewerArguments() const
    {
        // Starting a program does not wait for it, so the output file is polled for at most ten
        // seconds.
        QDeadlineTimer deadline(10000);
        while (!QFile::exists(ViewerOutput()) && !deadline.hasExpired())
            QThread::msleep(20);
        // The script's redirection creates the file before the loop fills it, so its existence
        // does not yet mean the arguments are in it; the pause leaves time for them.
        QThread::msleep(50);
        QFile file(ViewerOutput());
        // A viewer that never ran gives an empty list, so the comparison in the test fails instead
        // of hanging.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList arguments = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& argument : arguments)
            if (argument.startsWith(QLatin1String("file:")))
                argument = QUrl(argument).toLocalFile();
        return arguments;
    }

    // All tests share one viewer and one output file. Output left by an earlier test would end the
    // wait at once and be taken for this test's result.
    void SetUp() override { QFile::remove(ViewerOutput()); }

    static QTemporaryDir* s_root;
    GioShellServices m_shell;
};

QTemporaryDir* ShellExecTest::s_root = nullptr;

TEST_F(ShellExecTest, OpensALocalFileWithTheDefaultProgramAsOneFileUrl)
{
    // A command line put together for a shell would split this name at the blanks, end the command
    // at the semicolon and run the part in $(). The name coming back unchanged as a single
    // argument shows that none of this happened.
    const QString page = Folder() + QStringLiteral("/my export; $(rm -rf x) 'quoted'.html");
    WriteFile(page, "<html><body>hello</body></html>");

    EXPECT_EQ(m_shell.ShellOpen(page), SHELL_OPENED);
    EXPECT_EQ(ViewerArguments(), QStringList{page});
}

TEST_F(ShellExecTest, AnExistingFileWhoseNameLooksLikeAUrlIsAFile)
{
    // Read as a URL, "notes" would be the scheme. The name is relative, so the current folder has
    // to be the one the file is written to; the existing file then wins, and the viewer gets its
    // absolute path.
    const QString page = QStringLiteral("notes:2024.html");
    QDir::setCurrent(Folder());
    WriteFile(page, "<html></html>");

    EXPECT_EQ(m_shell.ShellOpen(page), SHELL_OPENED);
    EXPECT_EQ(ViewerArguments(), QStringList{Folder() + QStringLiteral("/notes:2024.html")});
}

TEST_F(ShellExecTest, ResultCodesTellTheFailuresApart)
{
    const QString text = Folder() + QStringLiteral("/notes.quillery-unknown");
    // The length is given because the first byte is zero, and a plain C string would end there and
    // leave the file empty.
    WriteFile(text, QByteArray("\x00\x01\x02\xff binary", 11));

    EXPECT_EQ(m_shell.ShellOpen(text), SE_ERR_NOASSOC);
    EXPECT_EQ(m_shell.ShellOpen(Folder() + QStringLiteral("/missing.html")), SE_ERR_FNF);
    // A missing file in an existing folder and a missing folder have different codes, so the
    // folder must be looked at too. The empty target below counts as a missing file.
    EXPECT_EQ(m_shell.ShellOpen(Folder() + QStringLiteral("/no such folder/missing.html")), SE_ERR_PNF);
    EXPECT_EQ(m_shell.ShellOpen(QString()), SE_ERR_FNF);
    EXPECT_EQ(m_shell.ShellOpen(QStringLiteral("quillery-no-such-scheme://x")), SE_ERR_NOASSOC);
}

TEST_F(ShellExecTest, TargetUrisKeepUrlsAndTurnPathsIntoFileUrls)
{
    EXPECT_EQ(ShellTargetUri(QStringLiteral("https://example.org/a?b=1")), QStringLiteral("https://example.org/a?b=1"));
    EXPECT_EQ(ShellTargetUri(QStringLiteral("mailto:a@b.c?subject=x")), QStringLiteral("mailto:a@b.c?subject=x"));
    // A blank becomes %20 and "#" becomes %23; left as it is, "#" would start a fragment and cut
    // the path short.
    EXPECT_EQ(ShellTargetUri(QStringLiteral("/tmp/a b#c.html")), QStringLiteral("file:///tmp/a%20b%23c.html"));
    EXPECT_EQ(ShellTargetUri(QString()), QString());
}

TEST_F(ShellExecTest, OpenWithListsTheProgramsForTheTypeAndStartsTheChosenOne)
{
    const QString page = Folder() + QStringLiteral("/page.html");
    WriteFile(page, "<html></html>");
    QStringList offered;
    // The reply runs inside OpenWith in place of the user, while the dialog exists. It captures
    // "offered" by reference, so that list has to outlive the call. Row 0 is the registered
    // viewer, as the browse entry comes after the programs.
    testing_support::FakeUi().ModalReplies.append([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstPrograms"));
        for (int row = 0; row < list->count(); ++row)
            offered.append(list->item(row)->text());
        list->setCurrentRow(0);
        return int(QDialog::Accepted);
    });

    m_shell.OpenWith(page);

    EXPECT_EQ(offered, (QStringList{QStringLiteral("Test Viewer"), QStringLiteral("Browse for program...")}));
    EXPECT_EQ(ViewerArguments(), QStringList{page});
}

TEST_F(ShellExecTest, OpenWithBrowsedProgramGetsThePathAsOneArgument)
{
    const QString page = Folder() + QStringLiteral("/odd name & more.quillery-unknown");
    WriteFile(page, "x");
    testing_support::FakeUi().ModalReplies.append([](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstPrograms"));
        // No program handles this type, so the browse entry is the only row, and count() - 1
        // selects row 0.
        EXPECT_EQ(list->count(), 1);
        list->setCurrentRow(list->count() - 1);
        return int(QDialog::Accepted);
    });
    // Accepting the browse entry leads to a second dialog, the file dialog, which needs its own
    // reply queued before OpenWith is called.
    FileDialogResult program;
    program.Accepted = true;
    program.FileName = Folder() + QStringLiteral("/viewer.sh");
    testing_support::FakeUi().FileDialogReplies.append(program);

    m_shell.OpenWith(page);

    EXPECT_EQ(ViewerArguments(), QStringList{page});
}

TEST_F(ShellExecTest, CancelledOpenWithStartsNothing)
{
    const QString page = Folder() + QStringLiteral("/page.html");
    WriteFile(page, "<html></html>");

    m_shell.OpenWith(page);  // the fake rejects the chooser unseen

    EXPECT_EQ(testing_support::FakeUi().CallsOf(QStringLiteral("ShowModal")).size(), 1);
    // A program started by mistake would write its output a little later, so checking at once
    // could miss it.
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(ViewerOutput()));
}

} // namespace
