#pragma once
// The export dialog: asks for the target file and the format, stores both in the settings and starts
// the export run. Opened modeless; it unloads itself when closed.

#include <QWidget>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmExport : public QWidget {
    Q_OBJECT
public:
    // Loads the dialog; the caller shows it.
    explicit frmExport(QWidget* parent = nullptr);
    // The Export command: shows the dialog, loading it only when none is open; an open one comes to the
    // front with what the user entered so far.
    static void Display();

    // The extension (with its dot) of the format stored in the settings.
    static QString GetExportExtension();
    // The code of the first selected format button, tried in the order 0, 1, 2, 3, 4, 99; 0 when none is.
    qint32 GetSelectedExportFormat() const;

    void optExportFormat_Click(qint32 Index);
    void cmdSelectExportFile_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void chkOpenExportedFile_Click();

    QLabel* Label1;
    QLineEdit* txtExportFile;
    QPushButton* cmdSelectExportFile;
    QGroupBox* fraExportFormat;
    // By format code: 0 to 4 and 99; 0 and 2 are hidden twins of 1 and 3.
    std::map<qint32, QRadioButton*> optExportFormat;
    QCheckBox* chkOpenExportedFile;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Form_Load();
    QString DefaultExportFileName() const;

    bool m_loading = false;
};
