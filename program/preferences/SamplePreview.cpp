#include "program/preferences/SamplePreview.h"

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/engine/FontStyles.h"
#include "program/engine/PrintSetup.h"
#include "program/engine/basMain_PageFurniture.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/preview/frmProgress.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/DoEvents.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>
#include <exception>

namespace preferences {

namespace {

void Prepare(QWidget& dialog, SampleStart start)
{
    if (start == SampleStart::DisableFirst)
        dialog.setEnabled(false);
    platform::DoEvents();
    g_lLineNumber = 1;
    platform::Ui().SetMousePointer(platform::vbHourglass);
    if (start == SampleStart::YieldFirst)
        dialog.setEnabled(false);
}

void DrawSample(platform::PrintSurface& surface)
{
    clsIndentVBScript::Instance().Reset();
    surface.StartDoc();
    basMain::PrintPageHeader();
    basMain::PrintPageFooter();
    g_bSamplePreview = true;
    QString sample = QDir(App().Path()).filePath(QStringLiteral("Quillery.vbs"));
    clsCodeProcessor::Instance().ProcessFile(sample);
    g_bSamplePreview = false;
    surface.EndDoc();
    if (frmProgress::IsLoaded())
        frmProgress::Instance().hide();
}

} // namespace

void RenderSample(QWidget& dialog, platform::PrintSurface& surface, SampleStart start)
{
    // Disabling the window takes the focus from its control; the user's place is given back after.
    const QPointer<QWidget> focus = dialog.focusWidget();
    const auto restoreFocus = qScopeGuard([&focus] {
        if (focus && focus->isEnabled())
            focus->setFocus(Qt::OtherFocusReason);
    });
    try {
        Prepare(dialog, start);
        g_vsPrinter = &surface;
        basCommonRoutines::InitialisePrinter(surface);
        basMain::CreateFontStyles();
        const int state = surface.DocumentState();
        if (state == platform::docNone || state == platform::docEnded)
            DrawSample(surface);
        platform::Ui().SetMousePointer(platform::vbDefault);
        dialog.setEnabled(true);
    } catch (const std::exception&) {
        g_bSamplePreview = false;
        dialog.setEnabled(true);
        platform::Ui().SetMousePointer(platform::vbDefault);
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
    default: return "";
    }
}

} // namespace preferences
