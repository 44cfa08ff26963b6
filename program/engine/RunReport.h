#pragma once
// What an output run tells the user as it goes. The windows that show a run implement it; a preference
// sample draws with the silent one. The engine knows only this interface, never a window.

#include "platform/printsurface/PrintJob.h"

#include <QString>

struct OutputRequest;

class RunReport : public platform::PrintProgress {
public:
    virtual void RunStarted(const OutputRequest& request, int files) = 0;
    virtual void FileStarted(const QString& name) = 0;
    virtual void FileProgress(qint64 done, qint64 total) = 0;
    virtual void FilesDone(int done) = 0;
    virtual void Status(const QString& text) = 0;
    // Always called once the run started, also after a failure.
    virtual void RunEnded() = 0;
};

class SilentReport final : public RunReport {
public:
    void RunStarted(const OutputRequest&, int) override {}
    void FileStarted(const QString&) override {}
    void FileProgress(qint64, qint64) override {}
    void FilesDone(int) override {}
    void Status(const QString&) override {}
    void RunEnded() override {}
    bool SendingPage(int, int, int) override { return true; }
};
