/*
 * Tests the message window and its box for not showing a message again. The window is never really
 * shown: the recording UI takes a reply function from ModalReplies for a modal call, and that
 * function works the dialog's controls as a user would. What ShowMessage returns is then compared.
 */
#include "ComRegistration.h"
#include "RecordingUiServices.h"

#include "program/preview/frmMessage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::FakeUi;

namespace {

class MessageWindow : public ::testing::Test {
protected:
    void SetUp() override { testing_support::RegisterBuildLibraries(); }
};

} // namespace

TEST_F(MessageWindow, AnswersWhetherToShowTheMessageAgain)
{
    // Makes a reply that checks the window's state on opening, sets the box and clicks OK.
    // result() is read after the click, since the click is what sets it.
    const auto answer = [](bool tick) {
        return [tick](QDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(), QStringLiteral("Heads up"));
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkIgnoreError"));
            EXPECT_EQ(box->text(), QStringLiteral("Do not display this message for the rest of forms"));
            EXPECT_FALSE(box->isChecked());
            box->setChecked(tick);
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
            return dialog.result();
        };
    };
    // Two replies for three calls: unticked gives true, ticked gives false, and the third call
    // finds no reply left, which stands for closing the window.
    FakeUi().ModalReplies = {answer(false), answer(true)};
    EXPECT_TRUE(frmMessage::ShowMessage(QStringLiteral("Heads up")));
    EXPECT_FALSE(frmMessage::ShowMessage(QStringLiteral("Heads up")));
    // Closed without OK.
    EXPECT_FALSE(frmMessage::ShowMessage(QStringLiteral("Heads up")));
}

TEST_F(MessageWindow, CarriesTheProgramCaption)
{
    QString caption;
    // The caption is copied out during the call, while the dialog still exists.
    FakeUi().ModalReplies = {[&](QDialog& dialog) {
        caption = dialog.windowTitle();
        return 0;
    }};
    frmMessage::ShowMessage(QStringLiteral("x"));
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Quillery"))) << caption.toStdString();
}
