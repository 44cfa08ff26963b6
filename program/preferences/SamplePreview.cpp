/*
 * Draws the preview document with the draft's settings and turns surface error codes into text.
 * RenderSample prepares the state the engine shares, namely the line number, the current printer
 * and the font styles, before the document is opened. Scope objects cover the whole drawing, so
 * leaving it by an exception ends them too.
 */
#include "program/preferences/SamplePreview.h"

#include "program/common/Application.h"
#include "program/common/AtScopeEnd.h"
#include "program/common/Globals.h"
#include "program/engine/FontStyles.h"
#include "program/engine/LineRoom.h"
#include "program/engine/PrintSetup.h"
#include "program/engine/basMain_PageFurniture.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/settings/SettingsInForce.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/DoEvents.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <exception>

namespace preferences {

namespace {

void DrawSample(platform::PrintSurface& surface)
{
    // The indenter is one shared instance, so it is reset before each sample is processed.
    clsIndentVBScript::Instance().Reset();
    // Preview mode is set before StartDoc, so the document is opened with it.
    surface.SetPreview(true);
    surface.StartDoc();
    basMain::PrintPageHeader();
    basMain::PrintPageFooter();
    QString sample = QDir(App().Path()).filePath(QStringLiteral("Quillery.vbs"));
    clsCodeProcessor::Instance().ProcessFile(sample);
    surface.EndDoc();
}

} // namespace

void RenderSample(platform::PrintSurface& surface, const clsOptions& draft)
{
    const SettingsInForceScope settings(draft);
    const auto restore = AtScopeEnd([] { platform::Ui().SetMousePointer(platform::vbDefault); });
    try {
        // Waiting events are handled before the line number and g_vsPrinter are set, so handlers
        // run here come ahead of that preparation.
        platform::DoEvents();
        g_lLineNumber = 1;
        platform::Ui().SetMousePointer(platform::vbHourglass);
        g_vsPrinter = &surface;
        basCommonRoutines::InitialisePrinter(surface);
        basMain::CreateFontStyles();
        // A new document may start when there is none or the last has ended. An empty text from
        // NoRoomForALine means that a line fits.
        const int state = surface.DocumentState();
        // Margins without room for a line leave the sample as it was; the dialog says why they are refused.
        if ((state == platform::docNone || state == platform::docEnded) && basCommonRoutines::NoRoomForALine(surface).isEmpty())
            DrawSample(surface);
    } catch (const std::exception&) {
        // Clears the error state, so a failed sample leaves no error behind for later code to
        // find.
        platform::Err().Clear();
    }
}

const char* SurfaceErrorMessage(int code)
{
    switch (code) {
    case platform::errCannotOpenFile: return "Cannot open file";
    case platform::errLineTooLong: return "Line too long";
    case platform::errPrinterNotAvailable: return "Cannot access Printer";
    case platform::errPrinterNotResponding: return "Printer fails to respond";
    case platform::errUserAbort: return "User aborted printing";
    // The empty text is what makes Vp_Error stay silent.
    default: return "";
    }
}

} // namespace preferences
