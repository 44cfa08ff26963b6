/*
 * Checks how an exported file is opened for viewing and what the user is told when that fails. The
 * routines under test take no shell or window as an argument, so the tests script both ends around
 * them: results queued in the recording shell decide how an open ends, and replies queued in the
 * fake UI answer the message boxes. Afterwards the recorded paths and boxes are compared. Results
 * and replies must be queued before the call that uses them.
 */
#include "program/common/basCommonRoutines.h"

#include "ProgramTestFixture.h"
#include "tests/platform/shellexec/RecordingShell.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using testing_support::FakeUi;

// Googletest builds a new fixture object for each test, so the folder and the shell's records
// start empty each time, and QTemporaryDir removes its folder on destruction.
class ViewExportedFileTest : public program_test::ProgramTestFixture {
protected:
    // Creates an empty file in the temporary folder and returns its full path. The file is closed
    // when the local QFile goes out of scope, so a test can remove it straight away.
    QString Touch(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir m_dir;
    testing_support::RecordingShell m_shell;
};

// The first page's name is the target's with 1 before the extension: out.html gives out1.html. It
// is opened for the argument 2 while it exists. With 3 but no such file, and with 0 although the
// file is back, the target itself is opened.
TEST_F(ViewExportedFileTest, PagedExportOpensItsFirstPageWhenItExists)
{
    const QString target = Touch(QStringLiteral("out.html"));
    const QString firstPage = Touch(QStringLiteral("out1.html"));
    basCommonRoutines::ViewExportedFile(target, 2);
    QFile::remove(firstPage);
    basCommonRoutines::ViewExportedFile(target, 3);
    Touch(QStringLiteral("out1.html"));
    basCommonRoutines::ViewExportedFile(target, 0);

    EXPECT_EQ(m_shell.Opened, (QStringList{firstPage, target, target}));
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
}

TEST_F(ViewExportedFileTest, NoAssociatedProgramOffersOpenWithForThePathAsGiven)
{
    // Spaces, a semicolon and an ampersand would split or alter the path if it went through a
    // command line; the test wants it back unchanged.
    const QString target = QStringLiteral("/tmp/odd name; rm -rf ~ & more.pdf");
    m_shell.OpenResults = {platform::SE_ERR_NOASSOC, platform::SE_ERR_NOASSOC};
    FakeUi().MsgBoxReplies = {platform::vbYes, platform::vbNo};

    basCommonRoutines::ViewExportedFile(target, 99);
    basCommonRoutines::ViewExportedFile(target, 99);

    const auto boxes = FakeUi().CallsOf(QStringLiteral("MsgBox"));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("The exported file cannot be viewed as there is no application associated "
                                            "with this file type. \r\rDo you want to locate an application for viewing "
                                            "this file?"));
    EXPECT_EQ(boxes[0].Style, platform::vbYesNo | platform::vbQuestion);
    EXPECT_EQ(boxes[0].Title, QStringLiteral("Quillery"));
    // Both calls show the box, but the path is handed on once: Yes leads to the open-with choice,
    // No ends the matter.
    EXPECT_EQ(m_shell.OpenedWith, QStringList{target});
}

TEST_F(ViewExportedFileTest, OtherShellFailuresShowTheirTexts)
{
    const std::pair<qint32, const char*> cases[] = {
        {0, "Out of memory"},
        {8, "Out of memory"},
        {2, "File not found"},
        {3, "Path not found"},
        {5, "Path/file access error"},
        {11, "The executable file is invalid or corrupt"},
        {26, "A sharing violation occurred."},
        {27, "This file type does not have a valid file association."},
        {28, "The file could not be opened due to time out. Please try again in a moment."},
        {29, "The file could not be opened because the DDE transaction failed. Please try again in a moment."},
        {30, "The file could not be opened because the target application is busy. Please try again in a moment."},
        {32, "The specified dynamic-link library was not found."},
        {1, "An error occurred occurred whilst trying to open or print the selected file."},
        {12, "An error occurred occurred whilst trying to open or print the selected file."},
        {25, "An error occurred occurred whilst trying to open or print the selected file."},
    };
    for (const auto& [code, text] : cases) {
        // Drops the box of the case before, as the count below expects exactly one.
        FakeUi().Reset();
        m_shell.OpenResults = {code};
        basCommonRoutines::ViewExportedFile(QStringLiteral("/tmp/x.rtf"), 4);
        const auto boxes = FakeUi().CallsOf(QStringLiteral("MsgBox"));
        ASSERT_EQ(boxes.size(), 1) << code;
        EXPECT_EQ(boxes[0].Text, QStringLiteral("Failure to open the exported file. ") + QString::fromUtf8(text)) << code;
        EXPECT_EQ(boxes[0].Style, platform::vbCritical) << code;
        EXPECT_EQ(boxes[0].Title, QStringLiteral("Quillery"));
    }
    FakeUi().Reset();
    // 33 is the first result past the failures: 32 still shows a box, 33 shows none.
    m_shell.OpenResults = {33};
    basCommonRoutines::ViewExportedFile(QStringLiteral("/tmp/x.rtf"), 4);
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("MsgBox")).isEmpty());
    EXPECT_TRUE(m_shell.OpenedWith.isEmpty());
}

TEST_F(ViewExportedFileTest, StartDocOpensTheTrimmedNameAndReturnsTheShellResult)
{
    m_shell.OpenResults = {platform::SE_ERR_FNF};
    EXPECT_EQ(basCommonRoutines::StartDoc(QStringLiteral("  /tmp/a.txt ")), platform::SE_ERR_FNF);
    // Nothing is queued for this second call, so the recorder answers with its default, a
    // successful open.
    EXPECT_EQ(basCommonRoutines::StartDoc(QStringLiteral("/tmp/b.txt")), platform::SHELL_OPENED);
    EXPECT_EQ(m_shell.Opened, (QStringList{QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")}));
}

} // namespace
