#pragma once
// The live sample of the preference dialogs: the sample script "Quillery.vbs" beside the program,
// rendered by the engine on the dialog's own print surface with the current settings.

class QWidget;

namespace platform {
class PrintSurface;
}

namespace preferences {

// The order in which the two dialogs prepare a sample.
enum class SampleStart {
    YieldFirst,     // messages, line number, hourglass, then the window is disabled (page layout)
    DisableFirst,   // the window is disabled, then messages, line number, hourglass (language)
};

// Renders the sample on surface, which becomes g_vsPrinter and stays so. The dialog is disabled under
// the hourglass meanwhile. A surface that still holds an open document keeps what it shows (the
// settings are applied to it all the same). A failure is not reported: the sample flag is cleared,
// the dialog enabled and the pointer restored.
void RenderSample(QWidget& dialog, platform::PrintSurface& surface, SampleStart start);

// The message of a surface error code, or "" for a code the dialogs do not report.
const char* SurfaceErrorMessage(int code);

} // namespace preferences
