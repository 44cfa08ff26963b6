#pragma once
// Column sizing of the program's list views.

class QTreeView;

namespace lvwFunctions {

// Every column as wide as its widest entry.
void AutoSizeAllColumns(QTreeView& listView);
// The last column fills the remaining width of the view.
void AutoSizeLastColumn(QTreeView& listView);

} // namespace lvwFunctions
