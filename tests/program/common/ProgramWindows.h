#pragma once
// The program's one-of-a-kind windows unloaded after a test, so that the next test (or the next round
// of a repeated run) loads them afresh, as a new start of the program would; and a fixture for tests
// that open them from settings at their defaults.

#include "tests/program/common/ProgramTestFixture.h"

#include "program/common/Globals.h"
#include "program/engine/DrawingTurns.h"
#include "program/preferences/frmLanguagePreferences.h"
#include "program/preferences/frmPageLayoutPreferences.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/settings/clsOptions.h"
#include "program/shell/frmMain.h"

#include <QApplication>
#include <QStringList>

namespace program_test {

// Lets the event loop run the work that waits for its turn to draw (runs and samples asked for while
// another drew), until none is left.
inline void RunWaitingWork()
{
    for (int round = 0; round < 1000 && !drawingturns::Idle(); ++round)
        QCoreApplication::processEvents();
}

// Unloads the windows that stay loaded between uses, and lets g_vsPrinter go; what waits for its turn to
// draw runs first, so that nothing of one test is left for the next.
inline void UnloadProgramWindows()
{
    RunWaitingWork();
    delete frmMain::Loaded();
    if (frmLanguagePreferences::IsLoaded())
        delete &frmLanguagePreferences::Instance();
    if (frmPageLayoutPreferences::IsLoaded())
        delete &frmPageLayoutPreferences::Instance();
    if (frmPreview::IsLoaded())
        delete &frmPreview::Instance();
    if (frmProgress::IsLoaded())
        delete &frmProgress::Instance();
    g_vsPrinter = nullptr;
}

// The window becomes the active one, as when the user clicks it: a preference window then draws its sample.
inline void ActivateWindow(QWidget& window)
{
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
}

// The names of the windows on screen.
inline QStringList VisibleWindows()
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names << window->objectName();
    return names;
}

class ProgramWindowsTest : public ProgramTestFixture {
protected:
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        g_Options = clsOptions();
        g_Options.LoadOptions();
        g_bMainFormLoading = true;
    }

    void TearDown() override
    {
        UnloadProgramWindows();
        ProgramTestFixture::TearDown();
    }
};

} // namespace program_test
