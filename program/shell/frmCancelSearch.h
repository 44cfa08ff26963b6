#pragma once
// The small window over the main window while a folder search runs; its one button stops the search.

#include <QWidget>

class QPushButton;

class frmCancelSearch : public QWidget {
    Q_OBJECT
public:
    // Owned by the main window, centred on it; the button sets the owner's CancelSearch.
    explicit frmCancelSearch(class frmMain& owner);

    QPushButton* cmdCancelSearch;
};
