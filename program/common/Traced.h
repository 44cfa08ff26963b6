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
#include <functional>

class Tracer {
public:
    explicit Tracer(faultwise::_ErrorTrace* trace) : m_trace(trace) {}
    // The step about to run; the last one set before a failure is reported.
    void Stage(const QString& text);

private:
    faultwise::_ErrorTrace* m_trace;
};

// Creates the procedure's ErrorTrace (when it cannot be created, a VbError 429 passes to the caller: the
// procedure fails at its entry), calls Context(App, Err, module, procedure, "Entry Point") and runs body.
// A VbError or std::exception from body sets platform::Err(), is shown with ShowError(ES_WARNING), and
// Err is cleared. When the report itself fails, its error passes to the caller.
void Traced(const QString& module, const QString& procedure, const std::function<void(Tracer&)>& body);
