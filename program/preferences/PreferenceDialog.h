#pragma once
// What both preference dialogs share: the printer list cmbDevice, the sample surface Vp with its view,
// OK and Cancel, the loading flag, the sample refresh, the surface's error messages, the tab order of
// the current page and the activation hook. A dialog builds its design, then calls BindCommonControls.
//
// Life cycle: modeless, shown with Display(). The dialog edits a draft of the stored settings, which its
// sample draws with and nothing else reads: OK takes the draft's changes into g_Options, saves every
// setting and hides; Cancel only hides. Each showing of the hidden dialog starts a new draft from the
// settings as stored then and shows it in the controls.

#include "program/settings/clsOptions.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class Tracer;
class QPushButton;

namespace platform {
class PreviewWidget;
class PrintSurface;
class TabDialog;
}

namespace preferences {

class PreferenceDialog : public QDialog {
    Q_OBJECT

public:
    // Shows the window modeless and activates it.
    void Display();
    // An empty name becomes (in the caller's variable) the printer Vp uses; then the first printer
    // beginning with the name is selected; when none does, the selection stays.
    void SetDevice(QString& printerName);
    // Fills the font controls from one font class.
    virtual void ShowFontsFor(const QString& FontFor) = 0;
    // The settings the dialog edits and its sample draws with; g_Options takes them at OK.
    clsOptions& Draft() { return m_draft; }
    const clsOptions& Draft() const { return m_draft; }

    platform::PrintSurface* Vp = nullptr;       // the sample surface (objectName "Vp")
    platform::PreviewWidget* VpView = nullptr;  // its view on the window (objectName "Vp")

protected:
    // module: the name the dialog's procedures are traced under.
    explicit PreferenceDialog(const QString& module, QWidget* parent = nullptr);

    struct CommonControls {
        QComboBox* cmbDevice = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr;
        platform::TabDialog* tabControl = nullptr;
        QWidget* surfacePlace = nullptr;   // the empty widget that receives Vp's view
    };
    // Creates Vp in its place and connects the printer list, OK, Cancel and the surface's Error event;
    // gives every caption of the pages the room its text needs (the printer area is the place's parent,
    // the button strip OK's).
    void BindCommonControls(const CommonControls& controls);

    // Renders the sample on Vp unless loading; while an output run or another sample draws, the sample
    // is drawn when that has ended.
    void UpdatePreview();
    void cmbDevice_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    // Hides the window; its draft is done with.
    void Hide();
    // Message box for the surface's error codes 1 to 5; other codes show nothing.
    void Vp_Error();
    // Enables the common controls and orders the current page's controls, then the common ones.
    void ConfigureTabOrder();

    // Called by cmbDevice_Click after the printer was stored.
    virtual void DeviceChanged() = 0;
    // The controls of a tab page in tab order; none for a page the dialog does not know.
    virtual QList<QWidget*> TabPageControls(int tab) const = 0;
    // Runs each time the window becomes the program's active window.
    virtual void Form_Activate() = 0;
    // Shows a new draft in the controls (mbLoading is set meanwhile).
    virtual void ShowDraft() = 0;
    // A step of the loading: its stage on the loading's trace; nothing when a draft is shown again.
    static void LoadingStage(Tracer* loading, const QString& text);
    // Asked by OK before the draft is stored: false keeps the dialog open, the dialog having said why.
    virtual bool DraftCanBeStored() { return true; }

    bool event(QEvent* event) override;

    const QString& Module() const { return m_module; }

    bool mbLoading = false;
    QComboBox* cmbDevice = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    platform::TabDialog* m_tabControl = nullptr;

private:
    void TakeDraft();

    QString m_module;
    clsOptions m_stored;   // the settings as stored when the draft was taken
    clsOptions m_draft;
    bool m_draftInUse = true;   // false once hidden: the next showing takes a new draft
    int m_errorTold = 0;        // the surface error last told while the dialog is shown
};

} // namespace preferences
