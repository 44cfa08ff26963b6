#pragma once
// The surface the engine draws on; a missing one is the platform's "object not set" error.

#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/VbError.h"
#include "program/common/Globals.h"

inline platform::PrintSurface& CurrentPrinter()
{
    if (!g_vsPrinter)
        throw platform::VbError(platform::vbErrObjectNotSet);
    return *g_vsPrinter;
}
