/*
 * Sets up the surroundings a trace object needs and keeps what its windows showed. SetUp registers
 * the libraries first, since NewTrace creates the class through that registration, and then pins
 * the clock and locale so report text does not vary between machines. A test that drives a trace
 * directly hands it appDispatch and err and changes the error with SetError. One that expects
 * windows calls RecordReports beforehand and reads reports afterwards.
 */
#pragma once
// A registered Faultwise, a caller's error object and application object, and the report windows shown.

#include "ComRegistration.h"
#include "RecordingUiServices.h"
#include "errortrace/ErrorTraceInterface.h"
#include "platform/com/Activation.h"

#include <QDialog>
#include <QObject>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace errortrace_test {

using namespace platform::com;

// The fields are public so that a test can change the error between two calls of a trace that
// already holds this object.
class FakeErr : public ComObject<ErrObject> {
public:
    qint32 Number = 0;
    QString Description;
    QString Source;

    HRESULT get_Number(qint32* value) noexcept override { *value = Number; return S_OK; }
    HRESULT get_Description(QString* value) noexcept override { *value = Description; return S_OK; }
    HRESULT get_Source(QString* value) noexcept override { *value = Source; return S_OK; }
};

// What one shown report window held.
struct ShownReport {
    QString Caption;
    QString Body;
    Qt::WindowFlags Flags;
};

class TraceFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(testing_support::RegisterBuildLibraries().isEmpty());
        app.setProperty("EXEName", QStringLiteral("Quillery"));
        app.setProperty("Major", 1);
        app.setProperty("Minor", 2);
        app.setProperty("Revision", 42);
        appDispatch = ObjectDispatch::Create(&app);
        err = MakeObject<FakeErr>();
        testing_support::FakeUi().FixedNow = QDateTime(QDate(2026, 3, 4), QTime(17, 6, 7));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    ComPtr<faultwise::_ErrorTrace> NewTrace() { return CreateInstance<faultwise::_ErrorTrace>(faultwise::CLSID_ErrorTrace); }

    void SetError(qint32 number, const QString& description, const QString& source = QStringLiteral("basMain"))
    {
        err->Number = number;
        err->Description = description;
        err->Source = source;
    }

    // Every report window shown from now on is recorded and closed.
    void RecordReports()
    {
        // One reply is used up per window, in the order queued, so this covers four windows. A
        // test that wants the first window to behave differently queues its own reply before
        // calling this.
        for (int i = 0; i < 4; ++i) {
            testing_support::FakeUi().ModalReplies << [this](QDialog& dialog) {
                auto* body = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtBody"));
                reports << ShownReport{dialog.windowTitle(), body ? body->toPlainText() : QString(), dialog.windowFlags()};
                return int(QDialog::Rejected);
            };
        }
    }

    // Counts the calls to show a window, so it works without RecordReports.
    int ReportsShown() const { return int(testing_support::FakeUi().CallsOf(QStringLiteral("ShowModal")).size()); }

    // Declared before appDispatch, which is created over its address, so that it is destroyed
    // after it.
    QObject app;
    ComPtr<IDispatch> appDispatch;
    ComPtr<FakeErr> err;
    QList<ShownReport> reports;
};

} // namespace errortrace_test
