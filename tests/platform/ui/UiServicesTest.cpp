/*
 * Checks how platform filter strings become Qt name filters, and how the fake UI answers. Tests
 * queue replies through FakeUi(), while the code under test asks through Ui(), which reaches the
 * same fake. Replies are taken in order, then defaults apply: Yes for a yes/no box, a rejected
 * dialog, no file.
 */
#include "RecordingUiServices.h"
#include "platform/ui/QtUiServices.h"

#include <QDialog>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::FakeUi;

TEST(UiServices, PlatformFiltersBecomeQtNameFilters)
{
    // Semicolons between patterns become blanks, and "*.*" becomes "*", which also matches names
    // without a dot.
    EXPECT_EQ(QtNameFilters(QStringLiteral("VBScript (*.vbs)|*.vbs;*.VBS|All Files|*.*")),
              (QStringList{QStringLiteral("VBScript (*.vbs) (*.vbs *.VBS)"), QStringLiteral("All Files (*)")}));
    EXPECT_TRUE(QtNameFilters(QString()).isEmpty());
}

TEST(UiServices, TheFakeAnswersScriptedRepliesThenDefaults)
{
    FakeUi().MsgBoxReplies << vbNo;
    EXPECT_EQ(Ui().MsgBox(QStringLiteral("Replace?"), vbYesNo | vbQuestion, QStringLiteral("Quillery")), vbNo);
    EXPECT_EQ(Ui().MsgBox(QStringLiteral("Again?"), vbYesNo | vbQuestion, QStringLiteral("Quillery")), vbYes);
    EXPECT_EQ(FakeUi().MessagesShown(), (QStringList{QStringLiteral("Replace?"), QStringLiteral("Again?")}));
    EXPECT_EQ(FakeUi().Calls.front().Style, vbYesNo | vbQuestion);

    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmSomething"));
    FakeUi().ModalReplies << [](QDialog& d) { return d.objectName() == QLatin1String("frmSomething") ? 7 : 0; };
    EXPECT_EQ(Ui().ShowModal(dialog), 7);
    EXPECT_EQ(Ui().ShowModal(dialog), int(QDialog::Rejected));
    EXPECT_FALSE(Ui().FileDialog(FileDialogRequest{}).Accepted);
}
