#pragma once
// The preview window: holds the print surface of every output run, shows the finished document page by
// page with zoom and paging, prints it, and puts the page furniture on each new page.

#include "program/preview/ShowingPace.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class PrintSurface;
}

class frmPreview : public QWidget {
    Q_OBJECT
public:
    // The one preview window, loaded (hidden) on first reference.
    static frmPreview& Instance();
    static bool IsLoaded();
    // Closes the window on the program's behalf; only the user's closes are refused during a run.
    void Unload();

    void DrawSeparatorLine();
    qint32 StartDoc(QString& DocumentName);

    platform::PrintSurface* vsPrinter;
    QWidget* picToolbar;
    QPushButton* cmdClose;
    QWidget* picButtons;
    QComboBox* cmbZoomMode;
    QComboBox* cmbZoom;
    QToolButton* cmdPrint;
    std::array<QToolButton*, 4> cmdPage;
    QLabel* lblPage;
    bool m_Preview = false;

    // Shows the page the preview is at and the pages made so far, here and in the progress window.
    void UpdateStatusPage(std::optional<qint32> NewPage = std::nullopt);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    frmPreview();
    void BuildControls();
    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    void vsPrinter_NewPage();
    void vsPrinter_NewColumn();
    void vsPrinter_Error();
    void vsPrinter_BeforeUserZoom(qint32 NewZoom);
    void vsPrinter_AfterUserZoom();
    void vsPrinter_MouseZoom(qint32 NewZoom);
    void vsPrinter_BeforeUserPage(qint32 NewPage);
    void vsPrinter_AfterUserPage();
    void vsPrinter_MousePage(qint32 NewPage);

    void cmbZoom_Click();
    void cmbZoomMode_Click();
    void cmdClose_Click();
    void cmdPage_Click(int Index);
    void cmdPrint_Click();
    void PrintDocument();
    void Synchronise();
    void ApplySelectedZoom();
    // The zoom and mode lists show what the surface uses, without applying anything.
    void ShowZoomInUse();

    bool m_synchronising = false;
    // A run makes pages far faster than anyone reads their count.
    ShowingPace m_newPageShown;
    bool m_unloading = false;

    static QPointer<frmPreview> s_instance;
};
