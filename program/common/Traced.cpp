#include "program/common/Traced.h"

#include "platform/com/Activation.h"
#include "platform/vb/OutOfMemory.h"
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

ClassObjectHolder& TraceClass()
{
    static ClassObjectHolder traceClass(faultwise::CLSID_ErrorTrace);
    return traceClass;
}

// The procedure's trace as it stands now: where it is and at which stage. Made only to report, perhaps when
// memory has run out: whatever fails here is a failed report, not an exception.
HRESULT MakeTrace(const QString& module, const QString& procedure, const QString& stage,
                  ComPtr<faultwise::_ErrorTrace>& trace) noexcept
{
    return Guarded(QString(), [&]() -> HRESULT {
        IClassFactory* held = nullptr;
        HRESULT hr = TraceClass().Get(&held);
        if (FAILED(hr))
            return hr;
        // Kept while the trace is made: a procedure called meanwhile may find the holder's stale and let it go.
        const ComPtr<IClassFactory> factory(held);
        hr = factory->CreateInstance(nullptr, faultwise::_ErrorTrace::iid, trace.PutVoid());
        if (SUCCEEDED(hr) && !trace)
            hr = E_NOINTERFACE;
        if (FAILED(hr))
            return hr;
        return trace->Context(App().Dispatch().Get(), ProgramErr(), module, procedure, stage);
    });
}

} // namespace

namespace tracing {

void RunTraced(const QString& module, const QString& procedure, BodyCall call, void* body)
{
    // The procedure fails at its entry when its tracer could not be created; the success path asks no more
    // than whether the class found creatable is still current.
    ClassObjectHolder& traceClass = TraceClass();
    if (!traceClass.Current()) {
        IClassFactory* held = nullptr;
        ThrowIfFailed(traceClass.Get(&held));
    }
    static platform::ErrObject& err = platform::Err();
    Tracer tracer;
    bool failed = false;
    try {
        call(body, tracer);
    } catch (const std::bad_alloc& error) {
        // Reporting takes memory of its own. Work that ends as a whole says it once, where it ends.
        platform::ReleaseMemoryReserve();
        if (platform::OutOfMemoryEndsWork::Here())
            throw;
        err.SetFrom(error, module + QLatin1Char('.') + procedure);
        failed = true;
    } catch (const std::exception& error) {
        err.SetFrom(error, module + QLatin1Char('.') + procedure);
        failed = true;
    }
    if (!failed) {
        // A trace released with an error pending reports it; a report that fails there is dropped.
        if (err.Number != 0) {
            ComPtr<faultwise::_ErrorTrace> trace;
            if (FAILED(MakeTrace(module, procedure, tracer.CurrentStage(), trace)))
                ClearErrorInfo();
        }
        return;
    }
    ComPtr<faultwise::_ErrorTrace> trace;
    HRESULT reported = MakeTrace(module, procedure, tracer.CurrentStage(), trace);
    if (SUCCEEDED(reported)) {
        faultwise::ERROR_SEVERITY severity = faultwise::ES_WARNING;
        reported = trace->ShowError(severity);
    }
    // Cleared before the tracer goes, so its release reports nothing further.
    err.Clear();
    platform::RestoreMemoryReserve();
    ThrowIfFailed(reported);
}

} // namespace tracing
