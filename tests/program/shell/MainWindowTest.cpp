/*
 * Drives a real main window over a small temporary folder and checks its list, tree, panes, source
 * panel, commands and stored settings. SetUp writes the files and resets the global options, while
 * the window is built on the first call of Main(), so a test can change g_Options before loading
 * reads them. Search() sets filter and subfolder choice and clicks the home node; Names() and
 * Item() then read the list. Message boxes, modal windows and print dialogs end in FakeUi(), which
 * records the calls and plays prepared replies. Options, openers and the preview window are shared
 * by the tests, so each must leave them clean.
 */
#include "program/shell/frmMain.h"

#include "DocumentText.h"
#include "EnvironmentScope.h"
#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/engine/OutputRequest.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/settings/clsOptions.h"
#include "program/shell/DirTree.h"
#include "program/shell/FolderListing.h"
#include "program/shell/ShellWindows.h"
#include "program/shell/basMain_OutputEntry.h"
#include "program/shell/basMain_Startup.h"
#include "program/shell/frmExport.h"
#include "program/shell/SplitterBar.h"
#include "program/shell/Twips.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/vb/OleColor.h"

#include "tests/program/common/ProgramTestFixture.h"
#include "tests/program/common/ProgramWindows.h"
#include "tests/program/common/SearchYield.h"
#include "UnprivilegedScope.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>
#include <sys/stat.h>

namespace {

using testing_support::FakeUi;

// The home folder holds four files at its top, one in sub and one in sub/inner. Every file has a
// marker word of its own, so the text of a preview tells which files were processed.
class MainWindowTest : public program_test::ProgramTestFixture {
protected:
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_base = m_folder.path();
        // Assigning a new object first drops what an earlier test changed in memory; LoadOptions()
        // then reads the stored settings over the defaults.
        g_Options = clsOptions();
        g_Options.LoadOptions();
        g_Options.ViewExportedFile = false;
        g_sExportFileName.clear();
        // The state at program start. Loading the window sets it back to false, and the main
        // toolbar does nothing while it is true.
        g_bMainFormLoading = true;
        Write(QStringLiteral("one.vbs"), "one_marker = 1\r\n");
        Write(QStringLiteral("Two.VBS"), "two_marker = 2\r\n");
        Write(QStringLiteral("notes.txt"), "notes_marker = 3\r\n");
        Write(QStringLiteral(".hidden.vbs"), "hidden_marker = 4\r\n");
        Write(QStringLiteral("sub/deep.vbs"), "deep_marker = 5\r\n");
        Write(QStringLiteral("sub/inner/deeper.txt"), "deeper_marker = 6\r\n");
        g_Options.CurrentHomeSite = m_base;
        // Comes last, so that calls recorded before the test body do not count in it.
        FakeUi().Reset();
    }

    void TearDown() override
    {
        // The reports are read while the window still exists. The window then goes before the
        // other program windows, and the base fixture is torn down last.
        EXPECT_TRUE(Reports().isEmpty()) << Reports().join(QStringLiteral("\n")).toStdString();
        m_main.reset();
        program_test::UnloadProgramWindows();
        ProgramTestFixture::TearDown();
    }

    // Creates or overwrites a file below the home folder and returns its full path. Missing parent
    // folders are made first: sub/inner/deeper.txt needs both sub and inner. It relies on m_base
    // being set.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_base + QLatin1Char('/') + name;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Builds the window on first use and returns the same one afterwards. Settings meant to act on
    // loading must be in g_Options before this call; after m_main.reset() the next call loads them
    // again.
    frmMain& Main()
    {
        if (!m_main)
            m_main = std::make_unique<frmMain>();
        return *m_main;
    }

    // The tree widget sits inside the dirTree control, and its first top-level item is the home
    // folder. Ask for the node anew after the home folder changes, since the old tree's items are
    // then gone.
    QTreeWidgetItem* HomeNode() { return Main().dirTree->findChild<QTreeWidget*>(QStringLiteral("DirTree"))->topLevelItem(0); }

    // Lists the home folder with the filter and subfolder choice given.
    QStringList Search(const QString& filter, bool subfolders)
    {
        Main().txtFileFilter->setCurrentText(filter);
        // The option is set directly because clicking the check box would start a listing of its
        // own.
        g_Options.ShowFilesInSubFolders = subfolders;
        // The click returns when the search is over, so the list can be read straight away.
        Main().DirTree_Click(HomeNode());
        return Names();
    }

    // Looks at every window of that name below the main window, because a search started inside
    // another may have one of its own. Main() must have been called before.
    bool CancelWindowShown() const
    {
        const auto windows = m_main->findChildren<QWidget*>(QStringLiteral("frmCancelSearch"));
        return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* w) { return w->isVisible(); });
    }

    // The names in the order the list shows them, which lets a test compare contents and sorting
    // in one step.
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < m_main->lvwFiles->topLevelItemCount(); ++i)
            names << m_main->lvwFiles->topLevelItem(i)->text(0);
        return names;
    }

    // Null when no row has exactly this name, with case counting. If two folders hold the same
    // name, the first row is returned. A new listing replaces the rows, so the pointer must not be
    // kept across a search.
    QTreeWidgetItem* Item(const QString& name) const
    {
        const auto found = m_main->lvwFiles->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    QString PreviewedText() const
    {
        return testing_support::JoinedText(frmPreview::Instance().vsPrinter->GetDocument());
    }

    // Deleted with its contents when the fixture is destroyed, which is after TearDown() has let
    // go of the window.
    QTemporaryDir m_folder;
    // Has no slash at its end, so paths are joined with one.
    QString m_base;
    // Null until Main() is called; the const helpers use it without a check.
    std::unique_ptr<frmMain> m_main;
};

TEST_F(MainWindowTest, LoadingRestoresGeometryAndPanelSettings)
{
    // Places and sizes are in twips. The values are multiples of 15, so at 96 dpi they turn into
    // whole pixels and come back unchanged: 12000 twips are 800 pixels, 3900 are 260.
    g_Options.MainWindowLeft = 300;
    g_Options.MainWindowTop = 450;
    g_Options.MainWindowWidth = 12000;
    g_Options.MainWindowHeight = 9000;
    g_Options.VerticalSplitterPosition = 3900;
    g_Options.HorizontalSplitterPosition = 2400;
    g_Options.FileFilter = QStringLiteral("*.txt");
    g_Options.SourceWordWrap = true;
    g_Options.SourceFontBold = true;
    g_Options.SourceFontItalic = false;
    g_Options.SourceFontSize = 14;
    g_Options.SourceFontColor = 0x0000FF;
    g_Options.ShowFilesInSubFolders = true;

    frmMain& main = Main();

    EXPECT_EQ(twips::Left(&main), 300);
    EXPECT_EQ(twips::Top(&main), 450);
    EXPECT_EQ(twips::Width(&main), 12000);
    EXPECT_EQ(twips::Height(&main), 9000);
    EXPECT_EQ(twips::Left(main.spltVertical), 3900);
    EXPECT_EQ(twips::Top(main.spltHorizontal), 2400);
    EXPECT_EQ(main.txtFileFilter->currentText(), QStringLiteral("*.txt"));
    EXPECT_EQ(main.cboFontSize->currentText(), QStringLiteral("14"));
    // An OLE colour keeps red in its lowest byte, so this value is pure red.
    EXPECT_EQ(main.clrpForground->Color(), 0x0000FFu);
    EXPECT_TRUE(main.tbSource->findChild<QAction*>(QStringLiteral("WordWrap"))->isChecked());
    EXPECT_TRUE(main.tbSource->findChild<QAction*>(QStringLiteral("Bold"))->isChecked());
    EXPECT_FALSE(main.tbSource->findChild<QAction*>(QStringLiteral("Italic"))->isChecked());
    EXPECT_TRUE(main.chkSearchSubDirectories->isChecked());
    EXPECT_EQ(main.txtHomeDirectory->currentText(), m_base);
    EXPECT_TRUE(main.FormLoaded());
    EXPECT_FALSE(g_bMainFormLoading);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Quillery 1.2"));
    // This 14 is the number of sizes offered, not the size chosen above.
    EXPECT_EQ(main.cboFontSize->count(), 14);
}

TEST_F(MainWindowTest, AStoredHomeFolderThatIsGoneShowsAllDrives)
{
    // The stored path does not exist, so loading has to fall back to the entry for all drives
    // without an error report.
    g_Options.CurrentHomeSite = m_base + QStringLiteral("/gone");
    EXPECT_EQ(Main().txtHomeDirectory->currentText(), QStringLiteral("[All Drives]"));
}

TEST_F(MainWindowTest, ClosingSavesGeometrySplittersAndHomeFolder)
{
    g_Options.MainWindowWidth = 15000;
    frmMain& main = Main();
    main.spltVertical_MouseDown(Qt::LeftButton, 0);
    // The release point is counted from the bar's own left edge, and the bar lands 30 twips before
    // it. With the bar at 3000 the argument is 30 + 3900 - 3000 = 930, and 3000 + 930 - 30 gives
    // 3900.
    main.spltVertical_MouseUp(30 + 3900 - twips::Left(main.spltVertical));
    main.spltHorizontal_MouseDown(Qt::LeftButton, 0);
    main.spltHorizontal_MouseUp(30 + 2400 - twips::Top(main.spltHorizontal));
    // resize() takes pixels; at 96 dpi this is 700 by 500.
    main.resize(platform::TwipsToPixels(QSize(10500, 7500)));
    // Entry 9 of the File menu is Exit, which stores the settings on the way out.
    main.mnuFileArray_Click(9);

    // The options in memory are thrown away and loaded again, so the checks below see what was
    // really stored.
    g_Options = clsOptions();
    g_Options.LoadOptions();
    EXPECT_EQ(g_Options.VerticalSplitterPosition, 3900);
    EXPECT_EQ(g_Options.HorizontalSplitterPosition, 2400);
    EXPECT_EQ(g_Options.MainWindowWidth, 10500);
    EXPECT_EQ(g_Options.MainWindowHeight, 7500);
    EXPECT_EQ(g_Options.CurrentHomeSite, m_base);
}

TEST_F(MainWindowTest, TheHelpMenuShowsTheAboutBoxOwnedByTheMainWindow)
{
    Main().mnuHelpArray_Click(9);
    // Two entries are clicked and one modal window is expected, so one of the two must open none.
    Main().mnuHelpArray_Click(7);
    const auto shown = FakeUi().CallsOf(QStringLiteral("ShowModal"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().Text, QStringLiteral("frmAbout"));
}

TEST_F(MainWindowTest, CtrlXExitsAlsoFromATextBox)
{
    g_Options.MainWindowWidth = 15000;
    frmMain& main = Main();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.txtFileFilter->setFocus();
    main.txtFileFilter->setCurrentText(QStringLiteral("*.txt"));
    // With the text selected, a box that took Ctrl+X for itself would cut it. The unchanged text
    // below shows that the key went to Exit.
    main.txtFileFilter->lineEdit()->selectAll();
    main.spltVertical_MouseDown(Qt::LeftButton, 30);
    main.spltVertical_MouseUp(30 + 4200 - twips::Left(main.spltVertical));
    QTest::keyClick(main.txtFileFilter->lineEdit(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(main.txtFileFilter->currentText(), QStringLiteral("*.txt"));
    // The splitter place can only come back from the store if Exit ran its saving.
    g_Options = clsOptions();
    g_Options.LoadOptions();
    EXPECT_EQ(g_Options.VerticalSplitterPosition, 4200);
}

TEST_F(MainWindowTest, ExportOpensTheExportDialogWithoutOwner)
{
    QList<QWidget*> owners;
    // The recorder stands in for the dialog and notes the owner it is given, once for the menu and
    // once for the toolbar.
    shellwindows::SetOpener(QStringLiteral("frmExport"), [&](QWidget* owner) { owners << owner; });
    Main().mnuOutputArray_Click(1);
    Main().tbMain_ButtonClick(QStringLiteral("export"));
    // The recorder refers to a local list, so it must be removed before the test returns.
    shellwindows::SetOpener(QStringLiteral("frmExport"), {});
    EXPECT_EQ(owners, (QList<QWidget*>{nullptr, nullptr}));
}

TEST_F(MainWindowTest, PanesKeepTheirRoomWhateverTheStoredSplitterPlaces)
{
    // Zero would leave the left and upper panes no room, so loading has to push both bars inward.
    g_Options.HorizontalSplitterPosition = 0;
    g_Options.VerticalSplitterPosition = 0;
    frmMain& main = Main();
    const int topRoom = twips::Height(main.picTopLeft);
    const int leftRoom = twips::Width(main.picLeft);
    // The home folder box, and rows of the tree below it.
    EXPECT_GE(topRoom, twips::Top(main.txtHomeDirectory) + twips::Height(main.txtHomeDirectory) + 600);
    EXPECT_GE(leftRoom, twips::Width(main.tbMiniToolbar));
    // The right pane starts 61 twips after the bar's left edge. Places fall on whole pixels, 15
    // twips at 96 dpi, hence the tolerance of 15.
    EXPECT_NEAR(twips::Left(main.picRight), twips::Left(main.spltVertical) + 61, 15);
    EXPECT_NEAR(twips::Top(main.picBottomLeft), twips::Top(main.spltHorizontal) + 61, 15);

    // Now far beyond the other end: 60000 twips are 4000 pixels at 96 dpi.
    g_Options.HorizontalSplitterPosition = 60000;
    g_Options.VerticalSplitterPosition = 60000;
    // Dropping the window makes the next Main() build another one that loads these places.
    m_main.reset();
    frmMain& again = Main();
    EXPECT_GE(twips::Height(again.lvwFiles), 600);
    EXPECT_GE(again.picRight->width(), again.tbSource->sizeHint().width());
}

TEST_F(MainWindowTest, TheFileButtonsShowWholeInTheirStrip)
{
    frmMain& main = Main();
    EXPECT_TRUE(main.picFileSelectionButtons->rect().contains(main.tbMiniToolbar->geometry()))
        << main.tbMiniToolbar->height() << " px bar in a " << main.picFileSelectionButtons->height() << " px strip";
}

TEST_F(MainWindowTest, ADroppedSplitterStaysWhereThePanesOnBothSidesKeepTheirRoom)
{
    g_Options.MainWindowWidth = 15000;
    g_Options.MainWindowHeight = 10000;
    frmMain& main = Main();
    // Drops the bar at the wanted place and returns where it came to rest, which differs when a
    // pane would lose its least room.
    const auto dropVertical = [&](int at) {
        main.spltVertical_MouseDown(Qt::LeftButton, 30);
        main.spltVertical_MouseUp(30 + at - twips::Left(main.spltVertical));
        EXPECT_NEAR(twips::Left(main.picRight), twips::Left(main.spltVertical) + 61, 15);
        return twips::Left(main.spltVertical);
    };
    const int frameWidth = twips::InnerWidth(main.picOuterFrame);
    // Asking for places beyond both ends finds the limits themselves, so the test needs no fixed
    // numbers for them.
    const int leftmost = dropVertical(15);
    EXPECT_GE(main.picLeft->width(), main.tbMiniToolbar->width());
    const int rightmost = dropVertical(frameWidth + 600);
    EXPECT_GE(main.picRight->width(), main.tbSource->sizeHint().width());
    // Without a real gap between the limits, the drop in the middle would prove nothing.
    ASSERT_LT(leftmost + 60, rightmost);
    // Between the limits the bar stays where it is dropped, to the pixel. With limits 3000 and
    // 7995 the middle is 10995 / 2 = 5497; the neighbouring pixel places 5490 and 5505 are both
    // within 15.
    EXPECT_NEAR(dropVertical((leftmost + rightmost) / 2), (leftmost + rightmost) / 2, 15);

    // The same for the bar between tree and list, measured from the top.
    const auto dropHorizontal = [&](int at) {
        main.spltHorizontal_MouseDown(Qt::LeftButton, 30);
        main.spltHorizontal_MouseUp(30 + at - twips::Top(main.spltHorizontal));
        return twips::Top(main.spltHorizontal);
    };
    const int leftHeight = twips::InnerHeight(main.picLeft);
    const int highest = dropHorizontal(15);
    EXPECT_GT(main.dirTree->height(), main.txtHomeDirectory->height());
    const int lowest = dropHorizontal(leftHeight + 600);
    EXPECT_GE(twips::Height(main.lvwFiles), 600);
    ASSERT_LT(highest + 60, lowest);
    EXPECT_NEAR(dropHorizontal((highest + lowest) / 2), (highest + lowest) / 2, 15);

    // The right button starts no drag, and a move without one moves nothing.
    const int before = twips::Left(main.spltVertical);
    main.spltVertical_MouseDown(Qt::RightButton, 900);
    main.spltVertical_MouseMove(900);
    main.spltVertical_MouseUp(900);
    EXPECT_EQ(twips::Left(main.spltVertical), before);
}

TEST_F(MainWindowTest, AFolderSearchListsTheMatchingFiles)
{
    struct Case {
        QString filter;
        bool subfolders;
        QStringList expected;   // sorted by name without regard to case
    };
    // Blanks around the filter and its case do not matter, and an empty filter lists everything,
    // as [All Files] does. Patterns are separated by semicolons and ignore case, so *.VBS finds
    // one.vbs. Files with a leading dot are listed like others.
    const Case cases[] = {
        {QStringLiteral("  [all files] "), false, {QStringLiteral(".hidden.vbs"), QStringLiteral("notes.txt"), QStringLiteral("one.vbs"), QStringLiteral("Two.VBS")}},
        {QString(), false, {QStringLiteral(".hidden.vbs"), QStringLiteral("notes.txt"), QStringLiteral("one.vbs"), QStringLiteral("Two.VBS")}},
        {QStringLiteral("*.VBS"), false, {QStringLiteral(".hidden.vbs"), QStringLiteral("one.vbs"), QStringLiteral("Two.VBS")}},
        {QStringLiteral("*.txt"), true, {QStringLiteral("deeper.txt"), QStringLiteral("notes.txt")}},
        {QStringLiteral("o*.vbs;*.txt"), true, {QStringLiteral("deeper.txt"), QStringLiteral("notes.txt"), QStringLiteral("one.vbs")}},
        {QStringLiteral("*.vbs"), true, {QStringLiteral(".hidden.vbs"), QStringLiteral("deep.vbs"), QStringLiteral("one.vbs"), QStringLiteral("Two.VBS")}},
    };
    Main();
    for (const Case& c : cases)
        EXPECT_EQ(Search(c.filter, c.subfolders), c.expected) << c.filter.toStdString() << " " << c.subfolders;

    QTreeWidgetItem* deep = Item(QStringLiteral("deep.vbs"));
    ASSERT_NE(deep, nullptr);
    // A row keeps its folder without the file name, both as data and in the third column; folder,
    // slash and first column together make the full path.
    EXPECT_EQ(deep->data(0, Qt::UserRole).toString(), m_base + QStringLiteral("/sub"));
    EXPECT_EQ(deep->text(2), m_base + QStringLiteral("/sub"));
    EXPECT_FALSE(deep->text(1).isEmpty());
    // The note about the folder being searched has to be gone once the search is over.
    EXPECT_EQ(m_main->sbStatusBarPanel1->text(), QString());
    EXPECT_FALSE(CancelWindowShown());
}

TEST_F(MainWindowTest, CancellingASearchKeepsWhatWasFoundAndTheNextStartsAfresh)
{
    Main();
    // The user presses "Cancel Search" as soon as its window shows.
    struct PressCancel : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Installed on the application, the filter sees the events of all its objects, hence
            // the test by name. The click falls inside the window's Show event, so the search is
            // cancelled before it has listed a file. Returning false lets the event go on.
            if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmCancelSearch"))
                static_cast<QWidget*>(watched)->findChild<QPushButton*>(QStringLiteral("cmdCancelSearch"))->click();
            return false;
        }
    } pressCancel;
    qApp->installEventFilter(&pressCancel);
    EXPECT_TRUE(Search(QStringLiteral("[All Files]"), true).isEmpty());
    // Removed before the second search, which would otherwise be cancelled too.
    qApp->removeEventFilter(&pressCancel);
    EXPECT_TRUE(m_main->lvwFiles->isVisible());

    // The cancelled state must not carry over: this search finds notes.txt and deeper.txt.
    EXPECT_EQ(Search(QStringLiteral("*.txt"), true).size(), 2);
}

TEST_F(MainWindowTest, ASecondListingDuringASearchTakesOver)
{
    Main();
    // While the first search yields, the user applies another filter.
    struct ApplyAnother : QObject {
        frmMain* main = nullptr;
        bool done = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (!done && event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmCancelSearch")) {
                // Set before the second listing starts, because that listing shows a cancel window
                // as well and would enter this branch again without end.
                done = true;
                main->txtFileFilter->setCurrentText(QStringLiteral("*.txt"));
                main->cmdApply_Click();
            }
            return false;
        }
    } applyAnother;
    applyAnother.main = m_main.get();
    qApp->installEventFilter(&applyAnother);
    const QStringList names = Search(QStringLiteral("*.vbs"), true);
    qApp->removeEventFilter(&applyAnother);
    // The outer search asked for *.vbs, yet when it returns the list holds the result of the inner
    // one. It must neither add its own files nor clear the list.
    EXPECT_EQ(names, (QStringList{QStringLiteral("deeper.txt"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(g_Options.FileFilter, QStringLiteral("*.txt"));
    EXPECT_TRUE(m_main->lvwFiles->isVisible());
    EXPECT_FALSE(CancelWindowShown());
}

TEST_F(MainWindowTest, TheOutputEntryHandsExactlyTheTickedFilesToTheRun)
{
    Main();
    Search(QStringLiteral("*.*"), true);
    // Button keys are matched without regard to case; other tests pass SelectAll.
    m_main->tbMiniToolbar_ButtonClick(QStringLiteral("selectall"));
    Item(QStringLiteral("notes.txt"))->setCheckState(0, Qt::Unchecked);
    Item(QStringLiteral(".hidden.vbs"))->setCheckState(0, Qt::Unchecked);
    Item(QStringLiteral("deeper.txt"))->setCheckState(0, Qt::Unchecked);

    // The items include unticked files as well, told apart by Checked, so the loop has to filter
    // them.
    const OutputItemList items = m_main->FileItems();
    QStringList ticked;
    for (const OutputItem& item : items)
        if (item.Checked)
            ticked << item.FolderPath + QLatin1Char('/') + item.FileName;
    // Six files less the three unticked ones. They keep the order of the list, which sorts by name
    // across folders: deep, one, Two.
    EXPECT_EQ(ticked, (QStringList{m_base + QStringLiteral("/sub/deep.vbs"), m_base + QStringLiteral("/one.vbs"), m_base + QStringLiteral("/Two.VBS")}));

    m_main->tbMain_ButtonClick(QStringLiteral("PREVIEW"));
    const QString text = PreviewedText();
    for (const char* shown : {"one_marker", "two_marker", "deep_marker"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    for (const char* left : {"notes_marker", "hidden_marker", "deeper_marker"})
        EXPECT_FALSE(text.contains(QLatin1String(left))) << left;
    EXPECT_TRUE(m_main->isEnabled());
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("MsgBox")).isEmpty());
}

TEST_F(MainWindowTest, NothingTickedRunsNothingAndLeavesNoExportTarget)
{
    Main();
    Search(QStringLiteral("*.vbs"), false);
    m_main->tbMiniToolbar_ButtonClick(QStringLiteral("SelectAll"));
    m_main->tbMiniToolbar_ButtonClick(QStringLiteral("DeselectAll"));
    // Stands for a target left by an export that was asked for; the run has to clear it although
    // it ends early.
    g_sExportFileName = m_base + QStringLiteral("/out.pdf");

    basMain::PreviewObjects(OutputRequest::MakeExport(m_main->FileItems(), g_sExportFileName, 99));

    const auto boxes = FakeUi().CallsOf(QStringLiteral("MsgBox"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().Text, QStringLiteral("No files have been checked for processing"));
    // The mask keeps the icon bits of the style and leaves out the buttons in the low bits:
    // vbExclamation is 0x30, and 0x30 & 0x70 is 0x30.
    EXPECT_EQ(boxes.first().Style & 0x70, platform::vbExclamation);
    EXPECT_EQ(boxes.first().Title, QStringLiteral("Quillery"));
    EXPECT_TRUE(g_sExportFileName.isEmpty());
    EXPECT_EQ(frmPreview::Instance().vsPrinter->PageCount(), 0);
    // The window and the print button must be usable after a run that stopped before its first
    // file.
    EXPECT_TRUE(m_main->isEnabled());
    EXPECT_TRUE(frmPreview::Instance().cmdPrint->isEnabled());
    EXPECT_FALSE(QFile::exists(m_base + QStringLiteral("/out.pdf")));
}

TEST_F(MainWindowTest, PrintAsksForThePrinterFirstAndRunsOnlyWhenConfirmed)
{
    Main();
    Search(QStringLiteral("*.vbs"), false);
    g_Options.Device = QStringLiteral("No Such Printer");
    // The reply false means the user cancelled the dialog. No message about unticked files may
    // follow, which shows that the run did not start.
    FakeUi().PrintDialogReplies << [](QPrinter&) { return false; };
    m_main->mnuOutputArray_Click(2);
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("MsgBox")).isEmpty());
    EXPECT_EQ(g_Options.Device, QStringLiteral("No Such Printer"));

    // Printing into a file asks for no printer, and the stored one stays.
    FakeUi().PrintDialogReplies << [this](QPrinter& printer) {
        printer.setOutputFileName(m_base + QStringLiteral("/printed.pdf"));
        return true;
    };
    m_main->tbMiniToolbar_ButtonClick(QStringLiteral("print"));
    // Confirmed this time, so the run starts, finds nothing ticked and says so. The list would
    // hold two entries had the cancelled attempt run as well.
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{QStringLiteral("No files have been checked for processing")});
    EXPECT_EQ(g_Options.Device, QStringLiteral("No Such Printer"));
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("PrintDialog")).size(), 2);
    EXPECT_FALSE(QFile::exists(m_base + QStringLiteral("/printed.pdf")));
}

TEST_F(MainWindowTest, TheMainToolbarDoesNothingWhileTheWindowLoads)
{
    Main();
    // Set by hand to bring back the loading state. Nothing is ticked, so a run that starts betrays
    // itself by its message box: none now, one after the flag is cleared.
    g_bMainFormLoading = true;
    m_main->tbMain_ButtonClick(QStringLiteral("Preview"));
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("MsgBox")).isEmpty());
    g_bMainFormLoading = false;
    m_main->tbMain_ButtonClick(QStringLiteral("Preview"));
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).size(), 1);
}

TEST_F(MainWindowTest, ThePreviewPanelShowsTheFileInTheChosenFormat)
{
    g_Options.SourceFontBold = false;
    frmMain& main = Main();
    QByteArray big;
    // 7000 rounds of ten letters make 70000 bytes. There are no line breaks, so the length of the
    // plain text can be compared with the byte count directly.
    while (big.size() < 70000)
        big += "abcdefghij";
    Write(QStringLiteral("big.vbs"), big);
    Search(QStringLiteral("big.vbs"), false);
    main.ShowSourcePreview(Item(QStringLiteral("big.vbs")));
    EXPECT_EQ(main.lblFileName->text(), m_base + QStringLiteral("/big.vbs"));
    EXPECT_EQ(main.rtfSource->toPlainText().size(), big.size());

    main.tbSource_ButtonClick(QStringLiteral("bold"));
    EXPECT_TRUE(g_Options.SourceFontBold);
    // Reads the weight through a cursor placed in the document, without moving the cursor the user
    // sees.
    const auto weightAt = [&](int position) {
        QTextCursor cursor(main.rtfSource->document());
        cursor.setPosition(position);
        return cursor.charFormat().fontWeight();
    };
    // The whole text is shown, but the chosen format reaches only its front part: position 64999
    // is bold, 69000 is not.
    EXPECT_EQ(weightAt(64999), QFont::Bold);
    EXPECT_NE(weightAt(69000), QFont::Bold);
    // The second press must turn the option, the button and the text back together.
    main.tbSource_ButtonClick(QStringLiteral("Bold"));
    EXPECT_FALSE(g_Options.SourceFontBold);
    EXPECT_FALSE(main.tbSource->findChild<QAction*>(QStringLiteral("Bold"))->isChecked());
    EXPECT_NE(weightAt(100), QFont::Bold);
}

TEST_F(MainWindowTest, HugeBinaryAndVanishedFilesDoNotUpsetThePreviewPanel)
{
    frmMain& main = Main();
    QByteArray binary(3 * 1024 * 1024, '\0');
    // Every seventh byte gets a value from 0 to 250 and the rest stay zero, so the file is mostly
    // zero bytes. The panel must still show something of it.
    for (int i = 0; i < binary.size(); i += 7)
        binary[i] = char(i % 251);
    Write(QStringLiteral("blob.bin"), binary);
    Search(QStringLiteral("*.*"), false);
    main.ShowSourcePreview(Item(QStringLiteral("blob.bin")));
    EXPECT_EQ(main.lblFileName->text(), m_base + QStringLiteral("/blob.bin"));
    EXPECT_FALSE(main.rtfSource->toPlainText().isEmpty());
    // 3 MiB go in and at most 1 MiB of characters may come out, so a large file cannot fill the
    // panel without limit.
    EXPECT_LE(main.rtfSource->toPlainText().size(), 1024 * 1024);

}

TEST_F(MainWindowTest, AFileThatCannotBeReadIsNamedWithItsReasonNotShownWithAnotherFilesText)
{
    frmMain& main = Main();
    Write(QStringLiteral("locked.vbs"), "locked_marker = 7\r\n");
    // Root can read a file whatever its mode, so the refusal has to be met with lesser rights. The
    // folder itself must then stay open to everyone, or the other files would fail too.
    testing_support::OpenToEveryone(m_base);
    ASSERT_TRUE(testing_support::CloseToEveryone(m_base + QStringLiteral("/locked.vbs")));
    Search(QStringLiteral("*.*"), false);
    // Removed after the listing, so its row is still there while the file is not.
    ASSERT_TRUE(QFile::remove(m_base + QStringLiteral("/notes.txt")));
    ASSERT_TRUE(QDir(m_base).mkdir(QStringLiteral("folder.vbs")));
    // A search lists no folders, so this row is put in by hand, with its folder stored as the
    // search would store it. The list widget owns the row.
    auto* folderItem = new QTreeWidgetItem(main.lvwFiles, QStringList{QStringLiteral("folder.vbs")});
    folderItem->setData(0, Qt::UserRole, m_base);
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : {Case{"locked.vbs", "Permission denied"}, Case{"notes.txt", "No such file or directory"},
                          Case{"folder.vbs", "Is a directory"}}) {
        SCOPED_TRACE(c.name);
        // A readable file is shown first. If the failing one left the panel alone, the old text
        // would remain and the check below would catch it.
        main.ShowSourcePreview(Item(QStringLiteral("one.vbs")));
        testing_support::UnprivilegedScope unprivileged;
        main.ShowSourcePreview(Item(QLatin1String(c.name)));
        EXPECT_EQ(main.lblFileName->text(), m_base + QLatin1Char('/') + QLatin1String(c.name));
        EXPECT_EQ(main.rtfSource->toPlainText(), QStringLiteral("This file cannot be shown: ") + QLatin1String(c.reason));
    }
}

TEST_F(MainWindowTest, AfterAPreviewThePanelStillShowsTheHighlightedFile)
{
    frmMain& main = Main();
    Search(QStringLiteral("*.*"), false);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // The user ticks two files by their boxes, then moves the highlight with the arrow keys.
    Item(QStringLiteral("notes.txt"))->setCheckState(0, Qt::Checked);
    Item(QStringLiteral("one.vbs"))->setCheckState(0, Qt::Checked);
    // Ticking a box also makes its row the current one, which is where the arrow key starts from.
    EXPECT_EQ(main.lvwFiles->currentItem(), Item(QStringLiteral("one.vbs")));
    main.lvwFiles->setFocus();
    // The rows are .hidden.vbs, notes.txt, one.vbs, Two.VBS, so one step down from one.vbs reaches
    // Two.VBS.
    QTest::keyClick(main.lvwFiles, Qt::Key_Down);
    ASSERT_EQ(main.lvwFiles->selectedItems(), QList<QTreeWidgetItem*>{Item(QStringLiteral("Two.VBS"))});
    // Run before and after the preview, so both states are held to the same expectation. The file
    // ends in a carriage return and line feed, which the text box gives back as a single line
    // feed.
    const auto showsTwo = [&] {
        EXPECT_EQ(main.lblFileName->text(), m_base + QStringLiteral("/Two.VBS"));
        EXPECT_EQ(main.rtfSource->toPlainText(), QStringLiteral("two_marker = 2\n"));
    };
    showsTwo();

    main.DoPreview();
    // Read before closing: a closed preview window is gone once the event loop has turned.
    EXPECT_TRUE(PreviewedText().contains(QStringLiteral("one_marker")));
    frmPreview::Instance().Unload();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(main.lvwFiles->selectedItems(), QList<QTreeWidgetItem*>{Item(QStringLiteral("Two.VBS"))});
    showsTwo();
}

TEST_F(MainWindowTest, TheHomeFolderBoxChecksWhatIsTyped)
{
    frmMain& main = Main();
    Search(QStringLiteral("*.*"), false);
    main.txtHomeDirectory->setCurrentText(m_base + QStringLiteral("/nowhere"));
    // The handler is called directly, as if the focus had left the box.
    main.txtHomeDirectory_LostFocus();
    ASSERT_EQ(FakeUi().MessagesShown(), QStringList{QLatin1Char('\'') + m_base + QStringLiteral("/nowhere' is not a valid folder")});
    // A refused folder leaves both the stored home folder and the listing as they were.
    EXPECT_EQ(g_Options.CurrentHomeSite, m_base);
    EXPECT_GT(main.lvwFiles->topLevelItemCount(), 0);

    main.txtHomeDirectory->setCurrentText(m_base + QStringLiteral("/sub"));
    main.txtHomeDirectory_LostFocus();
    // An accepted folder gets a slash at its end, and the list is emptied because its rows belong
    // to the old folder.
    EXPECT_EQ(main.txtHomeDirectory->currentText(), m_base + QStringLiteral("/sub/"));
    EXPECT_EQ(g_Options.CurrentHomeSite, m_base + QStringLiteral("/sub/"));
    EXPECT_EQ(main.lvwFiles->topLevelItemCount(), 0);
    // The old folder's node is gone with the old tree: Apply lists nothing.
    main.cmdApply_Click();
    EXPECT_EQ(main.lvwFiles->topLevelItemCount(), 0);
}

} // namespace

namespace {

TEST_F(MainWindowTest, FolderLinksAreNotFollowedSoEachFileIsListedOnceAndTheSearchEnds)
{
    // A relative link counts from the folder it lies in: loop and again lead back to the home
    // folder itself, and sub/up leads from sub to the home folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("."), m_base + QStringLiteral("/loop")));
    ASSERT_TRUE(QFile::link(QStringLiteral("."), m_base + QStringLiteral("/again")));
    ASSERT_TRUE(QFile::link(QStringLiteral(".."), m_base + QStringLiteral("/sub/up")));
    frmMain& main = Main();
    // Were the search to follow the links it would not end by itself.
    QTimer watchdog;
    bool stoppedByWatchdog = false;
    // The timer can fire during the search because the search lets the event loop turn. It cancels
    // the search after five seconds, so a failure ends the test instead of hanging it.
    watchdog.callOnTimeout([&] {
        stoppedByWatchdog = true;
        main.SetCancelSearch(true);
    });
    watchdog.start(5000);
    const QStringList names = Search(QStringLiteral("*.vbs"), true);
    EXPECT_FALSE(stoppedByWatchdog);
    EXPECT_EQ(names, (QStringList{QStringLiteral(".hidden.vbs"), QStringLiteral("deep.vbs"), QStringLiteral("one.vbs"),
                                  QStringLiteral("Two.VBS")}));
}

TEST_F(MainWindowTest, OnlyRegularFilesAndLinksToThemAreListed)
{
    // Opening a pipe that nobody writes to can wait without end, so a pipe must stay out of the
    // list even if its name matches.
    ASSERT_EQ(mkfifo(QFile::encodeName(m_base + QStringLiteral("/pipe.vbs")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(m_base + QStringLiteral("/one.vbs"), m_base + QStringLiteral("/linked.vbs")));
    // The link is made although its target does not exist. The next one matches the filter by name
    // but leads to a folder; both have to be left out.
    ASSERT_TRUE(QFile::link(m_base + QStringLiteral("/gone.vbs"), m_base + QStringLiteral("/dangling.vbs")));
    ASSERT_TRUE(QFile::link(m_base + QStringLiteral("/sub"), m_base + QStringLiteral("/folder.vbs")));
    Main();
    EXPECT_EQ(Search(QStringLiteral("*.vbs"), false),
              (QStringList{QStringLiteral(".hidden.vbs"), QStringLiteral("linked.vbs"), QStringLiteral("one.vbs"),
                           QStringLiteral("Two.VBS")}));
}

TEST(VisitedFolders, AFolderIsEnteredOnceWhateverPathLeadsThere)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("a"))));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("a")), folder.filePath(QStringLiteral("b"))));
    folders::VisitedFolders visited;
    EXPECT_TRUE(visited.Enter(folder.filePath(QStringLiteral("a"))));
    // The link b leads to the folder already entered as a, and a slash at the end changes nothing
    // either, so both are refused.
    EXPECT_FALSE(visited.Enter(folder.filePath(QStringLiteral("b"))));
    EXPECT_FALSE(visited.Enter(folder.filePath(QStringLiteral("a/"))));
    EXPECT_TRUE(visited.Enter(folder.path()));
    // A folder that does not exist cannot be matched with an earlier one and counts as new.
    EXPECT_TRUE(visited.Enter(folder.filePath(QStringLiteral("missing"))));
}

TEST_F(MainWindowTest, ApplyWhileTheSearchYieldsInAFolderListsEachFileOnce)
{
    frmMain& main = Main();
    // Runs Apply inside the search, at the first point where it lets events through. If the outer
    // search went on afterwards, its files would be listed a second time.
    program_test::AtTheSearchsFirstYield apply([&] { main.cmdApply_Click(); });
    const QStringList names = Search(QStringLiteral("*.vbs"), false);
    // Without this check the test would also pass if the search had not yielded at all.
    ASSERT_TRUE(apply.Ran());
    EXPECT_EQ(names, (QStringList{QStringLiteral(".hidden.vbs"), QStringLiteral("one.vbs"), QStringLiteral("Two.VBS")}));
}

TEST_F(MainWindowTest, ExitDuringASearchStopsItClosesEveryWindowAndEndsTheEventLoop)
{
    frmMain& main = Main();
    frmPreview::Instance().show();
    main.txtFileFilter->setCurrentText(QStringLiteral("*.*"));
    g_Options.ShowFilesInSubFolders = true;
    program_test::AtTheSearchsFirstYield exit([&] { main.mnuFileArray_Click(9); });
    // Started from a timer so that the search runs inside exec() below. Exit is then pressed
    // within the search, which has to unwind before the loop can end.
    QTimer::singleShot(0, &main, [&] { main.DirTree_Click(HomeNode()); });
    QTimer giveUp;
    // If Exit does not end the loop, this does after ten seconds, with code 1 in place of the
    // expected 0.
    giveUp.callOnTimeout([] { QCoreApplication::exit(1); });
    giveUp.start(10000);

    EXPECT_EQ(qApp->exec(), 0);
    ASSERT_TRUE(exit.Ran());
    // The fixture still owns the window, so its state can be read after it was unloaded.
    EXPECT_TRUE(main.Unloaded());
    EXPECT_EQ(main.lvwFiles->topLevelItemCount(), 0);
    EXPECT_EQ(program_test::VisibleWindows(), QStringList());
}

} // namespace

namespace {

// Adds helpers for tests about ticks and focus. They use an active window, since focus changes are
// what could start a new listing and lose the ticks.
class TicksTest : public MainWindowTest {
protected:
    // The home folder listed, every file ticked, the window active with the focus in the list.
    void TickEveryFile()
    {
        frmMain& main = Main();
        Search(QStringLiteral("*.vbs"), false);
        main.tbMiniToolbar_ButtonClick(QStringLiteral("SelectAll"));
        Activate(main);
        main.lvwFiles->setFocus(Qt::MouseFocusReason);
    }

    // Shows the window and waits until it is the active one. A failed wait ends this helper, not
    // the calling test.
    static void Activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    bool FocusInHomeFolderBox() const
    {
        const QWidget* focus = QApplication::focusWidget();
        // The focus may be in the combo box or in a widget inside it, so both count.
        return focus && (focus == m_main->txtHomeDirectory || m_main->txtHomeDirectory->isAncestorOf(focus));
    }

    int TickedFiles() const
    {
        int ticked = 0;
        for (int i = 0; i < m_main->lvwFiles->topLevelItemCount(); ++i)
            ticked += m_main->lvwFiles->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0;
        return ticked;
    }
};

TEST_F(TicksTest, TicksSurviveAPreviewAndTheClicksThatFollowIt)
{
    TickEveryFile();
    frmMain& main = *m_main;
    main.DoPreview();
    // The user looks at the preview, closes it and is back in the main window.
    Activate(frmPreview::Instance());
    frmPreview::Instance().Unload();
    Activate(main);

    EXPECT_FALSE(FocusInHomeFolderBox());
    // The user clicks into the list, then in and out of the home folder box without typing.
    main.lvwFiles->setFocus(Qt::MouseFocusReason);
    main.txtHomeDirectory->setFocus(Qt::MouseFocusReason);
    main.lvwFiles->setFocus(Qt::MouseFocusReason);
    // The three ticked files are .hidden.vbs, one.vbs and Two.VBS. Leaving the home folder box
    // without an edit must not list the folder again.
    EXPECT_EQ(TickedFiles(), 3);
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).size(), 0);
}

TEST_F(TicksTest, EveryReListingOfTheFolderKeepsTheTicksOfTheFilesItListsAgain)
{
    frmMain& main = Main();
    // Put into a known state, so that the first click below turns the subfolders on and the second
    // turns them off.
    main.chkSearchSubDirectories->setChecked(false);
    Search(QStringLiteral("*.vbs"), false);
    Item(QStringLiteral("one.vbs"))->setCheckState(0, Qt::Checked);
    Item(QStringLiteral("Two.VBS"))->setCheckState(0, Qt::Checked);
    // The names are sorted here without regard to case, so the comparison does not depend on the
    // order of the rows.
    const auto ticked = [&] {
        QStringList names;
        for (int i = 0; i < main.lvwFiles->topLevelItemCount(); ++i)
            if (main.lvwFiles->topLevelItem(i)->checkState(0) == Qt::Checked)
                names << main.lvwFiles->topLevelItem(i)->text(0);
        names.sort(Qt::CaseInsensitive);
        return names;
    };
    const QStringList both{QStringLiteral("one.vbs"), QStringLiteral("Two.VBS")};

    main.chkSearchSubDirectories->click();
    ASSERT_TRUE(Item(QStringLiteral("deep.vbs")));
    EXPECT_EQ(ticked(), both);
    Item(QStringLiteral("deep.vbs"))->setCheckState(0, Qt::Checked);

    main.txtFileFilter->setCurrentText(QStringLiteral("*.*"));
    QTest::keyClick(main.txtFileFilter, Qt::Key_Return);
    ASSERT_TRUE(Item(QStringLiteral("notes.txt")));
    EXPECT_EQ(ticked(), (QStringList{QStringLiteral("deep.vbs"), QStringLiteral("one.vbs"), QStringLiteral("Two.VBS")}));

    main.chkSearchSubDirectories->click();
    EXPECT_FALSE(Item(QStringLiteral("deep.vbs")));
    // The file in sub is no longer listed and its tick goes with it; the other two keep theirs.
    EXPECT_EQ(ticked(), both);

    main.cmdApply->click();
    EXPECT_EQ(ticked(), both);
    // A listing that a second one cuts short loses no tick either.
    program_test::AtTheSearchsFirstYield applyAgain([&] { main.cmdApply_Click(); });
    main.cmdApply_Click();
    ASSERT_TRUE(applyAgain.Ran());
    EXPECT_EQ(ticked(), both);

    // Another folder's listing starts without ticks.
    main.DirTree_Click(HomeNode()->child(0));
    // Coming back to the home folder does not restore its ticks, as they are carried over only
    // while the same folder is listed again.
    main.DirTree_Click(HomeNode());
    EXPECT_TRUE(ticked().isEmpty());
}

TEST_F(TicksTest, AnEditedHomeFolderIsCheckedOnlyWhenTheUserMovesToAnotherControlOfTheWindow)
{
    TickEveryFile();
    frmMain& main = *m_main;
    main.txtHomeDirectory->setFocus(Qt::MouseFocusReason);
    // The edit is left pending: the box has new text, but nothing has checked it yet.
    main.txtHomeDirectory->setCurrentText(m_base + QStringLiteral("/sub"));

    // A menu opened and closed.
    QMenu* file = main.findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(file, nullptr);
    file->popup(main.mapToGlobal(QPoint(10, 10)));
    file->hide();
    // Escape leaves the menu bar with the focus.
    main.menuBar()->setFocus(Qt::MenuBarFocusReason);
    // Another window in front, then the main window again.
    frmPreview& preview = frmPreview::Instance();
    // The whole window loses the focus here and gets it back, which is not the same as the user
    // leaving the box for another control.
    Activate(preview);
    Activate(main);
    EXPECT_EQ(TickedFiles(), 3);
    EXPECT_EQ(g_Options.CurrentHomeSite, m_base);

    main.lvwFiles->setFocus(Qt::TabFocusReason);
    // Moving on to the list is what applies the edit: the new home folder is stored and the old
    // rows go.
    EXPECT_EQ(g_Options.CurrentHomeSite, m_base + QStringLiteral("/sub/"));
    EXPECT_EQ(main.lvwFiles->topLevelItemCount(), 0);
}

TEST_F(TicksTest, NoFilesCheckedLeavesTheFocusOutOfTheHomeFolderBox)
{
    TickEveryFile();
    frmMain& main = *m_main;
    main.tbMiniToolbar_ButtonClick(QStringLiteral("DeselectAll"));
    Item(QStringLiteral("one.vbs"))->setCheckState(0, Qt::Checked);
    Item(QStringLiteral("one.vbs"))->setCheckState(0, Qt::Unchecked);
    main.DoPreview();
    // The message window took the focus while it stood.
    QWidget message;
    // The message itself was only recorded, so a plain window takes the focus in its place and
    // gives it back.
    Activate(message);
    message.close();
    Activate(main);
    EXPECT_FALSE(FocusInHomeFolderBox());
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{QStringLiteral("No files have been checked for processing")});
    main.cmdApply->setFocus(Qt::MouseFocusReason);
    // Had the focus returned to the home folder box, leaving it for the button might have listed
    // anew and emptied the rows; all three must still be there.
    EXPECT_EQ(main.lvwFiles->topLevelItemCount(), 3);
}

} // namespace

namespace {

TEST_F(MainWindowTest, ASecondExportCommandBringsTheOpenDialogToTheFront)
{
    basMain::WireShellWindows();
    frmMain& main = Main();
    // Hidden windows also count as top-level widgets, so only visible export dialogs are
    // collected.
    const auto exportDialogs = [] {
        QList<frmExport*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmExport*>(window); dialog && dialog->isVisible())
                shown << dialog;
        return shown;
    };
    main.mnuOutputArray_Click(1);
    ASSERT_EQ(exportDialogs().size(), 1);
    frmExport* first = exportDialogs().first();
    // The typed name marks this dialog. A second one, or this one set up again, would not show it.
    first->txtExportFile->setText(m_base + QStringLiteral("/typed.pdf"));

    main.tbMain_ButtonClick(QStringLiteral("Export"));

    const QList<frmExport*> shown = exportDialogs();
    EXPECT_EQ(shown, QList<frmExport*>{first});
    EXPECT_EQ(first->txtExportFile->text(), m_base + QStringLiteral("/typed.pdf"));
    for (frmExport* dialog : shown)
        dialog->close();
    // Closed dialogs may wait for deletion through the event loop, which does not run here, so the
    // pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shellwindows::SetOpener(QStringLiteral("frmExport"), {});
}

} // namespace

namespace {

TEST_F(MainWindowTest, HelpWithoutAHelpFileSaysWhichFileItLookedFor)
{
    // The expected file lies beside the running program and has its name with the ending .chm: for
    // /x/tests it is /x/tests.chm.
    const QString helpFile = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                             QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".chm");
    // With such a file in place the test could not see the message.
    ASSERT_FALSE(QFile::exists(helpFile));
    Main().tbMain_ButtonClick(QStringLiteral("Help"));
    Main().mnuHelpArray_Click(1);
    const QString message = QStringLiteral("The help file '") + helpFile + QStringLiteral("' was not found.");
    // The same message twice, once from the toolbar and once from the menu.
    EXPECT_EQ(FakeUi().MessagesShown(), (QStringList{message, message}));
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("MsgBox")).first().Style & 0x70, platform::vbExclamation);
    // No error report: the fixture's tear-down finds none.
}

} // namespace

namespace {

TEST_F(MainWindowTest, ALongStatusTextLeavesTheWindowItsWidth)
{
    frmMain& main = Main();
    const int width = main.width();
    // 400 times five characters give a path of 2000, far wider than the window.
    basMain::SetStatusBarText(QStringLiteral("Processing folder ' ") + QStringLiteral("/deep").repeated(400) + QLatin1Char('\''));
    // Lets a changed size hint reach the layout before the width is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(main.width(), width);
    // Nor does it make the window's least width wider than it is.
    EXPECT_LE(main.minimumSizeHint().width(), width);
}

} // namespace

namespace {

TEST_F(MainWindowTest, FoldersThatCannotBeReadAreSkippedWithoutABoxAndNamedOnce)
{
    Write(QStringLiteral("locked/inside.vbs"), "x = 1\r\n");
    Write(QStringLiteral("shut/inside.vbs"), "x = 1\r\n");
    // Everything but the two closed folders is opened, so that under lesser rights just those two
    // are refused. The settings folder is included because the window works with it as well.
    testing_support::OpenToEveryone(m_base);
    testing_support::OpenToEveryone(m_base + QStringLiteral("/sub"));
    testing_support::OpenToEveryone(m_base + QStringLiteral("/sub/inner"));
    testing_support::OpenToEveryone(m_registryDir.path());
    const QString locked = m_base + QStringLiteral("/locked");
    const QString shut = m_base + QStringLiteral("/shut");
    ASSERT_TRUE(testing_support::CloseToEveryone(locked));
    ASSERT_TRUE(testing_support::CloseToEveryone(shut));
    // The opening quote is part of what is counted, so a folder named twice fails the check, as
    // does one that is not named.
    const auto namedOnce = [](const QString& text, const QString& folder) {
        return text.count(QLatin1Char('\'') + folder) == 1;
    };
    {
        testing_support::UnprivilegedScope unprivileged;
        // The tree, rooted at the home folder while the window loads, meets both.
        frmMain& main = Main();
        const QString treeNote = main.sbStatusBarPanel1->text();
        EXPECT_TRUE(namedOnce(treeNote, locked) && namedOnce(treeNote, shut)) << treeNote.toStdString();

        // So does a search of the subfolders.
        Search(QStringLiteral("*.vbs"), true);
        const QString searchNote = main.sbStatusBarPanel1->text();
        EXPECT_TRUE(namedOnce(searchNote, locked) && namedOnce(searchNote, shut)) << searchNote.toStdString();
        EXPECT_EQ(Names(), (QStringList{QStringLiteral(".hidden.vbs"), QStringLiteral("deep.vbs"), QStringLiteral("one.vbs"),
                                        QStringLiteral("Two.VBS")}));
        EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("MsgBox")).isEmpty()) << FakeUi().MessagesShown().join('|').toStdString();

        // A search that meets none leaves no note.
        Search(QStringLiteral("*.vbs"), false);
        EXPECT_EQ(main.sbStatusBarPanel1->text(), QString());
    }
    // The modes are restored after the block has ended, so that the temporary folder can be
    // emptied and removed.
    chmod(QFile::encodeName(locked).constData(), 0755);
    chmod(QFile::encodeName(shut).constData(), 0755);
}

TEST_F(MainWindowTest, TheStatusBarQuotesTheFolderBeingSearchedBehindABlank)
{
    frmMain& main = Main();
    QStringList shown;
    // The note must be read during the search, because it is cleared at the end.
    program_test::AtTheSearchsFirstYield look([&] { shown << main.sbStatusBarPanel1->text(); });
    Search(QStringLiteral("*.vbs"), true);
    ASSERT_TRUE(look.Ran());
    ASSERT_EQ(shown.size(), 1);
    // The blank after the opening quote is part of the expected text.
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Processing folder ' ") + m_base)) << shown.first().toStdString();
    EXPECT_TRUE(shown.first().endsWith(QLatin1Char('\''))) << shown.first().toStdString();
}

// The controls a user sees and works, each whole: a composite control (a list with its header and scroll
// bars, a combo box with its text box) counts as one.
QList<QWidget*> VisibleControls(QWidget& window)
{
    const auto isControl = [](const QWidget* w) {
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QLabel*>(w)
               || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w)
               || qobject_cast<const QMenuBar*>(w);
    };
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Tests whether the widget would be seen if the window is, so the result does not depend
        // on the window itself being shown.
        if (!widget->isVisibleTo(&window) || !isControl(widget))
            continue;
        bool inner = false;
        // Walks up to the window and drops the widget if something above it is a control already.
        // A button inside the menu bar is skipped this way and the bar counts as one.
        for (QWidget* above = widget->parentWidget(); above && above != &window; above = above->parentWidget())
            inner = inner || isControl(above);
        if (!inner)
            controls << widget;
    }
    return controls;
}

TEST_F(MainWindowTest, AtItsLeastSizeEveryControlIsInsideTheWindowAndNoneCoversAnother)
{
    // Splitter places stored on a large screen.
    g_Options.MainWindowWidth = 30000;
    g_Options.MainWindowHeight = 20000;
    g_Options.VerticalSplitterPosition = 14000;
    g_Options.HorizontalSplitterPosition = 15000;
    frmMain& main = Main();
    Search(QStringLiteral("*.*"), false);
    // The least size is read after loading, as the window sets it for itself.
    const QSize least = main.minimumSize();
    ASSERT_FALSE(least.isEmpty());
    EXPECT_LE(least.width(), 800);
    EXPECT_LE(least.height(), 600);
    // A size on an ordinary small screen, the limit itself, and one below it, which the window has
    // to raise to its least size.
    for (const QSize& size : {QSize(800, 600), least, QSize(1, 1)}) {
        main.resize(size);
        QCoreApplication::processEvents();
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(main.width()).arg(main.height()).toStdString());
        // expandedTo() takes the larger of each side, so 1 x 1 becomes the least size and 800 x
        // 600 stays.
        EXPECT_EQ(main.size(), size.expandedTo(least));
        const QList<QWidget*> controls = VisibleControls(main);
        QList<QRect> places;
        for (QWidget* control : controls) {
            // Places are translated to the main window's coordinates, as controls in different
            // panes could not be compared otherwise.
            const QRect place(control->mapTo(&main, QPoint(0, 0)), control->size());
            places << place;
            EXPECT_FALSE(place.isEmpty()) << control->objectName().toStdString();
            // Inside the window, and inside each pane it sits in, so nothing cuts it.
            EXPECT_TRUE(main.rect().contains(place)) << control->objectName().toStdString();
            for (QWidget* pane = control->parentWidget(); pane != &main; pane = pane->parentWidget())
                EXPECT_TRUE(QRect(pane->mapTo(&main, QPoint(0, 0)), pane->size()).contains(place))
                    << control->objectName().toStdString() << " in " << pane->objectName().toStdString();
        }
        // Compares each pair once; four controls give six pairs. Both lists were filled in step,
        // so an index names the same control in each.
        for (int i = 0; i < places.size(); ++i)
            for (int j = i + 1; j < places.size(); ++j)
                EXPECT_FALSE(places[i].intersects(places[j]))
                    << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
        // A usable list and tree: several rows each.
        EXPECT_GE(main.lvwFiles->viewport()->height(), 3 * main.lvwFiles->sizeHintForRow(0));
        // The height of a list row serves as the measure for the tree too.
        EXPECT_GE(main.dirTree->height(), 3 * main.lvwFiles->sizeHintForRow(0));
    }
}

} // namespace

namespace {

// The settings keep an export folder never chosen as one blank, which the next session reads back.
TEST_F(MainWindowTest, ASecondSessionsExportProposesAndWritesIntoTheDocumentsFolder)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    // Points the documents folder at a temporary one, so the export does not write into the user's
    // own.
    testing_support::EnvironmentScope environment{{"XDG_DOCUMENTS_DIR", documents.path()}};
    g_Options.ExportPath.clear();
    g_Options.ExportFormat = 99;
    g_Options.SaveOptions();
    // A new object loaded from the store plays the part of the second session. The empty path
    // comes back as one blank, which the dialog must not take for a folder.
    g_Options = clsOptions();
    g_Options.LoadOptions();
    ASSERT_EQ(g_Options.ExportPath, QStringLiteral(" "));

    basMain::WireShellWindows();
    frmMain& main = Main();
    Search(QStringLiteral("*.vbs"), false);
    Item(QStringLiteral("one.vbs"))->setCheckState(0, Qt::Checked);
    main.mnuOutputArray_Click(1);
    frmExport* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmExport*>(window); shown && shown->isVisible())
            dialog = shown;
    ASSERT_NE(dialog, nullptr);
    // With the stored format the dialog proposes the program's name with the ending .pdf.
    const QString target = documents.filePath(App().EXEName() + QStringLiteral(".pdf"));
    EXPECT_EQ(dialog->txtExportFile->text(), target);

    // The export is finished when the click returns, so the file can be checked at once.
    dialog->cmdOk->click();
    shellwindows::SetOpener(QStringLiteral("frmExport"), {});
    EXPECT_GT(QFileInfo(target).size(), 0);
    EXPECT_TRUE(PreviewedText().contains(QStringLiteral("one_marker")));
    // A separate object reads the store, which shows that the folder was saved and not merely
    // changed in memory. It is kept without the file name.
    clsOptions stored;
    stored.LoadOptions();
    EXPECT_EQ(stored.ExportPath, documents.path());
}

} // namespace
