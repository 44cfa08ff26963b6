#pragma once
// The dialogs' designs place controls at fixed positions, sized for one font. With the desktop's font a
// caption may need more room: each label, check box and option button gets the width its text needs,
// pushing what stands to its right in its row; when a group of a tab page then needs more width, every
// group of the pages widens alike and the window widens with them, the side area and the buttons moving
// right.

class QDialog;
class QTabWidget;
class QWidget;

namespace preferences {

void GiveCaptionsRoom(QDialog& dialog, QTabWidget& pages, QWidget& sideArea, QWidget& buttonStrip);

} // namespace preferences
