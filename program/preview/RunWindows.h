#pragma once
// How a run shows itself: the preview window (preview and export) with the progress window owned by
// it, or the progress window alone (print). The engine reports; this shows, at most every 100 ms for
// the frequent reports, so that showing costs the run next to nothing.

#include "program/engine/RunReport.h"
#include "program/preview/ShowingPace.h"

class RunWindows final : public RunReport {
public:
    void RunStarted(const OutputRequest& request, int files) override;
    void FileStarted(const QString& name) override;
    void FileProgress(qint64 done, qint64 total) override;
    void FilesDone(int done) override;
    void Status(const QString& text) override;
    void RunEnded() override;
    bool SendingPage(int done, int total, int page) override;
    bool WaitingForPrinter() override;

    // Printing a finished document from the preview window: the progress window alone.
    void PrintStarted();

private:
    static void ShowProgressWindow(bool ownedByPreview);

    ShowingPace m_filesShown;
    ShowingPace m_progressShown;
    ShowingPace m_statusShown;
};
