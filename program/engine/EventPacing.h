#pragma once
// Pending window messages let through from the engine's inner loops (per token, per character of a long
// token) every so many steps: the Cancel buttons still answer within a line, and a step costs a count.

#include "platform/vb/DoEvents.h"

namespace engine {

inline void PaceEvents()
{
    constexpr unsigned kStepsBetweenEvents = 256;
    static unsigned steps = 0;
    if (++steps % kStepsBetweenEvents == 0)
        platform::DoEvents();
}

} // namespace engine
