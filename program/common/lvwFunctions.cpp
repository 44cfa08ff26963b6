#include "lvwFunctions.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace lvwFunctions {

void AutoSizeAllColumns(QTreeView& listView)
{
    for (int column = 0; column < listView.header()->count(); ++column)
        listView.resizeColumnToContents(column);
}

void AutoSizeLastColumn(QTreeView& listView)
{
    QHeaderView& header = *listView.header();
    const int last = header.count() - 1;
    if (last < 0)
        return;
    int others = 0;
    for (int column = 0; column < last; ++column)
        others += header.sectionSize(column);
    // Wide enough for its header and entries, and at least the room left in the view.
    listView.resizeColumnToContents(last);
    const int needed = std::max(listView.columnWidth(last), header.sectionSizeHint(last));
    listView.setColumnWidth(last, std::max(needed, listView.viewport()->width() - others));
}

} // namespace lvwFunctions
