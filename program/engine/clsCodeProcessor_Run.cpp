// Output runs: the job over the ticked files, and the printing of one file into the document being built.

#include "program/engine/clsCodeProcessor.h"

#include "program/common/Application.h"
#include "program/common/AtScopeEnd.h"
#include "program/common/basCommonRoutines.h"
#include "program/common/Globals.h"
#include "program/common/IgnoringErrors.h"
#include "program/common/Traced.h"
#include "program/engine/basMain_PageFurniture.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/FontStyles.h"
#include "program/engine/LineRoom.h"
#include "program/engine/OutputRequest.h"
#include "program/engine/PageEvents.h"
#include "program/engine/PageFurnitureText.h"
#include "program/engine/PrintSetup.h"
#include "program/engine/ReadFailure.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/RunReport.h"
#include "program/engine/SourceLines.h"
#include "program/engine/VbText.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PdfConverter.h"
#include "platform/printsurface/export/ExportFormats.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/DoEvents.h"
#include "platform/vb/OutOfMemory.h"


#include <algorithm>
#include <optional>

namespace {

const QString kModule = QStringLiteral("clsCodeProcessor");

// Raised by an outside component to stop a run without a report.
constexpr qint32 kSilentStop = qint32(0x80040201);

// The links to the first, previous, next and last page are arrows: plain Unicode arrows in faces every
// browser has (a symbol font's letters would show as letters where the font is missing).
QString NavigationBar()
{
    return QStringLiteral("<p style=\"background-color:#000099\">")
        + QStringLiteral("<font face=Arial,Helvetica,sans-serif size=2 color=#99CCFF><b> "
                         "<a%s style=\"color:#99CCFF\">\u2190\u2190</a> <a%s style=\"color:#99CCFF\">\u2190</a> </b></font>")
        + QStringLiteral("<font face=Tahoma size=2 color=#99CCFF>|<b>&nbsp;&nbsp;&nbsp;&nbsp;Page %d of "
                         "%d&nbsp;&nbsp;&nbsp;&nbsp;</b>|</font>")
        + QStringLiteral("<font face=Arial,Helvetica,sans-serif size=2 color=#99CCFF><b> "
                         "<a%s style=\"color:#99CCFF\">\u2192</a> <a%s style=\"color:#99CCFF\">\u2192\u2192</a> </b></font>")
        + QStringLiteral("</p>");
}

// Export through the surface's own writers (PDF afterwards, by the converter), preview, or print.
void SetUpMode(platform::PrintSurface& surface, const OutputRequest& request, RunReport& report)
{
    // Only an export writes a file while the document is built.
    surface.SetExportFile(QString());
    surface.SetDocumentTitle(request.Title());
    switch (request.Mode) {
    case OutputMode::Export:
        surface.SetPageProgressText(QStringLiteral("Now Exporting Page %d to ") + request.ExportFile);
        if (platform::exports::WrittenBySurface(request.ExportFormat)) {
            surface.SetExportFormat(request.ExportFormat);
            surface.SetExportFile(request.ExportFile);
            if (platform::exports::IsPagedHtml(request.ExportFormat)) {
                surface.SetExportNavigation(0, NavigationBar());
                surface.SetExportNavigation(1, QStringLiteral("<br><br>") + NavigationBar());
            }
        }
        surface.SetPreview(true);
        break;
    case OutputMode::Preview:
        surface.SetPreview(true);
        break;
    case OutputMode::Print:
        surface.SetPageProgressText(QStringLiteral("Now Printing Page %d"));
        surface.SetDocumentName(QStringLiteral("Quillery - Printing"));
        surface.SetPrintJob(request.Print, &report);
        surface.SetPreview(false);
        break;
    }
}

// Setting the surface up asks the print system about the printer (its papers and sides), for previews and
// exports too, and the print support waits for its answer without a bound: a print system that does not
// answer ends the run before that.
bool PrintSystemAnswers(platform::PrintSurface& surface, const OutputRequest& request, RunReport& report)
{
    const QString printer = request.Print.Printer.isEmpty() ? vbtext::Trim(request.Settings->Device) : request.Print.Printer;
    if (surface.PrinterAnswers(printer, &report))
        return true;
    report.RunEnded();   // the progress window that the wait showed goes again
    return false;
}

void EndDocument(platform::PrintSurface& surface)
{
    if (surface.DocumentState() == platform::docOpen)
        surface.EndDoc();
}

// True when the export is in its file (or was written by the surface); a PDF that cannot be written is
// said, and then nothing is opened.
bool ConvertExportToPdf(const platform::PrintSurface& surface, const OutputRequest& request)
{
    if (!platform::exports::IsPdf(request.ExportFormat) || surface.PageCount() <= 0)
        return true;
    try {
        platform::PdfConverter().ConvertToPdf(surface, request.ExportFile);
        return true;
    } catch (const platform::VbError& error) {
        platform::Ui().MsgBox(QStringLiteral("Failure to convert output to PDF. ") + QStringLiteral("\n")
                                  + QStringLiteral("Error = '") + error.Description + QStringLiteral("'.")
                                  + QStringLiteral("\n\n") + QStringLiteral(" File name = ' ") + request.ExportFile
                                  + QStringLiteral("'") + QStringLiteral("\n\n")
                                  + QStringLiteral("Please make sure that the file is not currently open."),
                              platform::vbCritical, App().Title());
        platform::Err().Clear();
        return false;
    }
}

// True when the surface wrote the export it was given; else says why, once.
bool SurfaceExportWritten(const platform::PrintSurface& surface)
{
    const QString failure = surface.ExportFailure();
    if (failure.isEmpty())
        return true;
    platform::Ui().MsgBox(QStringLiteral("The export could not be completed.\n\n") + failure, platform::vbCritical,
                          App().Title());
    return false;
}

// One message for the whole run, so that a run over many unreadable files asks for one click.
void ReportUnreadableFiles(const QStringList& failures)
{
    if (failures.isEmpty())
        return;
    platform::Ui().MsgBox(QStringLiteral("These files could not be read; their pages say why:\n\n") + failures.join(QLatin1Char('\n')),
                          platform::vbExclamation, App().Title());
}

// One line a file, in one message for the run.
void ReportChangedFiles(const QStringList& changes)
{
    if (!changes.isEmpty())
        platform::Ui().MsgBox(changes.join(QLatin1Char('\n')), platform::vbExclamation, App().Title());
}

qint32 TickedCount(const OutputItemList& items)
{
    return qint32(std::count_if(items.cbegin(), items.cend(), [](const OutputItem& item) { return item.Checked; }));
}

// Said once the file's work has let go of its memory; the run stops after the file.
void ReportOutOfMemory(const QString& path)
{
    platform::ReleaseMemoryReserve();
    g_bAbortRequested = true;
    platform::Ui().MsgBox(QStringLiteral("There was not enough memory to print ") + path + QStringLiteral(".\n\nThe output stops there."),
                          platform::vbExclamation, App().Title());
    platform::RestoreMemoryReserve();
}

} // namespace

void clsCodeProcessor::ProcessFiles(const OutputRequest& request, platform::PrintSurface& surface, RunReport& report)
{
    const SettingsInForceScope settings(*request.Settings);
    m_report = &report;
    bool started = false;
    const auto end = AtScopeEnd([&] {
        // The run's windows and flags back to rest, also after a failure.
        g_bOutputInProgress = false;
        surface.SetPrintJob(request.Print, nullptr);
        if (started)
            report.RunEnded();
        platform::Ui().SetMousePointer(platform::vbDefault);
        m_report = &m_silentReport;
        g_sExportFileName.clear();
        g_bAbortRequested = false;
    });
    Traced(kModule, QStringLiteral("ProcessFiles"), [&](Tracer&) {
        try {
            g_bAbortRequested = false;
            m_unreadableFiles.clear();
            m_changedFiles.clear();
            g_bOutputInProgress = true;
            g_lPrintSection = 1;
            PageEvents::Instance().StartRun();
            pagefurniture::ForgetFileTexts();

            if (!PrintSystemAnswers(surface, request, report))
                return;
            basCommonRoutines::InitialisePrinter(surface);
            // The styles hold for the whole run: every file prints in the same ones.
            basMain::CreateFontStyles();
            // Said before anything is started: no page is made, no file written, nothing sent.
            if (const QString noRoom = basCommonRoutines::NoRoomForALine(surface); !noRoom.isEmpty()) {
                platform::Ui().MsgBox(noRoom, platform::vbExclamation, App().Title());
                return;
            }
            SetUpMode(surface, request, report);
            const qint32 ticked = TickedCount(request.Items);
            report.RunStarted(request, ticked);
            started = true;

            surface.StartDoc();
            PageEvents::Instance().PrepareNewPage();
            PrintCverSheet();
            g_lPrintSection = 1;

            // A Cancel pressed while the cover sheet was made stops the run too.
            qint32 done = 0;
            for (const OutputItem& item : request.Items) {
                if (!item.Checked)
                    continue;
                QString path = item.FolderPath + QLatin1Char('/') + item.FileName;
                ProcessFile(path);
                report.FilesDone(++done);
                if (g_bAbortRequested)
                    break;
            }
            // In print mode this sends the pages, unless the run was cancelled: then nothing is sent.
            surface.EndDoc();
        } catch (const platform::VbError& error) {
            EndDocument(surface);
            if (error.Number == kSilentStop)
                return;
            throw;
        } catch (const std::exception&) {
            EndDocument(surface);
            throw;
        }

        g_bOutputInProgress = false;
        report.RunEnded();
        started = false;
        ReportUnreadableFiles(m_unreadableFiles);
        ReportChangedFiles(m_changedFiles);
        if (request.Mode == OutputMode::Export) {
            // Nothing is opened when the export did not reach its file.
            if (SurfaceExportWritten(surface) && ConvertExportToPdf(surface, request) && request.OpenExportedFile
                && !vbtext::Trim(request.ExportFile).isEmpty())
                basCommonRoutines::ViewExportedFile(request.ExportFile, request.ExportFormat);
        } else if (request.Mode == OutputMode::Print) {
            basCommonRoutines::ReportPrintedFile(surface, request.Print);
        }
    });
}

void clsCodeProcessor::ProcessFile(QString& path)
{
    Traced(kModule, QStringLiteral("ProcessFile"), [&](Tracer& tracer) {
        m_report->FileStarted(basCommonRoutines::ParsePath(path, 6));
        platform::DoEvents();
        clsIndentVBScript::Instance().Reset();
        g_lLineNumber = 1;

        tracer.Stage(QStringLiteral("Creating VBScript.RegExp object"));
        g_objRegExp = std::make_unique<RegExpObject>();
        const auto release = AtScopeEnd([] { g_objRegExp.reset(); });
        g_sCurrentSourceFile = path;
        pagefurniture::ForgetFileTexts();

        IgnoringErrors([] { PageEvents::Instance().PrepareNewPage(); });

        QString failure;   // what the page of a file that cannot be read says instead
        qint64 size = 0;
        try {
            const platform::OutOfMemoryEndsWork work;
            QString reason;
            std::optional<SourceFileLines> lines;
            try {
                lines.emplace(path, vbtext::ClampTabSize(SettingsInForce().VBScriptOptions->TabSize), &reason);
            } catch (const platform::VbError&) {
                platform::Err().Clear();
                failure = ReadFailureLine(path, reason);
                m_unreadableFiles << failure;
            }
            size = lines ? lines->Size() : 0;
            m_report->FileProgress(0, size);
            m_report->Status(QStringLiteral("Generating output.."));

            IgnoringErrors([this] { bool pageOnly = true; NewPageOrColumn(pageOnly); });
            IgnoringErrors([&] { SetRtfExportHeader(CurrentPrinter(), path); });
            if (failure.isEmpty())
                IgnoringErrors([this] { OutputLineNumber(); });
            else
                PrintReadFailure(failure);

            while (lines && !lines->AtEnd()) {
                const qint64 before = lines->Consumed();
                IgnoringErrors([&] { ParseVBScript(*lines); });
                // A renderer that consumed nothing would never finish the file.
                if (g_bAbortRequested || lines->Consumed() <= before)
                    break;
            }
            // A file that could not be read to its end says so where its listing stops.
            if (lines && !lines->Failure().isEmpty()) {
                failure = ReadFailureLine(path, lines->Failure());
                m_unreadableFiles << failure;
                PrintReadFailure(failure);
            }
            if (lines && lines->Changed())
                m_changedFiles << ChangedWhileReadLine(path);
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory(path);
        }
        m_report->FileProgress(size, size);
        m_report->Status(QStringLiteral(" "));
    });
}

void clsCodeProcessor::PrintReadFailure(QString& failure)
{
    // In the body text's style, where the listing would be.
    IgnoringErrors([&] {
        SetFonts(QStringLiteral("Text"), false);
        DrawPara(failure);
    });
}

void clsCodeProcessor::SetRtfExportHeader(platform::PrintSurface& surface, QString& /*fileName*/)
{
    if (surface.ExportFile().isEmpty() || !platform::exports::IsRtf(surface.ExportFormat()))
        return;
    const QString header = pagefurniture::RtfExportHeader(basMain::GetHeaderText());
    if (!header.isEmpty())
        surface.SetExportRtfHeader(header);
}
