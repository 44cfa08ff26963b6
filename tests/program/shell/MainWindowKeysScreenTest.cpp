// The main window's shortcuts under a desktop's key bindings, where a text box takes keys such as Ctrl+E
// (the end of the line) for its own.

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/settings/clsOptions.h"
#include "program/shell/ShellWindows.h"
#include "program/shell/basMain_Startup.h"
#include "program/shell/frmExport.h"
#include "program/shell/frmMain.h"
#include "program/preview/frmPreview.h"

#include "tests/program/common/ProgramTestFixture.h"
#include "tests/program/common/ProgramWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

// Gives each test a folder with one script and a main window that is already active. Real key
// events go where the focus is, so a window in the background would make these tests meaningless.
class MainWindowKeysTest : public program_test::ProgramTestFixture {
protected:
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        QFile source(m_folder.filePath(QStringLiteral("one.vbs")));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        source.write("one_marker = 1\r\n");
        source.close();
        // Fresh defaults drop what an earlier test left in the global options. The home folder has
        // to be set before the window is built, which reads it while loading.
        g_Options = clsOptions();
        g_Options.LoadOptions();
        g_Options.ViewExportedFile = false;
        g_Options.CurrentHomeSite = m_folder.path();
        m_main = std::make_unique<frmMain>();
        m_main->activateWindow();
        // Focus moves and shortcuts need an active window. A fatal failure here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    }

    void TearDown() override
    {
        // Openers outlive the window, so the one a test set is taken out again before the next
        // test.
        shellwindows::SetOpener(QStringLiteral("frmExport"), {});
        EXPECT_TRUE(Reports().isEmpty()) << Reports().join(QStringLiteral("\n")).toStdString();
        m_main.reset();
        program_test::UnloadProgramWindows();
        ProgramTestFixture::TearDown();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<frmMain> m_main;
};

// Whichever box has the focus, the Output menu's shortcuts run its commands, as Ctrl+X runs Exit.
TEST_F(MainWindowKeysTest, TheOutputShortcutsWorkFromEveryBoxOfTheWindow)
{
    frmMain& main = *m_main;
    // An opener that does nothing lets Ctrl+E run its command without a dialog that would take the
    // focus from the box under test.
    shellwindows::SetOpener(QStringLiteral("frmExport"), [](QWidget*) {});
    // The boxes as the focus lands in them.
    QList<QWidget*> boxes;
    for (QWidget* control : main.findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisible() || !control->isEnabled())
            continue;
        // A control may pass the focus on to another widget, so the widget that really received it
        // is recorded, and once only if several controls lead to it.
        control->setFocus(Qt::OtherFocusReason);
        if (QWidget* focused = QApplication::focusWidget(); focused && !boxes.contains(focused))
            boxes << focused;
    }
    // Guards against an empty or partial list, with which the loop below would pass without
    // testing the text boxes.
    ASSERT_TRUE(boxes.contains(main.txtFileFilter));
    ASSERT_TRUE(boxes.contains(main.txtHomeDirectory));
    const struct {
        Qt::Key key;
        const char* command;
    } shortcuts[] = {{Qt::Key_E, "mnuOutputArray_1"}, {Qt::Key_P, "mnuOutputArray_2"}, {Qt::Key_R, "mnuOutputArray_3"}};
    for (const auto& shortcut : shortcuts) {
        QAction* command = main.findChild<QAction*>(QString::fromLatin1(shortcut.command));
        ASSERT_NE(command, nullptr);
        QStringList missed;
        for (QWidget* box : boxes) {
            box->setFocus(Qt::OtherFocusReason);
            QSignalSpy triggered(command, &QAction::triggered);
            QTest::keyClick(box, shortcut.key, Qt::ControlModifier);
            // A count of 0 means the box kept the key for itself; 2 would mean the command ran
            // twice.
            if (triggered.count() != 1)
                missed << box->objectName();
        }
        EXPECT_TRUE(missed.isEmpty()) << shortcut.command << " missed in " << missed.join(QStringLiteral(", ")).toStdString();
    }
}

// The user types a filter, lists the folder with Enter, ticks the file and exports from where the focus is.
TEST_F(MainWindowKeysTest, AnExportStartedWithCtrlEFromTheFilterBoxWritesItsFile)
{
    frmMain& main = *m_main;
    // Installs the real openers, so that Ctrl+E brings up an actual export dialog.
    basMain::WireShellWindows();
    main.txtFileFilter->setFocus(Qt::MouseFocusReason);
    main.txtFileFilter->lineEdit()->selectAll();
    QTest::keyClicks(main.txtFileFilter, QStringLiteral("o*.vbs"));
    QTest::keyClick(main.txtFileFilter, Qt::Key_Return);
    const QList<QTreeWidgetItem*> listed = main.lvwFiles->findItems(QStringLiteral("one.vbs"), Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1);
    listed.first()->setCheckState(0, Qt::Checked);
    // Enter must list the folder and still leave the focus in the filter box, or the next key
    // would not test that box.
    ASSERT_EQ(QApplication::focusWidget(), main.txtFileFilter);

    QTest::keyClick(main.txtFileFilter, Qt::Key_E, Qt::ControlModifier);
    frmExport* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmExport*>(window); shown && shown->isVisible())
            dialog = shown;
    ASSERT_NE(dialog, nullptr);
    // The shortcut must not have touched the typed filter.
    EXPECT_EQ(main.txtFileFilter->currentText(), QStringLiteral("o*.vbs"));
    const QString target = m_folder.filePath(QStringLiteral("listing.rtf"));
    dialog->optExportFormat.at(4)->click();
    dialog->txtExportFile->setText(target);
    dialog->cmdOk->click();
    // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
    // missing and an empty export.
    EXPECT_GT(QFileInfo(target).size(), 0);
}

} // namespace
