/*
 * Shows a run's progress in the progress window and prepares the preview window for it.
 * RunStarted() sets up both, the file and page calls move the bars, and RunEnded() hides the
 * progress and turns the preview's Cancel button back into Close. Frequent updates are drawn only
 * when a Due() check allows it, with exceptions for end positions. SendingPage() and
 * WaitingForPrinter() handle pending events and return false once g_bAbortRequested is set, which
 * tells the caller to stop.
 */
#include "program/preview/RunWindows.h"

#include "program/common/Globals.h"
#include "program/common/basCommonRoutines.h"
#include "program/engine/OutputRequest.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/DoEvents.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The file bar moves in thousandths of the file.
constexpr qint32 kFileSteps = 1000;

} // namespace

void RunWindows::ShowProgressWindow(bool ownedByPreview)
{
    frmProgress& progress = frmProgress::Instance();
    // Qt's setParent() without flags would turn an owned window into a child widget, so the
    // present flags are passed along. It also hides the window, hence the show() after it.
    progress.setParent(ownedByPreview ? &frmPreview::Instance() : nullptr, progress.windowFlags());
    progress.show();
}

void RunWindows::RunStarted(const OutputRequest& request, int files)
{
    frmPreview& preview = frmPreview::Instance();
    preview.raise();
    preview.activateWindow();
    preview.picButtons->setVisible(true);
    preview.cmdClose->setText(QStringLiteral("Cancel"));
    preview.m_Preview = request.Mode != OutputMode::Print;
    if (preview.m_Preview)
        preview.show();
    ShowProgressWindow(preview.m_Preview);
    frmProgress& progress = frmProgress::Instance();
    progress.lblFile->clear();
    basCommonRoutines::InitialiseProgressBar(progress.pbrSite, files);
}

void RunWindows::FileStarted(const QString& name)
{
    frmProgress& progress = frmProgress::Instance();
    progress.lblFile->setText(name);
    basCommonRoutines::InitialiseProgressBar(progress.pbrFile, kFileSteps);
    m_progressShown.Restart();
}

void RunWindows::FileProgress(qint64 done, qint64 total)
{
    // A total of 0 would divide by zero below. The end of the file is drawn without asking Due(),
    // so the bar does not stop short.
    if (total <= 0 || (done < total && !m_progressShown.Due()))
        return;
    // Multiplied before dividing to keep the fraction: 300 of 1200 gives 250, and the bar goes to
    // 251 because positions start at 1.
    const qint64 step = std::min<qint64>(done, total) * kFileSteps / total;
    basCommonRoutines::UpdateProgressBar(frmProgress::Instance().pbrFile, qint32(1 + step));
}

void RunWindows::FilesDone(int done)
{
    // A bar repaints at once when it moves; a folder of small files moves it thousands of times a second.
    QProgressBar* files = frmProgress::Instance().pbrSite;
    // With a maximum of 11, done = 9 gives 10 and is drawn even when Due() would refuse it.
    const bool furthestShown = 1 + done == files->maximum() - 1;
    if (furthestShown || m_filesShown.Due())
        basCommonRoutines::UpdateProgressBar(files, 1 + done);
}

void RunWindows::Status(const QString& text)
{
    if (m_statusShown.Due())
        frmProgress::Instance().DisplayStatus(text);
}

void RunWindows::RunEnded()
{
    if (frmProgress::IsLoaded()) {
        frmProgress& progress = frmProgress::Instance();
        basCommonRoutines::HideProgressBar(progress.pbrSite);
        basCommonRoutines::HideProgressBar(progress.pbrFile);
        progress.hide();
    }
    if (frmPreview::IsLoaded()) {
        frmPreview& preview = frmPreview::Instance();
        preview.cmdClose->setText(QStringLiteral("Close"));
        // New pages were shown at the window's pace; the last of them is shown now.
        preview.UpdateStatusPage();
    }
}

bool RunWindows::SendingPage(int done, int total, int page)
{
    // The first and last calls are always drawn. The first must be, since it also sets the file
    // bar to count pages.
    if (done == 0 || done == total || m_progressShown.Due()) {
        frmProgress& progress = frmProgress::Instance();
        QString text = frmPreview::Instance().vsPrinter->PageProgressText();
        progress.DisplayStatus(text.replace(QStringLiteral("%d"), QString::number(page)));
        progress.lblProgressPage->setText(QString::number(page) + QStringLiteral(" of ")
                                          + QString::number(frmPreview::Instance().vsPrinter->PageCount()));
        if (done == 0)
            basCommonRoutines::InitialiseProgressBar(progress.pbrFile, total);
        basCommonRoutines::UpdateProgressBar(progress.pbrFile, 1 + done);
    }
    // Lets a waiting click on Cancel be handled before the flag is read.
    platform::DoEvents();
    return !g_bAbortRequested;
}

bool RunWindows::WaitingForPrinter()
{
    // Also before the run's windows are shown: the wait can be cancelled there.
    if (!frmProgress::Instance().isVisible())
        ShowProgressWindow(false);
    if (m_statusShown.Due())
        frmProgress::Instance().DisplayStatus(QStringLiteral("Waiting for the printer to answer..."));
    platform::DoEvents();
    return !g_bAbortRequested;
}

void RunWindows::PrintStarted()
{
    ShowProgressWindow(false);
    frmProgress& progress = frmProgress::Instance();
    progress.lblFile->setText(frmPreview::Instance().vsPrinter->DocumentName());
    basCommonRoutines::HideProgressBar(progress.pbrSite);
}
