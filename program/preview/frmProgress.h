#pragma once
// The progress window of an output run: files, current file, page, status, and a Cancel button.

#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

class frmProgress : public QDialog {
    Q_OBJECT
public:
    // The one progress window, loaded (hidden) on first reference.
    static frmProgress& Instance();
    static bool IsLoaded();

    void DisplayStatus(const QString& text);
    // Page & " of " & page count of g_vsPrinter; the preview page when none is given; 0 changes nothing.
    void UpdateStatusPage(std::optional<qint32> NewPage = std::nullopt);
    void DisplayProgressStatus(qint32 ProgressElement, const QString& Name);
    void StartProgress(qint32 ProgressComponent, qint32 MaxValue);
    void ShowProgress(qint32 ProgressComponent);
    void EndProgress(qint32 ProgressComponent);

    QLabel* imgApplicationNAme;
    QProgressBar* pbrSite;
    QLabel* lblFile;
    QProgressBar* pbrFile;
    QLabel* lblProgressPage;
    QPushButton* cmdAbort;
    QStatusBar* stMain;

private:
    frmProgress();
    void Form_Load();
    void cmdAbort_Click();
    QProgressBar* Component(qint32 ProgressComponent) const;

    std::array<qint32, 3> m_steps{};
    static QPointer<frmProgress> s_instance;
};
