/*
 * Drives the export dialog through its own controls and checks the file name it proposes, the
 * choices it stores and whether a run starts. Each test sets g_Options before opening the dialog,
 * because the proposed name and the chosen format are taken from there on load. The options are
 * then read back from g_Options, and in some tests from a freshly loaded clsOptions, which shows
 * what was really saved. No files are ticked in these tests, so a started run ends at once with a
 * message, and that message serves as the sign that it started.
 */
#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/settings/clsOptions.h"
#include "program/shell/frmExport.h"

#include "EnvironmentScope.h"
#include "tests/program/common/ProgramTestFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testing_support::FakeUi;

const QString kNoFilesTicked = QStringLiteral("No files have been checked for processing");

class ExportDialogTest : public program_test::ProgramTestFixture {
protected:
    // The options and the target name are globals that outlive a test, so both are reset here.
    // Assigning a new clsOptions before loading drops values left in memory by an earlier test.
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        g_Options = clsOptions();
        g_Options.LoadOptions();
        g_sExportFileName.clear();
    }

    // The dialog as the Export command opens it; it deletes itself when closed.
    QPointer<frmExport> Open()
    {
        // The returned QPointer turns null once the dialog has deleted itself, so a test can ask
        // whether it is still there without touching freed memory.
        auto* dialog = new frmExport;
        dialog->show();
        return dialog;
    }

    static bool RunRequested() { return FakeUi().MessagesShown().contains(kNoFilesTicked); }
    static QString Exe() { return App().EXEName(); }
};

TEST_F(ExportDialogTest, ProposesTheProgramsNameInTheStoredFolderWithTheFormatsExtension)
{
    struct Case {
        QString ExportPath;
        qint32 Format;
        QString Expected;
    };
    // The separator is added only when missing and follows the style of the stored path: "C:\Out"
    // gets a backslash and "/srv/out" a slash. Formats 1 and 3 share the .html extension.
    const Case cases[] = {
        {QStringLiteral("C:\\Out\\"), 4, QStringLiteral("C:\\Out\\") + Exe() + QStringLiteral(".rtf")},
        {QStringLiteral("C:\\Out"), 3, QStringLiteral("C:\\Out\\") + Exe() + QStringLiteral(".html")},
        {QStringLiteral("/srv/out"), 1, QStringLiteral("/srv/out/") + Exe() + QStringLiteral(".html")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected.toStdString());
        g_Options.ExportPath = c.ExportPath;
        g_Options.ExportFormat = c.Format;
        QPointer<frmExport> dialog = Open();
        EXPECT_EQ(dialog->txtExportFile->text(), c.Expected);
        // Buttons are looked up by format number, not by position, which is why 99 is a valid key
        // in other tests.
        EXPECT_TRUE(dialog->optExportFormat.at(c.Format)->isChecked());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Quillery 1.2"));
        dialog->close();
    }
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(ExportDialogTest, WithoutAStoredFolderTheUsersDocumentsFolderIsProposed)
{
    QTemporaryDir home, documents, config;
    ASSERT_TRUE(home.isValid() && documents.isValid() && config.isValid());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Papers")));
    QFile userDirs(config.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    // $HOME reaches the file unexpanded, so the dialog's code has to replace it with the home
    // folder to arrive at Papers.
    userDirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    userDirs.close();
    QTemporaryDir noConfig;
    struct Case {
        const char* what;
        QString documentsVariable;
        QString configHome;
        QString expected;
    };
    // The cases follow the order of preference. In the first both sources are present and the
    // variable wins; in the second only the folder list names a folder; in the third neither does,
    // and the home folder is used.
    const Case cases[] = {
        {"the variable", documents.path(), config.path(), documents.path()},
        {"the desktop's folder list", QString(), config.path(), home.filePath(QStringLiteral("Papers"))},
        {"no documents folder", QString(), noConfig.path(), home.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::EnvironmentScope environment{
            {"HOME", home.path()}, {"XDG_DOCUMENTS_DIR", c.documentsVariable}, {"XDG_CONFIG_HOME", c.configHome}};
        // Cleared in each round because the dialog stores the folder it proposes, and the next
        // case would otherwise start with that one.
        g_Options.ExportPath.clear();
        g_Options.ExportFormat = 99;
        QPointer<frmExport> dialog = Open();
        EXPECT_EQ(dialog->txtExportFile->text(), c.expected + QLatin1Char('/') + Exe() + QStringLiteral(".pdf"));
        dialog->close();
        // A separate object loaded from the store proves that the proposed folder was saved,
        // although nothing was exported.
        clsOptions stored;
        stored.LoadOptions();
        EXPECT_EQ(stored.ExportPath, c.expected);
    }
}

TEST_F(ExportDialogTest, EnterInTheNameBoxExports)
{
    QTemporaryDir folder;
    g_Options.ExportFormat = 4;
    QPointer<frmExport> dialog = Open();
    dialog->txtExportFile->setText(folder.filePath(QStringLiteral("mine.rtf")));
    QTest::keyClick(dialog->txtExportFile, Qt::Key_Return);
    EXPECT_TRUE(RunRequested());
    // Either outcome counts as closed: the dialog is already deleted, or it is hidden and still
    // waiting for that.
    EXPECT_FALSE(dialog && dialog->isVisible());
    EXPECT_EQ(g_Options.ExportPath, folder.path());
}

TEST_F(ExportDialogTest, ChoosingAFormatReplacesATypedNameAndStoresTheFormat)
{
    g_Options.ExportPath = QStringLiteral("C:\\Out");
    g_Options.ExportFormat = 99;
    QPointer<frmExport> dialog = Open();
    dialog->txtExportFile->setText(QStringLiteral("D:\\mine\\typed.txt"));

    dialog->optExportFormat.at(4)->click();

    EXPECT_EQ(g_Options.ExportFormat, 4);
    // The whole typed path is dropped, its folder included. The new name is built from the stored
    // folder, and "D:\mine" never gets into the options.
    EXPECT_EQ(dialog->txtExportFile->text(), QStringLiteral("C:\\Out\\") + Exe() + QStringLiteral(".rtf"));
    EXPECT_EQ(g_Options.ExportPath, QStringLiteral("C:\\Out"));
    dialog->close();
}

TEST_F(ExportDialogTest, ExportTakesTheFormatsExtensionStoresTheChoicesAndStartsTheRun)
{
    g_Options.ExportFormat = 4;
    // Starts unticked so that the one click below turns it on; a click only toggles the box.
    g_Options.ViewExportedFile = false;
    QPointer<frmExport> dialog = Open();
    dialog->optExportFormat.at(99)->click();
    dialog->chkOpenExportedFile->click();
    // Set after the format was chosen, since choosing a format overwrites the name. Its .txt
    // ending does not fit format 99, and OK must change it to .pdf while keeping the folder and
    // the name.
    dialog->txtExportFile->setText(QStringLiteral("C:\\Out\\report.txt"));

    dialog->cmdOk->click();

    EXPECT_EQ(dialog->txtExportFile->text(), QStringLiteral("C:\\Out\\report.pdf"));
    EXPECT_EQ(g_Options.ExportFormat, 99);
    EXPECT_EQ(g_Options.ExportPath, QStringLiteral("C:\\Out"));
    EXPECT_TRUE(g_Options.ViewExportedFile);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(RunRequested());
    // The choices were saved when the dialog unloaded.
    clsOptions stored;
    stored.LoadOptions();
    EXPECT_EQ(stored.ExportFormat, 99);
    EXPECT_EQ(stored.ExportPath, QStringLiteral("C:\\Out"));
    EXPECT_TRUE(stored.ViewExportedFile);
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(ExportDialogTest, AnEmptyOrNamelessTargetKeepsTheDialogOpenAndStartsNothing)
{
    // Nothing, only blanks, and a folder without a file name must all be refused in the same way.
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral("C:\\Out\\")}) {
        SCOPED_TRACE(text.toStdString());
        FakeUi().Reset();
        QPointer<frmExport> dialog = Open();
        dialog->txtExportFile->setText(text);
        dialog->cmdOk->click();

        EXPECT_EQ(FakeUi().MessagesShown(), QStringList{QStringLiteral("Please specify a valid export filename")});
        EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).at(0).Style, int(platform::vbInformation));
        // Stops here if the dialog has gone, because the next line goes through the pointer.
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(g_sExportFileName.isEmpty());
        dialog->close();
    }
}

TEST_F(ExportDialogTest, LeavingWithoutExportSetsNoTargetAndStartsNothing)
{
    g_Options.ExportFormat = 99;
    // The Cancel button and closing the window are separate ways out, and both must leave the
    // target name empty.
    QPointer<frmExport> cancelled = Open();
    cancelled->cmdCancel->click();
    EXPECT_FALSE(cancelled && cancelled->isVisible());

    QPointer<frmExport> closed = Open();
    closed->close();

    EXPECT_TRUE(g_sExportFileName.isEmpty());
    EXPECT_FALSE(RunRequested());
}

TEST_F(ExportDialogTest, PagedExportLeavesTheEarlierPagesToTheExportThatReplacesThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Already in the order in which QDir sorts by name, as '.' comes before '1', so the list can
    // be compared directly at the end.
    const QStringList earlier = {QStringLiteral("list.html"), QStringLiteral("list1.html"), QStringLiteral("list2.html")};
    for (const QString& name : earlier) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    g_Options.ExportFormat = 3;
    QPointer<frmExport> dialog = Open();
    dialog->txtExportFile->setText(folder.filePath(QStringLiteral("list.html")));

    dialog->cmdOk->click();

    // Nothing is ticked, so no export runs: the earlier set is all there still.
    EXPECT_TRUE(RunRequested());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), earlier);
}

TEST_F(ExportDialogTest, FilePickerOffersTheFormatsFilterAndCancelChangesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    g_Options.ExportPath = folder.path();
    g_Options.ExportFormat = 4;
    QPointer<frmExport> dialog = Open();
    const QString proposed = dialog->txtExportFile->text();

    // No reply has been queued yet, so this first request ends as a cancel.
    dialog->cmdSelectExportFile->click();
    ASSERT_EQ(FakeUi().FileDialogRequests.size(), 1);
    const platform::FileDialogRequest request = FakeUi().FileDialogRequests.at(0);
    // Format 4 gives filter index 2: the index is a place in the filter list, not the format
    // number.
    EXPECT_EQ(request.FilterIndex, 2);
    EXPECT_EQ(QDir(request.InitialDir).canonicalPath(), QDir(folder.path()).canonicalPath());
    // A file to write: the save dialog, which asks before replacing one.
    EXPECT_TRUE(request.Save);
    EXPECT_TRUE(request.OverwritePrompt);
    EXPECT_EQ(dialog->txtExportFile->text(), proposed);
    EXPECT_EQ(g_Options.ExportPath, folder.path());

    platform::FileDialogResult chosen;
    chosen.Accepted = true;
    chosen.FileName = QStringLiteral("/home/ann/exports/mine.rtf");
    FakeUi().FileDialogReplies = {chosen};
    dialog->cmdSelectExportFile->click();
    EXPECT_EQ(dialog->txtExportFile->text(), chosen.FileName);
    // A folder taken from the picker is stored with its final slash, unlike one stored by OK,
    // which has none. Joining a name to it must work with both.
    EXPECT_EQ(g_Options.ExportPath, QStringLiteral("/home/ann/exports/"));
    dialog->close();
}

TEST_F(ExportDialogTest, AStoredFormatWithoutAButtonIsReportedAndTheBoxStillWorks)
{
    // No button has this number, so loading the form fails at that point. The error is reported
    // once, the dialog still opens, and the extension falls back to .txt.
    g_Options.ExportFormat = 7;
    g_Options.ViewExportedFile = false;
    QPointer<frmExport> dialog = Open();

    ASSERT_EQ(Reports().size(), 1);
    EXPECT_TRUE(Reports()[0].contains(QStringLiteral("Form_Load")));
    EXPECT_EQ(frmExport::GetExportExtension(), QStringLiteral(".txt"));
    // The click must still reach the options after the failed load, so the error may not leave the
    // dialog ignoring its controls.
    dialog->chkOpenExportedFile->click();
    EXPECT_TRUE(g_Options.ViewExportedFile);
    dialog->close();
}

} // namespace
