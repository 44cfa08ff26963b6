#pragma once
// Runs a step whose run-time error is cleared without a report, as the quiet routines do. Only the
// platform's run-time error is ignored: any other failure (out of memory among them) is no step's to
// swallow and goes on to the traced procedure around it, which reports it.

#include "platform/vb/VbError.h"

template <typename Body>
void IgnoringErrors(Body&& body)
{
    try {
        body();
    } catch (const platform::VbError&) {
        platform::Err().Clear();
    }
}
