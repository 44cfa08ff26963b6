#pragma once
// A modal message with a box that asks not to show it again.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmMessage(QWidget* owner = nullptr);

    // Shows the text modally, owned by the given window; True when the user pressed OK with the box
    // unticked, False when it was ticked or the window was closed otherwise.
    static bool ShowMessage(const QString& MessageText, QWidget* owner = nullptr);

private:
    void cmdOk_Click();

    QLabel* lblMessage;
    QCheckBox* chkIgnoreError;
    QPushButton* cmdOk;
    bool m_showAgain = false;
};
