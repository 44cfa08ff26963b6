/*
 * Hands out the installed services, or else a shared GIO-backed object built on the first Shell()
 * call.
 */
#include "ShellServices.h"
#include "GioShellServices.h"

namespace platform {

namespace {
ShellServices* g_installed = nullptr;
}

ShellServices& Shell()
{
    static GioShellServices gioServices;
    return g_installed ? *g_installed : gioServices;
}

void SetShellServices(ShellServices* services)
{
    g_installed = services;
}

} // namespace platform
