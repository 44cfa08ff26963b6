#pragma once
// The about box: product, version and the maker's addresses; shown modally from the Help menu.

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Loads the box; the caller shows it (basCommonRoutines::ShowForm) and owns it.
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* imgApplicationName;
    QLabel* lblProductVersion;
    QPushButton* cmdOK;

private:
    void Form_Load();
    void cmdOK_Click();
};
