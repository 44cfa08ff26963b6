#pragma once
// The program's one-of-a-kind windows unloaded after a test, so that the next test (or the next round
// of a repeated run) loads them afresh, as a new start of the program would.

#include "program/common/Globals.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/shell/frmMain.h"

#include <QApplication>
#include <QStringList>

namespace program_test {

inline void UnloadProgramWindows()
{
    delete frmMain::Loaded();
    if (frmPreview::IsLoaded())
        delete &frmPreview::Instance();
    if (frmProgress::IsLoaded())
        delete &frmProgress::Instance();
    g_vsPrinter = nullptr;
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

} // namespace program_test
