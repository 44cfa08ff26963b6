#include "program/common/Traced.h"

#include "platform/com/Activation.h"
#include "platform/vb/VbError.h"
#include "program/common/Application.h"

using namespace platform::com;

namespace {

// The program's Err object as the error tracer reads it.
class ProgramErrObject : public ComObject<ErrObject> {
public:
    HRESULT get_Number(qint32* value) noexcept override
    {
        if (!value)
            return E_POINTER;
        *value = platform::Err().Number;
        return S_OK;
    }
    HRESULT get_Description(QString* value) noexcept override
    {
        return Guarded(QString(), [&] { *value = platform::Err().Description; });
    }
    HRESULT get_Source(QString* value) noexcept override
    {
        return Guarded(QString(), [&] { *value = platform::Err().Source; });
    }
};

ErrObject* ProgramErr()
{
    static ComPtr<ErrObject> err = MakeInterface<ErrObject, ProgramErrObject>();
    return err.Get();
}

} // namespace

void Tracer::Stage(const QString& text)
{
    ThrowIfFailed(m_trace->put_Stage(text));
}

void Traced(const QString& module, const QString& procedure, const std::function<void(Tracer&)>& body)
{
    ComPtr<faultwise::_ErrorTrace> trace = CreateInstance<faultwise::_ErrorTrace>(faultwise::CLSID_ErrorTrace);
    ThrowIfFailed(trace->Context(App().Dispatch().Get(), ProgramErr(), module, procedure, QStringLiteral("Entry Point")));
    Tracer tracer(trace.Get());
    try {
        body(tracer);
        return;
    } catch (const std::exception& error) {
        platform::Err().SetFrom(error, module + QLatin1Char('.') + procedure);
    }
    faultwise::ERROR_SEVERITY severity = faultwise::ES_WARNING;
    const HRESULT reported = trace->ShowError(severity);
    // Cleared before the tracer goes, so its release reports nothing further.
    platform::Err().Clear();
    ThrowIfFailed(reported);
}
