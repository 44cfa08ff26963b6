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

// The procedure's trace as it stands now: where it is and at which stage.
HRESULT MakeTrace(IClassFactory& factory, const QString& module, const QString& procedure, const QString& stage,
                  ComPtr<faultwise::_ErrorTrace>& trace) noexcept
{
    HRESULT hr = factory.CreateInstance(nullptr, faultwise::_ErrorTrace::iid, trace.PutVoid());
    if (SUCCEEDED(hr) && !trace)
        hr = E_NOINTERFACE;
    if (FAILED(hr))
        return hr;
    return trace->Context(App().Dispatch().Get(), ProgramErr(), module, procedure, stage);
}

} // namespace

namespace tracing {

void RunTraced(const QString& module, const QString& procedure, BodyCall call, void* body)
{
    static ClassObjectHolder traceClass(faultwise::CLSID_ErrorTrace);
    IClassFactory* held = nullptr;
    ThrowIfFailed(traceClass.Get(&held));
    // Kept for this procedure: a procedure it calls may find the holder's stale and let it go.
    const ComPtr<IClassFactory> factory(held);
    Tracer tracer;
    bool failed = false;
    try {
        call(body, tracer);
    } catch (const std::exception& error) {
        platform::Err().SetFrom(error, module + QLatin1Char('.') + procedure);
        failed = true;
    }
    if (!failed) {
        // A trace released with an error pending reports it; a report that fails there is dropped.
        if (platform::Err().Number != 0) {
            ComPtr<faultwise::_ErrorTrace> trace;
            if (FAILED(MakeTrace(*factory, module, procedure, tracer.CurrentStage(), trace)))
                ClearErrorInfo();
        }
        return;
    }
    ComPtr<faultwise::_ErrorTrace> trace;
    HRESULT reported = MakeTrace(*factory, module, procedure, tracer.CurrentStage(), trace);
    if (SUCCEEDED(reported)) {
        faultwise::ERROR_SEVERITY severity = faultwise::ES_WARNING;
        reported = trace->ShowError(severity);
    }
    // Cleared before the tracer goes, so its release reports nothing further.
    platform::Err().Clear();
    ThrowIfFailed(reported);
}

} // namespace tracing
