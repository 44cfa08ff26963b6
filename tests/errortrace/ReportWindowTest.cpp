/*
 * Checks the mail link text and the report window that offers to send it. The link tests call the
 * encoding functions directly. The window tests go through ShowReport, which queues a reply for
 * the next modal window, raises a report from a real trace object and runs the test's checks while
 * that window is up. Sending is observed through a recording shell, so a test can compare the
 * exact link that was handed over.
 */
#include "TraceFixture.h"

#include "errortrace/FaultwiseSettings.h"
#include "errortrace/MailLink.h"
#include "platform/com/ControlHost.h"
#include "tests/platform/shellexec/RecordingShell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace errortrace_test {
namespace {

// A CR LF pair becomes a single %0A in the body, so the blank line before "End" comes out as
// %0A%0A. The ampersand of "Tom & Jerry" must become %26, or a mail program would end the body
// there and read the rest as another field.
TEST(MailLink, EncodesBlanksLineEndsAndEveryCharacterThatCouldCutTheBody)
{
    EXPECT_EQ(faultwise::MailLink(QStringLiteral("support@brellwick.example"), QStringLiteral("Application Error: Quillery version 1.2.42"),
                                  QStringLiteral("Error Number  : 5\r\nDescription   : Tom & Jerry\r\n\r\nEnd")),
              QStringLiteral("mailto:support@brellwick.example?subject=Application%20Error:%20Quillery%20version%201.2.42"
                             "&body=Technical%20Support,%0A%0AI%20would%20like%20to%20submit%20the%20following%20error%20for%20your%20attention:%0A%0A"
                             "Error%20Number%20%20:%205%0ADescription%20%20%20:%20Tom%20%26%20Jerry%0A%0AEnd"));

    // The percent sign is encoded too, otherwise text that already holds something like "%20"
    // would be decoded into something else. Characters outside ASCII go out as their UTF-8 bytes,
    // so the single é gives %C3%A9, while colon, slash and backslash stay as they are. A carriage
    // return on its own is kept as %0D.
    const struct {
        QString text;
        QString encoded;
    } cases[] = {
        {QStringLiteral("100%"), QStringLiteral("100%25")},
        {QStringLiteral("a?b=c+d#e"), QStringLiteral("a%3Fb%3Dc%2Bd%23e")},
        {QStringLiteral("tab\there\rcr"), QStringLiteral("tab%09here%0Dcr")},
        {QStringLiteral("line\nend"), QStringLiteral("line%0Aend")},
        {QStringLiteral("caf\u00e9"), QStringLiteral("caf%C3%A9")},
        {QStringLiteral("C:\\path/file.vbs"), QStringLiteral("C:\\path/file.vbs")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(faultwise::EncodeMailText(c.text), c.encoded) << c.text.toStdString();
}

class ReportWindow : public TraceFixture {
protected:
    // Shows one report and lets check look at the window while it is up.
    void ShowReport(const std::function<void(QDialog&)>& check)
    {
        // The reply captures check by reference, so it has to run before ShowReport returns;
        // ShowError below shows the window and comes back only after the reply has finished. The
        // dialog's own result is passed on as the answer, as a real modal loop would do.
        testing_support::FakeUi().ModalReplies << [&](QDialog& dialog) {
            dialog.show();
            check(dialog);
            return dialog.result();
        };
        auto trace = NewTrace();
        trace->Context(appDispatch.Get(), err.Get(), QStringLiteral("basMain"), QStringLiteral("Main"), QStringLiteral("Entry Point"));
        SetError(13, QStringLiteral("Type mismatch"));
        faultwise::ERROR_SEVERITY severity = faultwise::ES_WARNING;
        ASSERT_EQ(trace->ShowError(severity), S_OK);
        // A trace reports an error that is still pending when it is released. Clearing the number
        // while trace is still alive keeps a second window from appearing at the end of this
        // function.
        SetError(0, QString());
    }

    // W must have a text() method, which is why the body, a QPlainTextEdit, is read with
    // toPlainText() instead. A missing widget records a failure and yields an empty string, so the
    // remaining checks still run.
    template<class W>
    static QString TextOf(QDialog& dialog, const QString& name)
    {
        W* widget = dialog.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget ? widget->text() : QString();
    }
};

TEST_F(ReportWindow, ShowsEveryControlWithItsText)
{
    ShowReport([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("frmErrorDisplay"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quillery version 1.2.42"));
        EXPECT_EQ(TextOf<QLabel>(dialog, QStringLiteral("lblInstructions")),
                  QStringLiteral("An unexpected application error has occured. Please click on the Send Email button to email it to "
                                 "Brellwick2000 so that the error can be resolved in the future upgrades. Meanwhile please visit our "
                                 "web site to ensure that you are using the latest version of the software. \n\nThank you."));
        EXPECT_EQ(TextOf<QLabel>(dialog, QStringLiteral("lblSendTo")), QStringLiteral("Send To:"));
        EXPECT_EQ(TextOf<QLineEdit>(dialog, QStringLiteral("txtTo")), faultwise::kSupportAddress);
        EXPECT_EQ(TextOf<QLabel>(dialog, QStringLiteral("lblSubject")), QStringLiteral("Subject:"));
        EXPECT_EQ(TextOf<QLineEdit>(dialog, QStringLiteral("txtSubject")), QStringLiteral("Application Error: Quillery version 1.2.42"));
        EXPECT_EQ(TextOf<QLabel>(dialog, QStringLiteral("lblMessage")), QStringLiteral("Message:"));
        EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtBody"))->toPlainText().startsWith(
            QStringLiteral("Error Number  : 13\nDescription   : Type mismatch\n\nApplication   : Quillery\n")));
        EXPECT_EQ(TextOf<QPushButton>(dialog, QStringLiteral("cmdSend")), QStringLiteral("Send Email"));
        EXPECT_EQ(TextOf<QPushButton>(dialog, QStringLiteral("cmdCancel")), QStringLiteral("Cancel"));
        EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("txtTo"))->isReadOnly());
        EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("txtSubject"))->isReadOnly());
        EXPECT_FALSE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtBody"))->isReadOnly());

        auto* link = dialog.findChild<platform::com::ControlHost*>(QStringLiteral("Jumpwire1"));
        // Leaves only this lambda when it fails; the reply then still returns the dialog's result
        // and the test goes on after ShowReport.
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->property(platform::com::ControlHost::kProgIdProperty).toString(), QStringLiteral("JumpwireKit.Jumpwire"));
        // The link control comes from a separate library that may not be registered where the
        // tests run, so both outcomes are accepted: a live control, whose size the host has taken
        // over, or the fallback label.
        if (auto control = link->ControlAs<IDispatch>()) {
            EXPECT_EQ(GetProperty(control.Get(), QStringLiteral("Caption")).toString(), QStringLiteral("Click here to visit our Web site"));
            EXPECT_EQ(GetProperty(control.Get(), QStringLiteral("URL")).toString(), faultwise::kWebSiteUrl);
            EXPECT_EQ(link->size(), link->ControlWindow()->size());
        } else {
            // Without the link label library the caption stays as plain text.
            ASSERT_NE(link->FallbackLabel(), nullptr);
            EXPECT_EQ(link->FallbackLabel()->text(), QStringLiteral("Click here to visit our Web site"));
        }
    });
}

TEST_F(ReportWindow, SendHandsExactlyOneLinkOfTheEditedTextToTheShellAndStaysOpen)
{
    // Lives longer than the window, so what the click opens can still be read after ShowReport has
    // returned.
    testing_support::RecordingShell shell;
    ShowReport([&](QDialog& dialog) {
        // The body is changed before the click to show that the link is built from what the user
        // sees at that moment and not from the text the report started with.
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtBody"))->setPlainText(QStringLiteral("Edited & sent\nby me"));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
        EXPECT_TRUE(dialog.isVisible());
    });
    ASSERT_EQ(shell.Opened.size(), 1);
    EXPECT_EQ(shell.Opened[0], faultwise::MailLink(faultwise::kSupportAddress, QStringLiteral("Application Error: Quillery version 1.2.42"),
                                                   QStringLiteral("Edited & sent\nby me")));
    // The expected link above is built with MailLink itself, so the end is also spelled out here,
    // independent of that function.
    EXPECT_TRUE(shell.Opened[0].endsWith(QStringLiteral("%0A%0AEdited%20%26%20sent%0Aby%20me")));
}

TEST_F(ReportWindow, CancelClosesTheWindow)
{
    ShowReport([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        // QDialog::Rejected is 0, which is also the result of a dialog nobody has answered, so it
        // is the visibility check that shows the click closed the window.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    });
}

} // namespace
} // namespace errortrace_test
