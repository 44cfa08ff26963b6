/*
 * Tests clsOpenSave, whose properties are turned into a file dialog request and filled in again
 * from the reply. The recording FakeUi stands in for the dialog: it logs each request and hands
 * out queued replies in order, and a call with no reply queued counts as cancelled. Tests that
 * check only the request rely on that cancel, which leaves the properties alone. Loops reset the
 * fake for each case where they count requests or queue a fresh reply.
 */
#include "program/common/CommonDialogs.h"
#include "program/common/clsOpenSave.h"

#include "RecordingUiServices.h"

#include "platform/ui/QtUiServices.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace CommonDialogs;
using platform::FileDialogResult;
using testing_support::FakeUi;

// Used to check that no padding from a fixed-size name buffer is left in a returned path.
const QChar kNul(0);

// Builds an accepted reply for one path. The filter index defaults to 1, the first filter, and is
// copied back into the dialog object on OK.
FileDialogResult Chosen(const QString& path, int filterIndex = 1)
{
    FileDialogResult result;
    result.Accepted = true;
    result.FileName = path;
    result.FileNames = {path};
    result.FilterIndex = filterIndex;
    return result;
}

TEST(OpenSaveDialog, NewInstanceDefaults)
{
    clsOpenSave dialog;
    EXPECT_FALSE(dialog.CancelError());
    EXPECT_EQ(dialog.DefaultExt(), QString());
    EXPECT_EQ(dialog.DialogTitle(), QString());
    EXPECT_EQ(dialog.Filename(), QString());
    EXPECT_EQ(dialog.FileTitle(), QString());
    EXPECT_EQ(dialog.Filter(), QStringLiteral("All Files (*.*)|*.*"));
    EXPECT_EQ(dialog.FilterIndex(), 1);
    EXPECT_EQ(dialog.flags(), 0);
    EXPECT_EQ(dialog.InitDir(), QStringLiteral("C:\\"));
    EXPECT_EQ(dialog.MaxFileSize(), 260);
    EXPECT_EQ(dialog.hWnd(), 0);
    EXPECT_EQ(dialog.FileExt(), 0);
}

TEST(OpenSaveDialog, FilterReadsBackAsWrittenUpToTwoTrailingBars)
{
    // At most two closing bars are dropped, so three written bars read back as one. An empty
    // filter stays empty and does not return to the All Files default.
    const struct {
        const char* Written;
        const char* ReadBack;
    } cases[] = {
        {"All Files (*.*)|*.*", "All Files (*.*)|*.*"},
        {"RTF File (*.Rtf)|*.rtf|Text File (*.txt)|*.txt", "RTF File (*.Rtf)|*.rtf|Text File (*.txt)|*.txt"},
        {"All Files (*.*)|*.*|", "All Files (*.*)|*.*"},
        {"All Files (*.*)|*.*||", "All Files (*.*)|*.*"},
        {"All Files (*.*)|*.*|||", "All Files (*.*)|*.*|"},
        {"", ""},
    };
    for (const auto& c : cases) {
        clsOpenSave dialog;
        dialog.SetFilter(QString::fromUtf8(c.Written));
        EXPECT_EQ(dialog.Filter(), QString::fromUtf8(c.ReadBack)) << c.Written;
    }
}

TEST(OpenSaveDialog, ShowOpenAsksForWhatThePropertiesSay)
{
    // A real folder is needed, because an initial folder that does not exist is replaced by the
    // home folder in the request.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    clsOpenSave dialog;
    dialog.SetDialogTitle(QStringLiteral("Export to"));
    dialog.SetFilter(QStringLiteral("All Files (*.*)|*.*|RTF File(*.rtf)|*.rtf|Html File(*.html)|*.html"));
    dialog.SetFilterIndex(3);
    dialog.SetDefaultExt(QStringLiteral("html"));
    dialog.SetInitDir(folder.path() + QLatin1Char('/'));
    // The leading space is deliberate: the proposed name must reach the request untrimmed.
    dialog.SetFilename(QStringLiteral(" /tmp/out/report.html"));
    dialog.Setflags(OFN_HIDEREADONLY);
    dialog.ShowOpen();

    ASSERT_EQ(FakeUi().FileDialogRequests.size(), 1);
    const platform::FileDialogRequest& request = FakeUi().FileDialogRequests.front();
    EXPECT_EQ(request.Title, QStringLiteral("Export to"));
    EXPECT_EQ(request.Filter, QStringLiteral("All Files (*.*)|*.*|RTF File(*.rtf)|*.rtf|Html File(*.html)|*.html"));
    EXPECT_EQ(platform::QtNameFilters(request.Filter).size(), 3);
    EXPECT_EQ(request.FilterIndex, 3);
    EXPECT_EQ(request.DefaultExt, QStringLiteral("html"));
    // The slash added to the folder above is gone in the request.
    EXPECT_EQ(request.InitialDir, QDir(folder.path()).absolutePath());
    EXPECT_EQ(request.FileName, QStringLiteral(" /tmp/out/report.html"));
    EXPECT_FALSE(request.Save);
    EXPECT_FALSE(request.FileMustExist);
    EXPECT_TRUE(request.HideReadOnly);
    EXPECT_FALSE(request.MultiSelect);
}

TEST(OpenSaveDialog, FlagsChooseTheDialogsChecks)
{
    clsOpenSave dialog;
    // OFN_HIDEREADONLY is left out, so the matching field must come out false: each check follows
    // its own flag.
    dialog.Setflags(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT);
    dialog.ShowSave();
    dialog.ShowOpen();
    ASSERT_EQ(FakeUi().FileDialogRequests.size(), 2);
    // The mode comes from the method called and not from the flags, as the same flags give Save
    // true here and false for the ShowOpen after it.
    const platform::FileDialogRequest save = FakeUi().FileDialogRequests[0];
    EXPECT_TRUE(save.Save);
    EXPECT_TRUE(save.FileMustExist);
    EXPECT_TRUE(save.PathMustExist);
    EXPECT_TRUE(save.OverwritePrompt);
    EXPECT_FALSE(save.HideReadOnly);
    EXPECT_FALSE(FakeUi().FileDialogRequests[1].Save);
}

TEST(OpenSaveDialog, TheDefaultDriveFolderOpensOnAnExistingFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The same existing folder written with backslashes, to show that separators are converted
    // before the folder is looked up.
    const QString backslashed = QString(folder.path()).replace(QLatin1Char('/'), QLatin1Char('\\'));
    const struct {
        QString InitDir;
        QString Shown;
    } cases[] = {
        {QStringLiteral("C:\\"), QDir::homePath()},
        {QStringLiteral("D:\\Exports\\"), QDir::homePath()},
        {folder.filePath(QStringLiteral("gone")), QDir::homePath()},
        {folder.path(), folder.path()},
        {backslashed, folder.path()},
    };
    for (const auto& c : cases) {
        // Clears the log, so that the count of one request holds for each case and not just the
        // first.
        FakeUi().Reset();
        clsOpenSave dialog;
        dialog.SetInitDir(c.InitDir);
        dialog.ShowOpen();
        ASSERT_EQ(FakeUi().FileDialogRequests.size(), 1);
        EXPECT_EQ(FakeUi().FileDialogRequests.front().InitialDir, c.Shown) << c.InitDir.toStdString();
        // Falling back to the home folder affects only the request; the property keeps what the
        // caller wrote.
        EXPECT_EQ(dialog.InitDir(), c.InitDir);
    }
}

TEST(OpenSaveDialog, CancelChangesNothingAndRaisesNothing)
{
    clsOpenSave dialog;
    // Unlike ktCmDlg, this class raises nothing on cancel even with CancelError set, so callers
    // must look at the properties to notice one.
    dialog.SetCancelError(true);
    dialog.SetFilename(QStringLiteral("/tmp/old.rtf"));
    dialog.SetFileTitle(QStringLiteral("old.rtf"));
    dialog.SetFilterIndex(2);
    dialog.Setflags(OFN_HIDEREADONLY);
    EXPECT_NO_THROW(dialog.ShowOpen());
    EXPECT_NO_THROW(dialog.ShowSave());
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("FileDialog")).size(), 2);
    EXPECT_EQ(dialog.Filename(), QStringLiteral("/tmp/old.rtf"));
    EXPECT_EQ(dialog.FileTitle(), QStringLiteral("old.rtf"));
    EXPECT_EQ(dialog.FilterIndex(), 2);
    EXPECT_EQ(dialog.flags(), OFN_HIDEREADONLY);
    EXPECT_EQ(dialog.FileExt(), 0);
}

TEST(OpenSaveDialog, OkGivesTheChosenPathAloneWhateverWasProposed)
{
    // The second proposed path is longer than the chosen one, so any tail of it left behind the
    // result would show up.
    for (const QString& proposed : {QString(), QStringLiteral("/home/user/Long/Path/old.rtf")}) {
        FakeUi().Reset();
        clsOpenSave dialog;
        dialog.SetFilename(proposed);
        dialog.SetFilter(QStringLiteral("A|*.a|B|*.b|C|*.c|D|*.d"));
        FakeUi().FileDialogReplies << Chosen(QStringLiteral("/x/a.rtf"), 2);
        dialog.ShowOpen();
        EXPECT_EQ(dialog.Filename(), QStringLiteral("/x/a.rtf"));
        EXPECT_FALSE(dialog.Filename().contains(kNul));
        EXPECT_EQ(dialog.FileTitle(), QStringLiteral("a.rtf"));
        // Counted from zero, the r of rtf is at position 5 in /x/a.rtf, just after the dot.
        EXPECT_EQ(dialog.FileExt(), 5);
        EXPECT_EQ(dialog.FilterIndex(), 2);
    }
}

TEST(OpenSaveDialog, APathLongerThanTheBufferComesBackWhole)
{
    // One slash, 300 letters and the 11 characters of /chosen.vbs make 312, well over the default
    // MaxFileSize of 260. The limit must not cut a returned path.
    const QString path = QStringLiteral("/") + QString(300, QLatin1Char('d')) + QStringLiteral("/chosen.vbs");
    clsOpenSave dialog;
    FakeUi().FileDialogReplies << Chosen(path);
    dialog.ShowOpen();
    EXPECT_EQ(dialog.Filename(), path);
    EXPECT_EQ(dialog.FileTitle(), QStringLiteral("chosen.vbs"));
}

TEST(OpenSaveDialog, AProposedNameLongerThanTheBufferFailsBeforeAnyDialog)
{
    clsOpenSave dialog;
    // The limit applies to the proposed name and allows one character more than MaxFileSize: with
    // 10 set, 11 characters pass and 12 raise error 5.
    dialog.SetMaxFileSize(10);
    dialog.SetFilename(QString(11, QLatin1Char('n')));
    EXPECT_NO_THROW(dialog.ShowOpen());
    dialog.SetFilename(QString(12, QLatin1Char('n')));
    try {
        dialog.ShowSave();
        ADD_FAILURE() << "no error";
    } catch (const platform::VbError& error) {
        EXPECT_EQ(error.Number, 5);
    }
    // The one call is the 11-character ShowOpen. The ShowSave failed before it reached the dialog.
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("FileDialog")).size(), 1);
}

TEST(OpenSaveDialog, FileExtIsTheExtensionsOffsetInThePath)
{
    // The offset is that of the first character after the last dot, so archive.tar.gz gives 15,
    // where gz starts. A dot in a folder name does not count: /x.d/README has no extension and
    // gives the path's length, 11. A name that ends in a dot gives 0.
    const struct {
        const char* Path;
        int Offset;
    } cases[] = {
        {"/x/a.rtf", 5},
        {"/x/archive.tar.gz", 15},
        {"/x.d/README", 11},
        {"/x/name.", 0},
        {"C:\\Docs\\a.html", 10},
    };
    for (const auto& c : cases) {
        FakeUi().Reset();
        clsOpenSave dialog;
        FakeUi().FileDialogReplies << Chosen(QString::fromUtf8(c.Path));
        dialog.ShowOpen();
        EXPECT_EQ(dialog.FileExt(), c.Offset) << c.Path;
    }
}

TEST(OpenSaveDialog, OkMarksAnExtensionOtherThanTheDefaultAndTrimsFolderAndFilter)
{
    clsOpenSave dialog;
    dialog.Setflags(OFN_HIDEREADONLY);
    dialog.SetDefaultExt(QStringLiteral("html"));
    // On OK the folder loses spaces at both ends, while the filter set below loses only the
    // leading one and keeps its last.
    dialog.SetInitDir(QStringLiteral("  /tmp/ "));
    dialog.SetFilter(QStringLiteral(" Html|*.html "));
    // The first reply's rtf differs from the default html and sets the extension flag. The second
    // differs only in case, which does not count, so the flag from the first call must be cleared
    // again.
    FakeUi().FileDialogReplies << Chosen(QStringLiteral("/x/a.rtf")) << Chosen(QStringLiteral("/x/b.HTML"));
    dialog.ShowOpen();
    EXPECT_EQ(dialog.flags(), OFN_HIDEREADONLY | OFN_EXTENSIONDIFFERENT);
    EXPECT_EQ(dialog.InitDir(), QStringLiteral("/tmp/"));
    EXPECT_EQ(dialog.Filter(), QStringLiteral("Html|*.html "));
    EXPECT_EQ(dialog.DefaultExt(), QStringLiteral("html"));
    dialog.ShowOpen();
    EXPECT_EQ(dialog.flags(), OFN_HIDEREADONLY);
}

} // namespace
