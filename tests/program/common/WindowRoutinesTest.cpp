/*
 * Exercises the window helpers on real Qt widgets: choosing a list entry, driving a progress bar,
 * showing forms, picking a folder and sizing list columns. Modal dialogs and the folder picker are
 * answered by the fake UI, which also records the calls, so no test waits for a user. Errors
 * raised inside a helper are read back through the fixture's reports.
 */
#include "program/common/basCommonRoutines.h"
#include "program/common/lvwFunctions.h"

#include "ProgramTestFixture.h"

#include <QComboBox>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

using testing_support::FakeUi;
using WindowRoutinesTest = program_test::ProgramTestFixture;

TEST_F(WindowRoutinesTest, PositionItemInControlSelectsTheFirstItemInListOrder)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("Arial Black"), QStringLiteral("Arial"), QStringLiteral("Courier New")});
    combo.setCurrentIndex(2);

    // No match returns -1 and must leave the user's earlier selection alone.
    EXPECT_EQ(basCommonRoutines::PositionItemInControl(combo, QStringLiteral("Times")), -1);
    EXPECT_EQ(combo.currentIndex(), 2);
    // The search takes a beginning of the entry in any letter case, and list order wins over an
    // exact match: "arial" stops at "Arial Black", index 0, though "Arial" stands at index 1.
    EXPECT_EQ(basCommonRoutines::PositionItemInControl(combo, QStringLiteral("arial")), 0);
    EXPECT_EQ(basCommonRoutines::PositionItemInControl(combo, QStringLiteral("COURIER")), 2);

    QComboBox sorted;
    sorted.addItems({QStringLiteral("Arial"), QStringLiteral("Arial Black")});
    EXPECT_EQ(basCommonRoutines::PositionItemInControl(sorted, QStringLiteral("Arial")), 0);
    EXPECT_EQ(sorted.currentText(), QStringLiteral("Arial"));
}

TEST_F(WindowRoutinesTest, ProgressBarRoutines)
{
    QProgressBar bar;
    basCommonRoutines::InitialiseProgressBar(&bar, 0);
    // The range starts at 1 and ends one above the count, so 10 steps give 1 to 11. A count of 0
    // is treated as 1, which keeps the range from being empty.
    EXPECT_EQ(std::tuple(bar.minimum(), bar.maximum(), bar.value()), std::tuple(1, 2, 1));
    basCommonRoutines::InitialiseProgressBar(&bar, 10);
    EXPECT_EQ(std::tuple(bar.minimum(), bar.maximum(), bar.value()), std::tuple(1, 11, 1));
    EXPECT_FALSE(bar.isHidden());
    basCommonRoutines::UpdateProgressBar(&bar, 10);
    EXPECT_EQ(bar.value(), 10);
    // 11 equals the maximum and 0 lies below the minimum; both are ignored and the bar stays at
    // 10.
    basCommonRoutines::UpdateProgressBar(&bar, 11);
    EXPECT_EQ(bar.value(), 10);
    basCommonRoutines::UpdateProgressBar(&bar, 0);
    EXPECT_EQ(bar.value(), 10);
    basCommonRoutines::HideProgressBar(&bar);
    EXPECT_TRUE(bar.isHidden());
    // These last calls have no expectation after them: a null bar and a count whose successor does
    // not fit in a qint32 just have to return.
    basCommonRoutines::InitialiseProgressBar(nullptr, 3);
    basCommonRoutines::InitialiseProgressBar(&bar, std::numeric_limits<qint32>::max());
}

TEST_F(WindowRoutinesTest, ShowCaptionNamesTheProgramAndVersion)
{
    QWidget window;
    basCommonRoutines::ShowCaption(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillery 1.2"));
}

TEST_F(WindowRoutinesTest, ShowFormShowsADialogModallyOwnedByItsParent)
{
    QWidget main;
    auto* about = new QDialog;
    about->setObjectName(QStringLiteral("frmAbout"));
    QWidget* parentSeen = nullptr;
    // The parent is read inside the reply because that runs while the dialog is being shown.
    FakeUi().ModalReplies.prepend([&](QDialog& dialog) {
        parentSeen = dialog.parentWidget();
        return int(QDialog::Accepted);
    });

    basCommonRoutines::ShowForm(*about, &main, nullptr, QString());

    EXPECT_EQ(parentSeen, &main);
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("ShowModal")).size(), 1);
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(WindowRoutinesTest, ShowFormWithAMessageNeedsAMessageProperty)
{
    // A plain QDialog has no message property, so passing a text ends in a report with error 438,
    // Visual Basic's number for an unsupported property or method.
    QDialog window;
    basCommonRoutines::ShowForm(window, nullptr, nullptr, QStringLiteral("Hello"));
    ASSERT_EQ(Reports().size(), 1);
    EXPECT_TRUE(Reports()[0].contains(QStringLiteral("Error Number  : 438")));
    EXPECT_TRUE(Reports()[0].contains(QStringLiteral("Stage         : Load form message")));
}

TEST_F(WindowRoutinesTest, ShowFormShowsTheSplashModeless)
{
    QWidget splash;
    // The object name selects the modeless path; without a modal call the window is simply visible
    // on return.
    splash.setObjectName(QStringLiteral("frmSplash"));
    basCommonRoutines::ShowForm(splash, nullptr, nullptr, QString());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("ShowModal")).isEmpty());
}

TEST_F(WindowRoutinesTest, BrowseForFolderReturnsEmptyWhenCancelled)
{
    // With no reply queued the picker counts as cancelled.
    EXPECT_EQ(basCommonRoutines::BrowseForFolder(nullptr, QStringLiteral("Select Home Directory Path"), false), QString());
    FakeUi().FolderReplies = {QStringLiteral("/home/ann")};
    EXPECT_EQ(basCommonRoutines::BrowseForFolder(nullptr, QStringLiteral("Select Home Directory Path"), false),
              QStringLiteral("/home/ann"));
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("BrowseForFolder")).at(0).Text, QStringLiteral("Select Home Directory Path"));
}

TEST_F(WindowRoutinesTest, ListViewColumnsFitTheirEntriesAndTheLastFillsTheView)
{
    QTreeWidget list;
    list.setColumnCount(3);
    list.resize(800, 300);
    // Starts far too narrow for the long file name, so that the fitting has something to widen.
    list.setColumnWidth(0, 5);
    list.addTopLevelItem(new QTreeWidgetItem({QStringLiteral("a rather long file name.vbs"), QStringLiteral("x"), QStringLiteral("/y")}));
    list.show();

    lvwFunctions::AutoSizeAllColumns(list);
    EXPECT_GT(list.columnWidth(0), 50);
    lvwFunctions::AutoSizeLastColumn(list);
    EXPECT_GE(list.columnWidth(0) + list.columnWidth(1) + list.columnWidth(2), list.viewport()->width());
}

} // namespace
