#pragma once
// One entry of the file list as an output run receives it: the file's name, its folder, and whether
// the user ticked it.

#include <QList>
#include <QString>

struct OutputItem {
    QString FileName;     // the list item's text
    QString FolderPath;   // the list item's tag
    bool Checked = false;
};

using OutputItemList = QList<OutputItem>;
