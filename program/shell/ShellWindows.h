#pragma once
// A window the main window's commands open but another module of the program owns and builds on its
// own time: the export dialog "frmExport". The program's start-up wires its opener; the main window
// only names the window.

#include <QString>
#include <functional>

class QWidget;

namespace shellwindows {

// owner: the main window, for the windows it owns; the others take none.
using Opener = std::function<void(QWidget* owner)>;

// Replaces the opener of the named window; an empty opener removes it.
void SetOpener(const QString& window, Opener opener);
// Opens the named window; false when no opener is wired.
bool Open(const QString& window, QWidget* owner);

} // namespace shellwindows
