#pragma once
// The page layout preferences: a modeless editor of the page-layout settings with a live sample on its
// own print surface. Every edit goes into the dialog's draft at once; OK stores it and saves all settings,
// Cancel only hides the window (the edits are forgotten).

#include "program/preferences/PreferenceDialog.h"

#include <QPointer>
#include <QSizeF>
#include <QString>
#include <array>
#include <memory>

class QComboBox;
class QRadioButton;
class QTimer;
class QToolBar;
class clsFont;
class Tracer;

namespace Ui {
class frmPageLayoutPreferences;
}

namespace preferences {
class FileNameCheck;
}
namespace platform {
class DoubleSingleEdit;
}

class frmPageLayoutPreferences : public preferences::PreferenceDialog {
    Q_OBJECT
public:
    // The one window, created and loaded on first use and then only hidden; Display() shows it.
    static frmPageLayoutPreferences& Instance();
    static bool IsLoaded();
    ~frmPageLayoutPreferences() override;

    // Copies the settings into the controls.
    void ShowOptions();
    // Select the entry with the code (the first entry when none has it); an empty list stays as it is.
    void SetPaperBin(qint32& PaperBin);
    void SetPaperSize(qint32& PaperSize);
    // Selects the entry when the code is one of the list's indexes.
    void SetPageBorder(qint32& PageBorder);
    void ShowFontsFor(const QString& FontFor) override;

protected:
    void DeviceChanged() override;
    QList<QWidget*> TabPageControls(int tab) const override;
    void Form_Activate() override;
    void ShowDraft() override;
    // Shows the draft in the controls; the loading passes its trace, on which the steps set their stages.
    void FillControls(Tracer* loading);
    bool DraftCanBeStored() override;

private:
    frmPageLayoutPreferences();
    void ConnectControls();
    // The numeric-field handlers; Change is traced only when it has a procedure name.
    void ConnectNumericField(platform::DoubleSingleEdit& field, const QString& changeProcedure,
                             const QString& procedure, const std::function<void()>& store);
    void Form_Load();

    // Page "Page Layout".
    void cmbBorders_Click();
    void cboMeasuringSystem_Click();
    void ConvertMargins();
    // The margin fields' upper bound in the stored unit: 5 inches or 12.7 centimetres.
    void SetMarginMaximum();
    // Keeps the focus in a margin field that leaves less than an inch of the page for text, when this
    // margin can make the room (else the other margin across the page is the one to change).
    void txtMargins_Validate(int Index, bool& Cancel);
    // The sheet of the chosen paper, turned as chosen (twips).
    QSizeF DraftSheet() const;
    void cmbPaperSizes_Click();
    void optOrientation_Click(int Index);
    // The landscape picture for 1, else the portrait one.
    void ShowOrientationPicture(int Index);

    // Pages "Advanced", "Headers/Footers" and "General".
    void optPrintQuality_Click(int Index);
    void optLineSpacing_Click(int Index);
    void optDuplex_Click(int Index);
    void txtScaleOutput_Change();
    void cmbPaperBins_Click();
    struct HeaderCodeBox;
    // The Change (typing) and Click (list choice) handlers of the six header and footer boxes.
    void HeaderCodeBox_Edit(const HeaderCodeBox& box, bool click);
    // The font handlers: store into "Page Headers", then refresh unless the controls are being filled.
    void StoreFont(const QString& procedure, const std::function<void(clsFont&)>& store, const QString& stage = {});
    void chkMonochromePrinting_Click();
    void txtWatermarkBitmapFile_Change();
    void cmdWatermarkBitmapFile_Click();
    void txtCoversheetFileName_Change();
    void cmdCoversheetFileName_Click();
    void tbMain_Click();

    std::unique_ptr<Ui::frmPageLayoutPreferences> ui;
    // A watermark or cover sheet that will not print is told where it is chosen or typed.
    preferences::FileNameCheck* m_watermarkCheck = nullptr;
    preferences::FileNameCheck* m_coverSheetCheck = nullptr;
    // Typing in a header or footer box redraws the sample once the typing pauses.
    QTimer* m_typingPause = nullptr;
    std::array<QRadioButton*, 2> optOrientation;
    std::array<QRadioButton*, 5> optPrintQuality;   // 1 to 4
    std::array<QRadioButton*, 5> optLineSpacing;    // 1 to 4
    std::array<QRadioButton*, 4> optDuplex;         // 1 to 3
    std::array<platform::DoubleSingleEdit*, 4> txtMargins;
    std::array<QString, 69> msPaperNames;
    std::array<QString, 15> msBinNames;

    static QPointer<frmPageLayoutPreferences> s_instance;
};
