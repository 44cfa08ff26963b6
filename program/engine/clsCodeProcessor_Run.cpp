// Output runs: the job over the ticked files, and the printing of one file into the document being built.

#include "program/engine/clsCodeProcessor.h"

#include "program/common/Application.h"
#include "program/common/basCommonRoutines.h"
#include "program/common/Globals.h"
#include "program/common/IgnoringErrors.h"
#include "program/common/Traced.h"
#include "program/engine/basMain_PageFurniture.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/DrawingTurns.h"
#include "program/engine/FontStyles.h"
#include "program/engine/PageFurnitureText.h"
#include "program/engine/PrintSetup.h"
#include "program/engine/ReadFailure.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/SourceLines.h"
#include "program/engine/VbText.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PdfConverter.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/DoEvents.h"
#include "platform/vb/OutOfMemory.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

#include <optional>

namespace {

const QString kModule = QStringLiteral("clsCodeProcessor");

// Raised by an outside component to stop a run without a report.
constexpr qint32 kSilentStop = qint32(0x80040201);

constexpr int kPdfFormat = 99;
constexpr int kRtfFormat = 4;

// The links to the first, previous, next and last page are arrows: plain Unicode arrows in faces every
// browser has (a symbol font's letters would show as letters where the font is missing).
QString NavigationBar()
{
    return QStringLiteral("<p style=\"background-color:#000099\";>")
        + QStringLiteral("<font face=Arial,Helvetica,sans-serif size=2 color=#99CCFF><b> "
                         "<a%s style=\"color:#99CCFF\">\u2190\u2190</a> <a%s style=\"color:#99CCFF\">\u2190</a> </b></font>")
        + QStringLiteral("<font face=Tahoma size=2 color=#99CCFF>|<b>&nbsp;&nbsp;&nbsp;&nbsp;Page %d of "
                         "%d&nbsp;&nbsp;&nbsp;&nbsp;</b>|</font>")
        + QStringLiteral("<font face=Arial,Helvetica,sans-serif size=2 color=#99CCFF><b> "
                         "<a%s style=\"color:#99CCFF\">\u2192</a> <a%s style=\"color:#99CCFF\">\u2192\u2192</a> </b></font>")
        + QStringLiteral("</p>");
}

// Export through the surface's own writers (PDF afterwards, by the converter), preview, or print.
void SetUpMode(platform::PrintSurface& surface, bool preview)
{
    if (!g_sExportFileName.isEmpty()) {
        surface.SetPageProgressText(QStringLiteral("Now Exporting Page %d to ") + g_sExportFileName);
        if (g_Options.ExportFormat != kPdfFormat) {
            surface.SetExportFormat(g_Options.ExportFormat);
            surface.SetExportFile(g_sExportFileName);
            if (g_Options.ExportFormat == 2 || g_Options.ExportFormat == 3) {
                surface.SetExportPaged(1);
                surface.SetExportNavigation(0, NavigationBar());
                surface.SetExportNavigation(1, QStringLiteral("<br><br>") + NavigationBar());
            }
        }
        surface.SetShowPageProgress(true);
        surface.SetPreview(true);
    } else if (preview) {
        surface.SetPreview(true);
    } else {
        surface.SetPageProgressText(QStringLiteral("Now Printing Page %d"));
        surface.SetDocumentName(QStringLiteral("Quillery - Printing"));
        surface.SetPreview(false);
    }
}

void ShowRunWindows(frmPreview& preview)
{
    frmProgress& progress = frmProgress::Instance();
    if (preview.vsPrinter->Preview()) {
        preview.show();
        progress.setParent(&preview, progress.windowFlags());
    } else {
        progress.setParent(nullptr, progress.windowFlags());
    }
    progress.show();
}

void EndDocument()
{
    if (g_vsPrinter && g_vsPrinter->DocumentState() == platform::docOpen)
        g_vsPrinter->EndDoc();
}

// The run's windows and flags back to rest, also after a failure.
void CloseRun()
{
    g_bOutputInProgress = false;
    if (frmProgress::IsLoaded())
        frmProgress::Instance().hide();
    platform::Ui().SetMousePointer(platform::vbDefault);
    if (frmPreview::IsLoaded())
        frmPreview::Instance().cmdClose->setText(QStringLiteral("Close"));
}

void ConvertExportToPdf(frmPreview& preview)
{
    if (g_sExportFileName.isEmpty() || g_Options.ExportFormat != kPdfFormat || g_vsPrinter->PageCount() <= 0)
        return;
    try {
        preview.VSPDF->ConvertToPdf(*g_vsPrinter, g_sExportFileName);
    } catch (const platform::VbError& error) {
        platform::Ui().MsgBox(QStringLiteral("Failure to convert output to PDF. ") + QStringLiteral("\n")
                                  + QStringLiteral("Error = '") + error.Description + QStringLiteral("'.")
                                  + QStringLiteral("\n\n") + QStringLiteral(" File name = ' ") + g_sExportFileName
                                  + QStringLiteral("'") + QStringLiteral("\n\n")
                                  + QStringLiteral("Please make sure that the file is not currently open."),
                              platform::vbCritical, App().Title());
        g_sExportFileName.clear();
        platform::Err().Clear();
    }
}

// One message for the whole run, so that a run over many unreadable files asks for one click.
void ReportUnreadableFiles(const QStringList& failures)
{
    if (failures.isEmpty())
        return;
    platform::Ui().MsgBox(QStringLiteral("These files could not be read; their pages say why:\n\n") + failures.join(QLatin1Char('\n')),
                          platform::vbExclamation, App().Title());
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

void clsCodeProcessor::ProcessFiles(const OutputItemList& items, bool& Preview)
{
    if (drawingturns::Wait(nullptr, [this, items, preview = Preview]() mutable { ProcessFiles(items, preview); }))
        return;
    const drawingturns::Turn turn;
    bool closed = false;
    Traced(kModule, QStringLiteral("ProcessFiles"), [&](Tracer&) {
        try {
            g_bAbortRequested = false;
            m_unreadableFiles.clear();
            frmPreview& preview = frmPreview::Instance();
            preview.raise();
            preview.activateWindow();
            preview.picButtons->setVisible(true);

            g_bAbortRequested = false;
            g_bOutputInProgress = true;
            preview.cmdClose->setText(QStringLiteral("Cancel"));
            g_lPrintSection = 1;
            preview.m_Preview = Preview;
            preview.ForgetWaterMark();

            basCommonRoutines::InitialisePrinter(*preview.vsPrinter);
            platform::PrintSurface& surface = CurrentPrinter();
            SetUpMode(surface, Preview);
            ShowRunWindows(preview);

            surface.StartDoc();
            preview.PrepareNewPage();
            PrintCverSheet();
            g_lPrintSection = 1;

            qint32 ticked = 0;
            for (const OutputItem& item : items)
                ticked += item.Checked ? 1 : 0;
            g_bAbortRequested = false;
            frmProgress& progress = frmProgress::Instance();
            basCommonRoutines::InitialiseProgressBar(progress.pbrSite, ticked);
            qint32 done = 0;
            for (const OutputItem& item : items) {
                if (!item.Checked)
                    continue;
                QString path = item.FolderPath + QLatin1Char('/') + item.FileName;
                ProcessFile(path);
                basCommonRoutines::UpdateProgressBar(progress.pbrSite, ++done);
                if (g_bAbortRequested)
                    break;
            }
            basCommonRoutines::HideProgressBar(progress.pbrSite);
            basCommonRoutines::HideProgressBar(progress.pbrFile);
            surface.EndDoc();
        } catch (const platform::VbError& error) {
            EndDocument();
            if (error.Number == kSilentStop)
                return;
            throw;
        } catch (const std::exception&) {
            EndDocument();
            throw;
        }

        CloseRun();
        closed = true;
        ReportUnreadableFiles(m_unreadableFiles);
        ConvertExportToPdf(frmPreview::Instance());
        if (g_Options.ViewExportedFile && !vbtext::Trim(g_sExportFileName).isEmpty())
            basCommonRoutines::ViewExportedFile(g_sExportFileName);
    });
    if (!closed)
        CloseRun();
    g_sExportFileName.clear();
    g_bAbortRequested = false;
}

void clsCodeProcessor::SetCaption(QLabel& label, const QString& text)
{
    label.setText(text);
    platform::DoEvents();
}

void clsCodeProcessor::ProcessFile(QString& path)
{
    Traced(kModule, QStringLiteral("ProcessFile"), [&](Tracer& tracer) {
        if (!g_bSamplePreview)
            SetCaption(*frmProgress::Instance().lblFile, basCommonRoutines::ParsePath(path, 6));
        clsIndentVBScript::Instance().Reset();
        g_lLineNumber = 1;

        tracer.Stage(QStringLiteral("Creating VBScript.RegExp object"));
        g_objRegExp = std::make_unique<RegExpObject>();
        const auto release = qScopeGuard([] { g_objRegExp.reset(); });
        g_sCurrentSourceFile = path;

        IgnoringErrors([] { frmPreview::Instance().PrepareNewPage(); });
        IgnoringErrors([] { basMain::CreateFontStyles(); });

        QString failure;   // what the page of a file that cannot be read says instead
        try {
            const platform::OutOfMemoryEndsWork work;
            QString reason;
            std::optional<SourceFileLines> lines;
            try {
                lines.emplace(path, vbtext::ClampTabSize(g_Options.VBScriptOptions->TabSize), &reason);
            } catch (const platform::VbError&) {
                platform::Err().Clear();
                failure = ReadFailureLine(path, reason);
                m_unreadableFiles << failure;
            }
            if (!g_bSamplePreview) {
                IgnoringErrors([&] {
                    basCommonRoutines::InitialiseProgressBar(frmProgress::Instance().pbrFile, qint32(lines ? lines->Size() : 0));
                });
                IgnoringErrors([] { frmProgress::Instance().DisplayStatus(QStringLiteral("Generating output..")); });
            }

            IgnoringErrors([this] { bool pageOnly = true; NewPageOrColumn(pageOnly); });
            IgnoringErrors([&] { SetRtfExportHeader(CurrentPrinter(), path); });
            if (failure.isEmpty())
                IgnoringErrors([this] { OutputLineNumber(); });
            else
                PrintReadFailure(failure);

            while (lines && !lines->AtEnd()) {
                if (!g_bSamplePreview)
                    IgnoringErrors([&] {
                        basCommonRoutines::UpdateProgressBar(frmProgress::Instance().pbrFile, qint32(lines->Consumed() + 1));
                    });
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
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory(path);
        }

        // The file bar stays shown for the next file, which sets its range afresh: hiding and showing it
        // per file lays the progress window out again each time. The run hides it at its end.
        if (!g_bSamplePreview)
            IgnoringErrors([] { frmProgress::Instance().DisplayStatus(QStringLiteral(" ")); });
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
    if (surface.ExportFile().isEmpty() || surface.ExportFormat() != kRtfFormat)
        return;
    const QString header = pagefurniture::RtfExportHeader(basMain::GetHeaderText());
    if (!header.isEmpty())
        surface.SetExportRtfHeader(header);
}
