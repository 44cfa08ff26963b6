#pragma once
// The splash window, shown by the entry routine while the settings and keywords load.

#include <QWidget>

class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // Loads the window, which shows it.
    frmSplash();

    QLabel* imgApplicationNAme;
    QLabel* lblNotice;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
};
