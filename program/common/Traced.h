#pragma once
// The traced-procedure protocol: every traced procedure runs its body through Traced, which owns the
// procedure's ErrorTrace, reports a failure with ES_WARNING, clears the error and returns normally.
//
//   bool basX::DoIt(const QString& file)
//   {
//       bool result = false;
//       Traced("basX", "DoIt", [&](Tracer& trace) {
//           trace.Stage("Open file");
//           ...
//           result = true;
//       });
//       return result;   // what the body assigned before a failure
//   }

#include "errortrace/ErrorTraceInterface.h"

#include <QString>
#include <memory>
#include <type_traits>

class Tracer {
public:
    // The step about to run; the last one set before a failure is reported. Stages are set on the success
    // path of procedures run per token: taking the text's data pointer is a few stores (a literal's text is
    // never counted, let alone copied).
    void Stage(const QString& text) { m_stage.data_ptr() = text.data_ptr(); }
    const QString& CurrentStage() const { return m_stage; }

private:
    QString m_stage = QStringLiteral("Entry Point");
};

namespace tracing {

using BodyCall = void (*)(void* body, Tracer& tracer);
void RunTraced(const QString& module, const QString& procedure, BodyCall call, void* body);

} // namespace tracing

// Checks that the procedure's ErrorTrace can be created (when it cannot, a VbError 429 passes to the
// caller: the procedure fails at its entry) and runs body. The trace itself, Context(App, Err, module,
// procedure, stage), is made only when there is something to report: traced procedures run per token.
// A VbError or std::exception from body sets platform::Err(), is shown with ShowError(ES_WARNING), and
// Err is cleared. When the report itself fails, its error passes to the caller. A body that returns with
// Err still set has it reported as the trace is released, as a released trace does. Running out of memory
// is reported the same way, with memory kept aside for it, except inside work that ends as a whole
// (platform/vb/OutOfMemory.h), to which std::bad_alloc passes on.
template <typename Body>
void Traced(const QString& module, const QString& procedure, Body&& body)
{
    using Callable = std::remove_reference_t<Body>;
    tracing::RunTraced(
        module, procedure, [](void* callable, Tracer& tracer) { (*static_cast<Callable*>(callable))(tracer); },
        const_cast<void*>(static_cast<const void*>(std::addressof(body))));
}
