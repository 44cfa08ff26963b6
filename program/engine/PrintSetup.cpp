/*
 * Prepares a print surface from the settings in force and handles what surrounds a print job.
 * InitialisePrinter makes the surface the current one and writes device, page layout, zoom and
 * colours to it, naming steps to the tracer as it goes. For a job, DefaultPrintJob supplies the
 * first choices, GetPrintParameters lets the dialog change them and decides whether the job can
 * run, and ReportPrintedFile speaks up after printing to a file. The PrintJob is what these three
 * have in common.
 */
#include "program/engine/PrintSetup.h"

#include "platform/ui/UiServices.h"
#include "platform/vb/VbConvert.h"
#include "program/common/Application.h"
#include "program/common/Traced.h"
#include "program/settings/PageLayoutValidation.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/VbText.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"

namespace {

const QString kModule = QStringLiteral("basCommonRoutines");

QString Text(qint32 value) { return QString::number(value); }

// The codes do not rise with the spacing: 3 gives 200, but 4 gives 50. Any other code, such as 0,
// returns the spacing passed in, so the surface keeps what it has.
double SurfaceLineSpacing(qint32 code, double current)
{
    switch (code) {
    case 1: return 100;
    case 2: return 150;
    case 3: return 200;
    case 4: return 50;
    default: return current;
    }
}

// Case is ignored but blanks are not, so the name has to arrive trimmed, as DefaultPrintJob
// delivers it.
bool SurfaceKnowsPrinter(const platform::PrintSurface& surface, const QString& name)
{
    for (int index = 0; index < surface.DeviceCount(); ++index)
        if (surface.Devices(index).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The conversion takes the margin as text, hence CStr, and reads it in the measuring system in
// force.
qint32 MarginTwips(double margin) { return basCommonRoutines::CalculateMarginInTwips(platform::CStr(margin), SettingsInForce().MeasuringSystem); }

} // namespace

namespace basCommonRoutines {

void ApplyDevice(platform::PrintSurface& surface, const QString& device)
{
    // A name the surface refuses arrives here as a VbError, and the empty name is set instead. The
    // error object is cleared so that later code does not find a failure already dealt with. An
    // error from the second attempt goes on to the caller.
    try {
        surface.SetDevice(vbtext::Trim(device));
    } catch (const platform::VbError&) {
        platform::Err().Clear();
        surface.SetDevice(QString());
    }
}

void InitialisePrinter(platform::PrintSurface& control)
{
    Traced(kModule, QStringLiteral("InitialisePrinter"), [&](Tracer& tracer) {
        // Set before any setting is applied, so the global names this surface even when a later
        // step fails.
        g_vsPrinter = &control;
        platform::PrintSurface& printer = control;
        const clsOptions& options = SettingsInForce();
        tracer.Stage(QStringLiteral("Set Device = ") + options.Device);
        ApplyDevice(printer, options.Device);
        tracer.Stage(QStringLiteral("Set Papersize = ") + Text(options.PaperSize));
        printer.SetPaperSize(options.PaperSize);
        tracer.Stage(QStringLiteral("Set Columns = ") + Text(options.Columns));
        printer.SetColumns(platform::CInt(options.Columns));
        tracer.Stage(QStringLiteral("Set MarginBottom = ") + platform::CStr(options.MarginBottom));
        printer.SetMarginBottom(MarginTwips(options.MarginBottom));
        tracer.Stage(QStringLiteral("Set MarginLeft = ") + platform::CStr(options.MarginLeft));
        printer.SetMarginLeft(MarginTwips(options.MarginLeft));
        tracer.Stage(QStringLiteral("Set MarginRight = ") + platform::CStr(options.MarginRight));
        printer.SetMarginRight(MarginTwips(options.MarginRight));
        tracer.Stage(QStringLiteral("Set MarginTop = ") + platform::CStr(options.MarginTop));
        printer.SetMarginTop(MarginTwips(options.MarginTop));
        tracer.Stage(QStringLiteral("Set CurrentY = ") + platform::CStr(options.MarginTop));
        // Read back from the surface because the setting is in the user's unit and the surface's
        // margin in twips; the top margin must therefore be set first.
        printer.SetCurrentY(printer.MarginTop());
        tracer.Stage(QStringLiteral("Set PageOrientation = ") + Text(options.PageOrientation));
        printer.SetPageOrientation(options.PageOrientation);
        tracer.Stage(QStringLiteral("Set LineSpacing = ") + Text(options.LineSpacing));
        printer.SetLineSpacing(SurfaceLineSpacing(options.LineSpacing, printer.LineSpacing()));
        tracer.Stage(QStringLiteral("Set Duplex = ") + Text(options.Duplex));
        printer.SetDuplex(options.Duplex);
        tracer.Stage(QStringLiteral("Set PrintQuality = ") + Text(options.PrintQuality));
        printer.SetPrintQuality(options.PrintQuality);
        tracer.Stage(QStringLiteral("Set ZoomMax = 100"));
        printer.SetZoomMax(100);
        tracer.Stage(QStringLiteral("Set ZoomMin = 25"));
        printer.SetZoomMin(25);
        // The preference dialogs' sample surfaces keep their own zoom.
        if (control.objectName() != QLatin1String("Vp")) {
            // Replaces the upper limit of 100 set above. The limits are widened before the stored
            // zoom is applied, so a zoom of 200 already lies within 25 to 400 when it arrives.
            printer.SetZoomMax(400);
            tracer.Stage(QStringLiteral("Set ZoomMin = 25"));
            printer.SetZoomMin(25);
            tracer.Stage(QStringLiteral("Set Zoom = ") + platform::CStr(options.Zoom));
            printer.SetZoom(options.Zoom);
            tracer.Stage(QStringLiteral("Set ZoomMode = ") + Text(options.ZoomMode));
            printer.SetZoomMode(options.ZoomMode);
        }
        tracer.Stage(QStringLiteral("Set PageBorder = ") + Text(options.PageBorder));
        // A starting value only: PageEvents::NewPage sets the border again on each new page and
        // may take it away for a cover sheet.
        printer.SetPageBorder(options.PageBorder);
        tracer.Stage(QStringLiteral("Set PenWidth = 1"));
        printer.SetPenWidth(1);
        tracer.Stage(QStringLiteral("Set PenColor = ") + Text(0));
        printer.SetPenColor(0);
        tracer.Stage(QStringLiteral("Set IndentLeft = 0 "));
        printer.SetIndentLeft(0);
        tracer.Stage(QStringLiteral("Set SpaceAfter = 0"));
        printer.SetSpaceAfter(0);
        tracer.Stage(QStringLiteral("Set BackColor  "));
        // The system colours are read at each call, so a surface shows those in force when it was
        // last initialised.
        printer.SetBackColor(platform::SystemColor(platform::COLOR_WINDOW));
        tracer.Stage(QStringLiteral("Set EmptyColor "));
        printer.SetEmptyColor(platform::SystemColor(platform::COLOR_APPWORKSPACE));
        tracer.Stage(QStringLiteral("Set ScaleOutput = ") + Text(options.ScaleOutput));
        printer.SetScaleOutput(platform::CInt(options.ScaleOutput));
        tracer.Stage(QStringLiteral("Clear Styles"));
        // Styles have to be added after this call, since those the surface already holds are
        // dropped here.
        printer.Styles().Clear();
        printer.SetSetupValue(7);
    });
}

// Only printer and duplex come from the settings; everything else keeps the defaults of PrintJob.
platform::PrintJob DefaultPrintJob(const clsOptions& options)
{
    platform::PrintJob job;
    job.Printer = vbtext::Trim(options.Device);
    job.Duplex = options.Duplex;
    return job;
}

bool GetPrintParameters(const platform::PrintSurface& surface, bool thisDocument, platform::PrintJob& job,
                        QWidget* parent)
{
    // A return inside the lambda leaves only the lambda. The flag is raised after the last check,
    // so each earlier way out reports false.
    bool confirmed = false;
    Traced(kModule, QStringLiteral("GetPrintParameters"), [&](Tracer& tracer) {
        tracer.Stage(QStringLiteral("Call PrintDialog"));
        // A stored printer that is no longer installed leaves the choice to the default printer.
        if (surface.DeviceCount() == 0 || !SurfaceKnowsPrinter(surface, job.Printer))
            job.Printer.clear();
        // The printer name may have been cleared just before, so the job can differ from what the
        // caller passed in even when the user cancels.
        if (!surface.PrintDialog(job, thisDocument, parent))
            return;
        // Three things must be missing together: a target file, a chosen printer and a device on
        // the surface. An empty printer name alone passes as long as the surface has a device, and
        // a target file needs no printer.
        if (job.OutputFile.isEmpty() && job.Printer.isEmpty() && surface.Device().isEmpty()) {
            platform::Ui().MsgBox(QStringLiteral("No printer is installed. To print, choose printing to a PDF file "
                                                 "in the print dialog, or install a printer."),
                                  platform::vbExclamation, App().Title(), parent);
            return;
        }
        confirmed = true;
    });
    return confirmed;
}

void ReportPrintedFile(const platform::PrintSurface& surface, const platform::PrintJob& job)
{
    // Stays silent for a job without a target file, after a surface error and when there are no
    // pages, so the message does not announce output that failed.
    if (job.OutputFile.isEmpty() || surface.ErrorCode() != platform::errNone || surface.PageCount() == 0)
        return;
    platform::Ui().MsgBox(QStringLiteral("The pages were printed to the file '") + job.OutputFile + QStringLiteral("'."),
                          platform::vbInformation, App().Title());
}

} // namespace basCommonRoutines
