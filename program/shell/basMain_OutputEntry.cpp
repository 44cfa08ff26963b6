#include "program/shell/basMain_OutputEntry.h"

#include "program/common/Application.h"
#include "program/common/AtScopeEnd.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/DrawingTurns.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/preview/RunWindows.h"
#include "program/preview/frmPreview.h"
#include "program/shell/frmMain.h"

#include "platform/ui/UiServices.h"

#include <QPointer>
#include <QToolButton>
#include <QTreeWidget>

namespace basMain {

namespace {

const QString kModule = QStringLiteral("basMain");

// The requests that have locked the entry and not yet ended, whether they wait for their turn or run.
int s_heldRuns = 0;

// The main window and the preview window's Print button are unusable from a run's command until the run
// has ended, and usable again once no run waits or runs; the main window's focus then goes back where it
// was, not to the first control in tab order (the home folder box).
class RunEntryLock {
public:
    explicit RunEntryLock(QPointer<QWidget> focus) : m_focus(std::move(focus)) {}

    void Lock() const
    {
        ++s_heldRuns;
        Disable();
    }

    // Again at the run's start: a window closed meanwhile may have enabled the main window.
    static void Disable()
    {
        if (frmMain* main = frmMain::Loaded())
            main->setEnabled(false);
        frmPreview::Instance().cmdPrint->setEnabled(false);
    }

    void Unlock() const
    {
        if (--s_heldRuns > 0)
            return;
        if (frmMain* main = frmMain::Loaded()) {
            main->setEnabled(true);
            (m_focus ? m_focus.data() : main->lvwFiles)->setFocus(Qt::OtherFocusReason);
        }
        if (frmPreview::IsLoaded())
            frmPreview::Instance().cmdPrint->setEnabled(true);
    }

private:
    QPointer<QWidget> m_focus;
};

void RunRequest(const OutputRequest& request, const RunEntryLock& lock)
{
    const auto unlock = AtScopeEnd([&] { lock.Unlock(); });
    Traced(kModule, QStringLiteral("PreviewObjects"), [&](Tracer&) {
        RunEntryLock::Disable();
        RunWindows windows;
        clsCodeProcessor::Instance().ProcessFiles(request, *frmPreview::Instance().vsPrinter, windows);
    });
}

} // namespace

OutputRequest RequestFor(OutputMode mode)
{
    const frmMain* main = frmMain::Loaded();
    return OutputRequest::Make(mode, main ? main->FileItems() : OutputItemList());
}

void PreviewObjects(const OutputRequest& request)
{
    Traced(kModule, QStringLiteral("PreviewObjects"), [&](Tracer&) {
        frmMain* main = frmMain::Loaded();
        if (!request.AnyTicked()) {
            platform::Ui().MsgBox(QStringLiteral("No files have been checked for processing"), platform::vbExclamation,
                                  App().Title(), main);
            g_sExportFileName.clear();
            return;
        }
        // From the command until the run has ended, also while it waits for a sample to be drawn.
        const RunEntryLock lock(main ? main->focusWidget() : nullptr);
        lock.Lock();
        drawingturns::Run(nullptr, [request, lock] { RunRequest(request, lock); });
    });
}

} // namespace basMain
