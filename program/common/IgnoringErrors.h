#pragma once
// Runs a step whose run-time error is cleared without a report, as the engine's quiet routines do.

#include "platform/vb/VbError.h"

#include <exception>

template <typename Body>
void IgnoringErrors(Body&& body)
{
    try {
        body();
    } catch (const std::exception&) {
        platform::Err().Clear();
    }
}
