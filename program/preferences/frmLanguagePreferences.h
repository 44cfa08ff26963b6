#pragma once
// The language preferences window: fonts of the font classes, line numbering and the VBScript format
// options, each written into the dialog's draft at once and shown on the live sample; OK stores them.
// Its close box unloads it; the next opening loads it afresh from the settings.

#include "program/preferences/FontControls.h"
#include "program/preferences/PreferenceDialog.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class clsLanguageOptions;

namespace Ui {
class frmLanguagePreferences;
}

namespace platform {
class NumericEdit;
}

class frmLanguagePreferences : public preferences::PreferenceDialog {
    Q_OBJECT

public:
    // The one window, created and loaded on first use.
    static frmLanguagePreferences& Instance();
    static bool IsLoaded();
    ~frmLanguagePreferences() override;

    // Selects the stored printer in the printer list.
    void ShowOptions();
    void ShowFontsFor(const QString& FontFor) override;

private:
    frmLanguagePreferences();
    void PlaceTabWidthField();
    void ConnectHandlers();
    void Form_Load();
    void Form_Activate() override;
    void ShowDraft() override;
    // Shows the draft in the controls; the loading passes its trace, on which the steps set their stages.
    void FillControls(Tracer* loading);
    void DeviceChanged() override;
    QList<QWidget*> TabPageControls(int tab) const override;
    void tabMain_Click();
    void FillFormatPage();

    void lstFontFor_Click();
    // Writes into the font of every selected class; false when the list has no current entry.
    bool ForEachSelectedFont(const std::function<void(clsFont&)>& write);
    void cboFontName_Click();
    void cboFontSize_Click();
    void clrpForground_Click();
    void tbrFormat_ButtonClick(QAction* Button);
    void chkMonochromePrinting_Click();
    void cmdResetDefaultFonts_Click();

    void chkLineNumbersRequired_Click();
    void OptRestartLineNumbers_Click(qint32 Index);
    void txtLineNumberStep_Change();
    void txtLineNumberStep_LostFocus();

    void chkVBScriptIndentSourceCode_Click();
    void chkVBScriptPrintConnections_Click();
    void chkFormatKeywords_Click();
    void optVBScriptCommentIndentStyle_Click(qint32 Index);
    void txtVBScriptTab_Change();
    void txtVBScriptTab_LostFocus();

    // Validate and the spin buttons of a numeric field, with the field's focus-loss handler.
    void ConnectNumericField(platform::NumericEdit& field, void (frmLanguagePreferences::*change)(),
                             void (frmLanguagePreferences::*lostFocus)());

    std::unique_ptr<Ui::frmLanguagePreferences> ui;
    preferences::FontControls m_fonts;
    std::shared_ptr<clsLanguageOptions> mLanguageOptions;

    static QPointer<frmLanguagePreferences> s_instance;
};
