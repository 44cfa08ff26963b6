#pragma once
// The live sample of the preference dialogs: the sample script "Quillery.vbs" beside the program,
// rendered by the engine on the dialog's own print surface with the dialog's draft of the settings.

class clsOptions;
namespace platform {
class PrintSurface;
}

namespace preferences {

// Renders the sample on surface, which becomes g_vsPrinter and stays so, under the hourglass. The dialog
// stays usable meanwhile: what it stores is drawn by the next sample. A surface that still holds an open
// document keeps what it shows (the settings are applied to it all the same). The sample never prints.
// A failure is not reported: the pointer is restored.
void RenderSample(platform::PrintSurface& surface, const clsOptions& draft);

// The message of a surface error code, or "" for a code the dialogs do not report.
const char* SurfaceErrorMessage(int code);

} // namespace preferences
