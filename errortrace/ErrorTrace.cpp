/*
 * Turns the error held by an ErrObject into a modal report that names the program, its version and
 * the place where the error arose. Context must come first, since it supplies the error object;
 * put_Stage then updates the place as the procedure moves on. ShowError and the destructor both
 * end in Report, so an error still pending at release is reported then. SaveError and
 * RethrowSavedError work on a separate copy of the error.
 */
#include "errortrace/ErrorTrace.h"

#include "errortrace/ReportText.h"
#include "errortrace/frmErrorDisplay.h"
#include "platform/ui/UiServices.h"

using namespace platform::com;

namespace faultwise {

namespace {

const QString kSource = QStringLiteral("Faultwise.ErrorTrace");

qint64 WholeNumber(IDispatch* object, const QString& name)
{
    bool ok = false;
    // A value that is no number, such as the text "abc", raises a type mismatch and does not pass
    // as version 0.
    const qint64 value = GetProperty(object, name).toLongLong(&ok);
    if (!ok)
        throw platform::VbError(platform::vbErrTypeMismatch, kSource);
    return value;
}

} // namespace

ErrorTrace::~ErrorTrace()
{
    // Runs while the caller unwinds: a failing report is dropped, never thrown.
    ERROR_SEVERITY severity = ES_TERMINAL;
    // ShowError has already turned any exception into a failure code, so just the thread's error
    // record is left to clear.
    if (FAILED(ShowError(severity)))
        ClearErrorInfo();
}

HRESULT ErrorTrace::Context(IDispatch* objApp, ErrObject* objErr, const QString& ComponentName,
                            const QString& MemberNAme, const QString& strStage) noexcept
{
    return Guarded(kSource, [&] {
        m_app = ComPtr<IDispatch>(objApp);
        // This is the live object and not a copy, so a later report shows the error as it stands
        // at that moment.
        m_err = ComPtr<ErrObject>(objErr);
        m_componentName = ComponentName;
        m_memberName = MemberNAme;
        m_stage = strStage;
    });
}

HRESULT ErrorTrace::put_Stage(const QString& value) noexcept
{
    return Guarded(kSource, [&] { m_stage = value; });
}

HRESULT ErrorTrace::ShowError(ERROR_SEVERITY&) noexcept
{
    return Guarded(kSource, [&] { Report(); });
}

void ErrorTrace::Report()
{
    if (!m_err)
        return;
    ReportFacts facts;
    ThrowIfFailed(m_err->get_Number(&facts.Number));
    // Zero means no error is pending, so a procedure that ended normally releases its tracer
    // without a window.
    if (facts.Number == 0)
        return;
    ThrowIfFailed(m_err->get_Description(&facts.Description));
    // The program is asked only once there is an error to report. If one of these reads throws, no
    // window opens.
    facts.ExeName = GetProperty(m_app.Get(), QStringLiteral("EXEName")).toString();
    facts.Major = WholeNumber(m_app.Get(), QStringLiteral("Major"));
    facts.Minor = WholeNumber(m_app.Get(), QStringLiteral("Minor"));
    facts.Revision = WholeNumber(m_app.Get(), QStringLiteral("Revision"));
    facts.Component = m_componentName;
    facts.Member = m_memberName;
    facts.Stage = m_stage;
    facts.Now = platform::Ui().Now();

    // Set before the window opens, so it already names this report while the user is reading it.
    LastReportCaption() = ReportCaption(facts);
    // A window of its own for every report, so a report raised while another is on screen gets its own.
    frmErrorDisplay window;
    window.setWindowTitle(LastReportCaption());
    window.SetErrDetails(ReportText(facts));
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The window is a local object, so it must stay in scope until the modal call returns.
    platform::Ui().ShowModal(window);
}

HRESULT ErrorTrace::SaveError() noexcept
{
    return Guarded(kSource, [&] {
        // Without Context this fails, whereas Report returns quietly in the same case.
        if (!m_err)
            throw platform::VbError(platform::vbErrObjectRequired, kSource);
        // All three values are read into locals first, so a failing read leaves the previously
        // saved error whole.
        qint32 number = 0;
        QString description;
        QString source;
        ThrowIfFailed(m_err->get_Number(&number));
        ThrowIfFailed(m_err->get_Description(&description));
        ThrowIfFailed(m_err->get_Source(&source));
        m_savedNumber = number;
        m_savedDescription = description;
        m_savedSource = source;
    });
}

HRESULT ErrorTrace::get_SavedErrorNumber(qint32* value) noexcept
{
    if (!value)
        return E_POINTER;
    // Before the first SaveError the number is 0 and both texts are empty.
    return Guarded(kSource, [&] { *value = m_savedNumber; });
}

HRESULT ErrorTrace::get_SavedErrorSource(QString* value) noexcept
{
    if (!value)
        return E_POINTER;
    return Guarded(kSource, [&] { *value = m_savedSource; });
}

HRESULT ErrorTrace::get_SavedErrorDescription(QString* value) noexcept
{
    if (!value)
        return E_POINTER;
    return Guarded(kSource, [&] { *value = m_savedDescription; });
}

HRESULT ErrorTrace::RethrowSavedError() noexcept
{
    // Uses the saved copy alone, so it still works after the ErrObject has been cleared or holds
    // another error.
    return SetErrorInfo(m_savedNumber, m_savedSource, m_savedDescription);
}

HRESULT ErrorTrace::put_TRACE(bool& value) noexcept
{
    m_trace = value;
    return S_OK;
}

HRESULT ErrorTrace::ReadOption(QString&, QString&, QVariant&, QVariant* result) noexcept
{
    if (!result)
        return E_POINTER;
    return Guarded(kSource, [&] { *result = QVariant(); });
}

HRESULT ErrorTrace::StringToBoolean(const QString&, bool* result) noexcept
{
    if (!result)
        return E_POINTER;
    return Guarded(kSource, [&] { *result = false; });
}

} // namespace faultwise
