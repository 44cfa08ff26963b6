/*
 * Checks the text of an error report and the behaviour of the trace object that shows it. A test
 * gives a trace the application and error objects through Context, then sets an error and asks for
 * a report, or lets the trace go with the error still pending. The error is read when the report
 * is made, so the tests can set it after Context. Inner blocks mark where a trace is released,
 * because the release can itself show a report; the counts after such a block cover both.
 */
#include "TraceFixture.h"

#include "errortrace/ReportText.h"

namespace errortrace_test {
namespace {

// The number is 0x80040001 read as a signed 32-bit value: 2147745793 - 4294967296 = -2147221503.
// Lines end in CR LF, and a blank line follows the description and the date.
const QString kReport = QStringLiteral(
    "Error Number  : -2147221503\r\n"
    "Description   : Disk & folder gone\r\n"
    "\r\n"
    "Application   : Quillery\r\n"
    "Version       : 1.2.42\r\n"
    "Component     : frmPageLayoutPreferences\r\n"
    "Member        : cboFontName_Click\r\n"
    "Stage         : Apply font\r\n"
    "Date and time : 3/4/26 5:06:07 PM\r\n"
    "\r\n");

// The edit control gives its text back with plain line feeds, so the expected text is converted
// before it is compared with a window's body.
QString Shown(QString report)
{
    return report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TEST(ReportText, LaysOutTheNineLinesWithCrLfAndTheLocalesGeneralDate)
{
    // 17:06:07 on 4 March 2026 must come out as 3/4/26 5:06:07 PM. The locale is passed in, so the
    // result does not depend on the machine's settings.
    faultwise::ReportFacts facts{qint32(0x80040001), QStringLiteral("Disk & folder gone"), QStringLiteral("Quillery"), 1, 2, 42,
                                 QStringLiteral("frmPageLayoutPreferences"), QStringLiteral("cboFontName_Click"),
                                 QStringLiteral("Apply font"), QDateTime(QDate(2026, 3, 4), QTime(17, 6, 7))};
    EXPECT_EQ(faultwise::ReportText(facts, QLocale(QLocale::English, QLocale::UnitedStates)), kReport);
    EXPECT_EQ(faultwise::ReportCaption(facts), QStringLiteral("Quillery version 1.2.42"));
    // The same moment in German puts the day first, pads day and month to two digits and uses the
    // 24-hour clock.
    EXPECT_EQ(faultwise::GeneralDate(facts.Now, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("04.03.26 17:06:07"));
}

TEST_F(TraceFixture, ShowErrorReportsTheCallersErrorContextStageAndClockTopmost)
{
    RecordReports();
    auto trace = NewTrace();
    // "Entry Point" is the stage given with the context; put_Stage replaces it, and the report
    // must show only "Apply font".
    ASSERT_EQ(trace->Context(appDispatch.Get(), err.Get(), QStringLiteral("frmPageLayoutPreferences"),
                             QStringLiteral("cboFontName_Click"), QStringLiteral("Entry Point")), S_OK);
    ASSERT_EQ(trace->put_Stage(QStringLiteral("Apply font")), S_OK);
    SetError(qint32(0x80040001), QStringLiteral("Disk & folder gone"));

    faultwise::ERROR_SEVERITY severity = faultwise::ES_WARNING;
    ASSERT_EQ(trace->ShowError(severity), S_OK);

    // The count is asserted first, as the lines below index the list.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Body, Shown(kReport));
    EXPECT_EQ(reports[0].Caption, QStringLiteral("Quillery version 1.2.42"));
    EXPECT_TRUE(reports[0].Flags.testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(TraceFixture, ContextWithoutAStageClearsTheStage)
{
    RecordReports();
    auto trace = NewTrace();
    trace->Context(appDispatch.Get(), err.Get(), QStringLiteral("basMain"), QStringLiteral("Main"), QStringLiteral("Entry Point"));
    trace->put_Stage(QStringLiteral("Load settings"));
    // The second call leaves out the stage. "Load settings" must not survive it, or a report would
    // name a step of earlier work.
    trace->Context(appDispatch.Get(), err.Get(), QStringLiteral("basMain"), QStringLiteral("Main"));
    SetError(11, QStringLiteral("Division by zero"));
    faultwise::ERROR_SEVERITY severity = faultwise::ES_TERMINAL;
    trace->ShowError(severity);

    ASSERT_EQ(reports.size(), 1);
    // The next label follows directly after the empty stage, so the line is still printed, without
    // a value.
    EXPECT_TRUE(reports[0].Body.contains(QStringLiteral("\nStage         : \nDate and time : "))) << reports[0].Body.toStdString();
}

TEST_F(TraceFixture, NothingIsShownWithoutContextOrWithoutAPendingError)
{
    {
        // Two quiet cases with one trace: first it has no context, then it has one but the error
        // object holds no error. Both answer S_OK, so a caller cannot tell from the result that
        // nothing was shown.
        auto trace = NewTrace();
        faultwise::ERROR_SEVERITY severity = faultwise::ES_WARNING;
        EXPECT_EQ(trace->ShowError(severity), S_OK);
        trace->Context(appDispatch.Get(), err.Get(), QStringLiteral("basMain"), QStringLiteral("Main"));
        EXPECT_EQ(trace->ShowError(severity), S_OK);
    }
    // Counted after the block, so the release is shown to be quiet too.
    EXPECT_EQ(ReportsShown(), 0);
}

// ShowError is not called here: the end of the block releases the trace, and that alone produces
// the single report.
TEST_F(TraceFixture, ReleaseReportsAnErrorStillPendingOnce)
{
    RecordReports();
    {
        auto trace = NewTrace();
        trace->Context(appDispatch.Get(), err.Get(), QStringLiteral("basMain"), QStringLiteral("Main"), QStringLiteral("Entry Point"));
        SetError(53, QStringLiteral("File not found"));
    }
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].Body.startsWith(QStringLiteral("Error Number  : 53\nDescription   : File not found\n")));
}

TEST_F(TraceFixture, SavedErrorRoundTrip)
{
    auto trace = NewTrace();
    trace->Context(appDispatch.Get(), err.Get(), QStringLiteral("basMain"), QStringLiteral("Main"));
    SetError(76, QStringLiteral("Path not found"), QStringLiteral("Quillery.basMain"));
    ASSERT_EQ(trace->SaveError(), S_OK);
    // Clears the live error, so the values read below can come only from the saved copy.
    SetError(0, QString(), QString());

    qint32 number = 0;
    QString source, description;
    trace->get_SavedErrorNumber(&number);
    trace->get_SavedErrorSource(&source);
    trace->get_SavedErrorDescription(&description);
    EXPECT_EQ(number, 76);
    EXPECT_EQ(source, QStringLiteral("Quillery.basMain"));
    EXPECT_EQ(description, QStringLiteral("Path not found"));

    // The saved error comes back as a failing HRESULT, and ErrorOf recovers its number, source and
    // description.
    const HRESULT hr = trace->RethrowSavedError();
    ASSERT_TRUE(FAILED(hr));
    const platform::VbError raised = ErrorOf(hr);
    EXPECT_EQ(raised.Number, 76);
    EXPECT_EQ(raised.Source, QStringLiteral("Quillery.basMain"));
    EXPECT_EQ(raised.Description, QStringLiteral("Path not found"));
}

TEST_F(TraceFixture, RethrowingWithNothingSavedIsAnInvalidCall)
{
    auto trace = NewTrace();
    const HRESULT hr = trace->RethrowSavedError();
    ASSERT_TRUE(FAILED(hr));
    // Number 5 is "Invalid procedure call or argument"; with nothing saved, the call fails and
    // does not return quietly.
    EXPECT_EQ(ErrorOf(hr).Number, 5);
}

TEST_F(TraceFixture, AMissingApplicationPropertyFailsShowErrorAndTheReleaseStaysQuiet)
{
    // The report needs the application's version numbers, so without this one ShowError must fail
    // with 438, the error for a property an object does not have.
    app.setProperty("Revision", QVariant());   // removes the dynamic property
    {
        auto trace = NewTrace();
        trace->Context(appDispatch.Get(), err.Get(), QStringLiteral("basMain"), QStringLiteral("Main"));
        SetError(9, QStringLiteral("Subscript out of range"));
        faultwise::ERROR_SEVERITY severity = faultwise::ES_WARNING;
        const HRESULT hr = trace->ShowError(severity);
        ASSERT_TRUE(FAILED(hr));
        EXPECT_EQ(ErrorOf(hr).Number, 438);
    }   // released with the error still pending: the failing report is swallowed
    EXPECT_EQ(ReportsShown(), 0);
    // The failure during the release must also leave no error information behind, which a later
    // caller could take for its own.
    EXPECT_FALSE(TakeErrorInfo().has_value());
}

// The second report is made while the first window is still open, from inside its modal reply. The
// replies are used in order: the first window takes the one that starts the second report, and
// that report takes the other.
TEST_F(TraceFixture, AReportDuringAReportGetsAWindowOfItsOwn)
{
    QList<QDialog*> windows;
    QString firstBodyAfterSecond;
    auto second = NewTrace();
    // The second trace has an error object of its own, so each report has a separate pending
    // error.
    auto otherErr = MakeObject<FakeErr>();
    otherErr->Number = 7;
    otherErr->Description = QStringLiteral("Out of memory");
    second->Context(appDispatch.Get(), otherErr.Get(), QStringLiteral("basMain"), QStringLiteral("Second"));
    testing_support::FakeUi().ModalReplies << [&](QDialog& dialog) {
        windows << &dialog;
        faultwise::ERROR_SEVERITY severity = faultwise::ES_WARNING;
        second->ShowError(severity);
        // Read after the inner window has closed, to show that the second report did not overwrite
        // the first one's text.
        firstBodyAfterSecond = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtBody"))->toPlainText();
        return int(QDialog::Rejected);
    };
    testing_support::FakeUi().ModalReplies << [&](QDialog& dialog) {
        windows << &dialog;
        return int(QDialog::Rejected);
    };
    auto first = NewTrace();
    first->Context(appDispatch.Get(), err.Get(), QStringLiteral("basMain"), QStringLiteral("First"));
    SetError(5, QStringLiteral("Invalid procedure call or argument"));
    faultwise::ERROR_SEVERITY severity = faultwise::ES_WARNING;
    first->ShowError(severity);

    ASSERT_EQ(windows.size(), 2);
    EXPECT_NE(windows[0], windows[1]);
    EXPECT_TRUE(firstBodyAfterSecond.contains(QStringLiteral("Member        : First")));
    // Both traces are released when the test ends; with no error pending they show no further
    // window.
    otherErr->Number = 0;
    err->Number = 0;
}

TEST_F(TraceFixture, ReadOptionAndStringToBooleanAnswerNothing)
{
    auto trace = NewTrace();
    QString key = QStringLiteral("Settings"), keyword = QStringLiteral("Font");
    // The result starts as 5, and the flag below as true, so the checks prove that the methods
    // overwrite them: with an invalid value, and with false even for "True".
    QVariant def = QStringLiteral("x"), result = 5;
    EXPECT_EQ(trace->ReadOption(key, keyword, def, &result), S_OK);
    EXPECT_FALSE(result.isValid());
    for (const QString& text : {QStringLiteral("True"), QStringLiteral("1"), QStringLiteral("-1")}) {
        bool value = true;
        EXPECT_EQ(trace->StringToBoolean(text, &value), S_OK);
        EXPECT_FALSE(value);
    }
}

} // namespace
} // namespace errortrace_test
