#pragma once
// The main window's toolbar buttons: each is an action named by its key, and a click runs the command of
// its key, compared without regard to case.

class QAction;
class QIcon;
class QString;
class QToolBar;

namespace toolbarbuttons {

QAction* Add(QToolBar& bar, const QString& key, const QString& caption, const QString& tip, const QIcon& image);
bool IsKey(const QString& key, const char* name);

} // namespace toolbarbuttons
