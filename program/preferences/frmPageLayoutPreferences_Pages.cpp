// The page layout window's controls wired to their handlers, and the handlers of its pages
// "Advanced", "Headers/Footers" and "General".

#include "program/preferences/frmPageLayoutPreferences.h"
#include "ui_frmPageLayoutPreferences.h"

#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/common/clsOpenSave.h"
#include "program/common/CommonDialogs.h"
#include "program/preferences/FileNameChecks.h"
#include "program/preferences/FontControls.h"
#include "program/preferences/NumericFields.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/TabDialog.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>

namespace {

const QString kModule = QStringLiteral("frmPageLayoutPreferences");
const QString kPageHeaders = QStringLiteral("Page Headers");
// The code looked for in Vp->ErrorCode() after SetDuplex(), telling that the device turned the
// duplex mode down.
constexpr int kDuplexRefused = platform::errNotSupported;
// How long typing must pause before the sample follows it.
constexpr int kTypingPauseMs = 400;
const QString kWatermarkFilter = QStringLiteral(
    "All Files (*.*)|*.*|CompuServe Graphics Interchange (*.gif)|*.gif|JPREG - JFIF Compliant (*.jpg;*.jif;*.jpeg)|"
    "*.jpg;*.jif;*.jpeg|Windows or OS/2 Bitmap (*.bmp)|*.bmp");
const QString kCoverSheetFilter = QStringLiteral("All Files (*.*)|*.*|RTF File (*.Rtf)|*.rtf|Text File (*.txt)|*.txt");

// The name the user chose (the dialog's name buffer may carry NULs behind it), or "" when the dialog
// was cancelled.
QString ChooseFile(const QString& filter)
{
    clsOpenSave dialog;
    dialog.SetCancelError(true);
    dialog.Setflags(CommonDialogs::OFN_HIDEREADONLY);
    dialog.SetFilter(filter);
    // Both filters put All Files first. The Windows open dialog counts filters from 1, so 2 opens
    // on *.gif for a watermark and on *.rtf for a cover sheet; a reordered filter string needs a
    // new index here.
    dialog.SetFilterIndex(2);
    dialog.ShowOpen();
    return dialog.Filename();
}

} // namespace

// Lets one handler serve all six header and footer boxes. Codes picks the item in the draft's
// HeaderCodes and Text, a pointer to member, picks its Left, Centre or Right string.
struct frmPageLayoutPreferences::HeaderCodeBox {
    // Null in the static table in ConnectControls(), which fills it in a copy once the box has
    // been found by name.
    QComboBox* Box;
    QString Codes;                      // "Header Codes" or "Footer Codes"
    QString clsHeaderCode::*Text;
    // Also the object name by which findChild() looks up the box, so it must match the form
    // exactly.
    QString Name;                       // the handlers are traced as the box's name with _Change or _Click
    QString ChangeStage;
    QString ClickStage;
};

// Reads the radio button and margin arrays and dereferences their entries, so they must be filled
// before this runs. It should run once per window: a second call would connect each handler again
// and store and redraw twice.
void frmPageLayoutPreferences::ConnectControls()
{
    connect(ui->cmbBorders, &QComboBox::currentIndexChanged, this, [this] { cmbBorders_Click(); });
    connect(ui->cboMeasuringSystem, &QComboBox::currentIndexChanged, this, [this] { cboMeasuringSystem_Click(); });
    connect(ui->cmbPaperSizes, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            cmbPaperSizes_Click();
    });
    // A cleared list reports index -1. currentData() is then invalid and toInt() gives 0, so
    // without the test a 0 could be stored as the bin.
    connect(ui->cmbPaperBins, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            cmbPaperBins_Click();
    });
    // Changing the choice raises toggled twice, off for the old button and on for the new one;
    // only the "on" runs the handler. Orientation counts from 0, while the option groups below
    // leave slot 0 unused.
    for (int index = 0; index < int(optOrientation.size()); ++index) {
        connect(optOrientation[index], &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                optOrientation_Click(index);
        });
    }
    // The inner lambda copies index and handler because it outlives this loop. The options array
    // itself is only read while connecting.
    const auto connectOptions = [this](const auto& options, void (frmPageLayoutPreferences::*handler)(int)) {
        for (int index = 1; index < int(options.size()); ++index) {
            connect(options[index], &QRadioButton::toggled, this, [this, index, handler](bool on) {
                if (on)
                    (this->*handler)(index);
            });
        }
    };
    connectOptions(optPrintQuality, &frmPageLayoutPreferences::optPrintQuality_Click);
    connectOptions(optLineSpacing, &frmPageLayoutPreferences::optLineSpacing_Click);
    connectOptions(optDuplex, &frmPageLayoutPreferences::optDuplex_Click);

    // A valid edit reaches the draft while typing, but the sample is redrawn only when the field
    // loses the focus, as ConnectNumericField() arranges.
    ConnectNumericField(*ui->txtcolumns, QStringLiteral("txtColumns_Change"), QStringLiteral("txtColumns_Change"), [this] {
        Draft().Columns = platform::CLng(ui->txtcolumns->Text());
    });
    // The order must match txtMargins: top, bottom, left, right, so field 2 writes MarginLeft. The
    // handlers keep these addresses for the life of the window, so the draft must stay the same
    // object; replace its contents, never the object.
    const std::array<double*, 4> margins{&Draft().MarginTop, &Draft().MarginBottom, &Draft().MarginLeft,
                                         &Draft().MarginRight};
    for (size_t index = 0; index < txtMargins.size(); ++index) {
        platform::DoubleSingleEdit* field = txtMargins[index];
        double* margin = margins[index];
        // The empty change name leaves margin typing untraced; only the loss of focus is traced.
        ConnectNumericField(*field, {}, QStringLiteral("txtMargins_LostFocus"), [field, margin] {
            *margin = platform::CDbl(field->Text());
        });
        // Qt calls handlers in the order they were connected, so this one runs after the numeric
        // check connected in ConnectNumericField(). Both share the one cancel flag, and
        // txtMargins_Validate() sees what the first check left in it.
        connect(field, &platform::NumericEdit::Validate, this,
                [this, index](bool& cancel) { txtMargins_Validate(int(index), cancel); });
    }
    // Connected by hand instead of through ConnectNumericField(): the scale has no redraw of the
    // sample on leaving the field and no mbLoading test.
    connect(ui->txtScaleOutput, &platform::NumericEdit::Change, this, [this] { txtScaleOutput_Change(); });
    connect(ui->txtScaleOutput, &platform::NumericEdit::Validate, this,
            [this](bool& cancel) { preferences::ValidateNumericField(*ui->txtScaleOutput, cancel); });

    static const HeaderCodeBox boxes[] = {
        {nullptr, QStringLiteral("Header Codes"), &clsHeaderCode::Left, QStringLiteral("cmbHeaderLeft"),
         QStringLiteral("Set Left Header Codes = "), QStringLiteral("Set Left Header Codes = ")},
        {nullptr, QStringLiteral("Header Codes"), &clsHeaderCode::Centre, QStringLiteral("cmbHeaderCentre"),
         QStringLiteral("Set Centre Header Codes = "), QStringLiteral("Set Centre Header Codes = ")},
        {nullptr, QStringLiteral("Header Codes"), &clsHeaderCode::Right, QStringLiteral("cmbHeaderRight"),
         QStringLiteral("Set Right Header Codes = "), QStringLiteral("Set Right header Codes = ")},
        {nullptr, QStringLiteral("Footer Codes"), &clsHeaderCode::Left, QStringLiteral("cmbFooterLeft"),
         QStringLiteral("Set Left Footer Codes = "), QStringLiteral("Set Left Footer Codes = ")},
        {nullptr, QStringLiteral("Footer Codes"), &clsHeaderCode::Centre, QStringLiteral("cmbFooterCentre"),
         QStringLiteral("Set Centre Footer Codes = "), QStringLiteral("Set Centre Footer Codes = ")},
        {nullptr, QStringLiteral("Footer Codes"), &clsHeaderCode::Right, QStringLiteral("cmbFooterRight"),
         QStringLiteral("Set Right Footer Codes = "), QStringLiteral("Set Right Footer Codes = ")},
    };
    // Single shot, so that one pause gives one redraw; HeaderCodeBox_Edit() restarts it with each
    // typed change.
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(kTypingPauseMs);
    connect(m_typingPause, &QTimer::timeout, this, [this] { UpdatePreview(); });
    for (const HeaderCodeBox& design : boxes) {
        // Works on a copy, since the table is const and shared. The lambdas below copy it again,
        // because this one ends with the loop pass.
        HeaderCodeBox box = design;
        box.Box = findChild<QComboBox*>(box.Name);
        // The box stores what the user types; a completion would put text in it the user never chose.
        box.Box->setCompleter(nullptr);
        // A choice from the list that changes the text raises this signal first and activated
        // after it, so both handlers run, typing before click.
        connect(box.Box, &QComboBox::editTextChanged, this, [this, box] { HeaderCodeBox_Edit(box, false); });
        connect(box.Box, &QComboBox::activated, this, [this, box] { HeaderCodeBox_Edit(box, true); });
    }

    connect(ui->cboFontName, &QComboBox::currentIndexChanged, this, [this] {
        StoreFont(QStringLiteral("cboFontName_Click"), [this](clsFont& font) { font.Name = ui->cboFontName->currentText(); });
    });
    // The size is parsed from the shown text and narrowed to 16 bits, so the list should hold
    // whole numbers up to 32767.
    connect(ui->cboFontSize, &QComboBox::currentIndexChanged, this, [this] {
        StoreFont(
            QStringLiteral("cboFontSize_Click"),
            [this](clsFont& font) { font.Size = qint16(platform::CLng(ui->cboFontSize->currentText())); },
            QStringLiteral("Update preview window"));
    });
    connect(ui->clrpForground, &platform::ColorPicker::Click, this, [this] {
        StoreFont(QStringLiteral("clrpForground_Click"), [this](clsFont& font) { font.Color = qint32(ui->clrpForground->Color()); });
    });
    connect(ui->tbrFormat, &QToolBar::actionTriggered, this, [this](QAction* button) {
        StoreFont(QStringLiteral("tbrFormat_ButtonClick"),
                  [button](clsFont& font) { preferences::StoreFormatButton(font, *button); });
    });
    connect(ui->chkMonochromePrinting, &QCheckBox::toggled, this, [this] { chkMonochromePrinting_Click(); });

    connect(ui->txtWatermarkBitmapFile, &QLineEdit::textChanged, this, [this] { txtWatermarkBitmapFile_Change(); });
    connect(ui->cmdWatermarkBitmapFile, &QPushButton::clicked, this, [this] { cmdWatermarkBitmapFile_Click(); });
    connect(ui->txtCoversheetFileName, &QLineEdit::textChanged, this, [this] { txtCoversheetFileName_Change(); });
    connect(ui->cmdCoversheetFileName, &QPushButton::clicked, this, [this] { cmdCoversheetFileName_Click(); });
    m_watermarkCheck = new preferences::FileNameCheck(*ui->txtWatermarkBitmapFile, &preferences::WatermarkProblem);
    m_coverSheetCheck = new preferences::FileNameCheck(*ui->txtCoversheetFileName, &preferences::CoverSheetProblem);
    connect(ui->tbMain, &platform::TabDialog::Click, this, [this] { tbMain_Click(); });
}

// Splits storing from redrawing. Change calls store when NoteNumericChange() accepts the edit;
// LostFocus redraws the sample when TakeNumericChange() reports a change. Typing thus never
// redraws by itself, and passing through an untouched field need not redraw either. The lambdas
// copy store and both names because they outlive this call.
void frmPageLayoutPreferences::ConnectNumericField(platform::DoubleSingleEdit& field, const QString& changeProcedure,
                                                   const QString& procedure, const std::function<void()>& store)
{
    // A pointer for the lambdas to copy: the reference parameter ends with this call, but the
    // control lives on.
    platform::DoubleSingleEdit* control = &field;
    connect(control, &platform::NumericEdit::Change, this, [this, control, changeProcedure, store] {
        // Filling the controls also raises Change; what the draft just supplied must not be noted
        // as an edit by the user.
        if (mbLoading)
            return;
        const auto change = [&] {
            if (preferences::NoteNumericChange(*control))
                store();
        };
        if (changeProcedure.isEmpty())
            change();
        else
            Traced(kModule, changeProcedure, [&](Tracer&) { change(); });
    });
    const auto lostFocus = [this, control, procedure] {
        Traced(kModule, procedure, [&](Tracer&) {
            if (preferences::TakeNumericChange(*control))
                UpdatePreview();
        });
    };
    connect(control, &platform::NumericEdit::LostFocus, this, lostFocus);
    connect(control, &platform::NumericEdit::Validate, this,
            [control](bool& cancel) { preferences::ValidateNumericField(*control, cancel); });
    // StepNumericField() is handed the lost-focus handler, so that a step by the field's buttons
    // can redraw the sample without the focus leaving the field.
    connect(control, &platform::NumericEdit::ButtonHit, this,
            [control, lostFocus](qint16 button, qint16) { preferences::StepNumericField(*control, button, lostFocus); });
}

// Pages count from 0 in the order "Page Layout", "Advanced", "Headers/Footers", "General"; another
// number gives an empty list. A control added to a page has to be added here too, or callers will
// not learn of it.
QList<QWidget*> frmPageLayoutPreferences::TabPageControls(int tab) const
{
    switch (tab) {
    case 0:
        return {ui->cmbBorders,    ui->txtcolumns,    ui->cboMeasuringSystem, ui->txtMargins_0,     ui->txtMargins_1,
                ui->txtMargins_2,  ui->txtMargins_3,  ui->cmbPaperSizes,      ui->optOrientation_0, ui->optOrientation_1};
    case 1:
        return {ui->optPrintQuality_1, ui->optPrintQuality_2, ui->optPrintQuality_3, ui->optPrintQuality_4,
                ui->optLineSpacing_1,  ui->optLineSpacing_2,  ui->optLineSpacing_3,  ui->optLineSpacing_4,
                ui->optDuplex_1,       ui->optDuplex_2,       ui->optDuplex_3,       ui->txtScaleOutput,
                ui->cmbPaperBins};
    case 2:
        return {ui->cmbHeaderLeft, ui->cmbHeaderCentre, ui->cmbHeaderRight, ui->cmbFooterLeft,
                ui->cmbFooterCentre, ui->cmbFooterRight, ui->cboFontName, ui->cboFontSize,
                ui->tbrFormat,     ui->clrpForground,  ui->chkMonochromePrinting};
    case 3:
        return {ui->txtWatermarkBitmapFile, ui->cmdWatermarkBitmapFile, ui->txtCoversheetFileName,
                ui->cmdCoversheetFileName};
    default:
        return {};
    }
}

void frmPageLayoutPreferences::ShowFontsFor(const QString& FontFor)
{
    Traced(kModule, QStringLiteral("ShowFontsFor"), [&](Tracer&) {
        preferences::ShowFont(
            {ui->cboFontName, ui->cboFontSize, ui->clrpForground, ui->tbrFormat, ui->chkMonochromePrinting}, Draft(),
            FontFor);
    });
}

void frmPageLayoutPreferences::optPrintQuality_Click(int Index)
{
    Traced(kModule, QStringLiteral("optPrintQuality_Click"), [&](Tracer&) {
        if (mbLoading)
            return;
        // The quality is stored negated: buttons 1 to 4 give -1 to -4, so button 3 stores -3. Code
        // that selects the button from the draft has to turn the sign back.
        Draft().PrintQuality = -Index;
        UpdatePreview();
    });
}

void frmPageLayoutPreferences::optLineSpacing_Click(int Index)
{
    Traced(kModule, QStringLiteral("optLineSpacing_Click"), [&](Tracer& trace) {
        if (mbLoading)
            return;
        trace.Stage(QStringLiteral("Save LineSpacing = ") + QString::number(Index));
        Draft().LineSpacing = Index;
        UpdatePreview();
    });
}

void frmPageLayoutPreferences::optDuplex_Click(int Index)
{
    Traced(kModule, QStringLiteral("optDuplex_Click"), [&](Tracer& trace) {
        // The mode is compared with the device's, not the draft's: when the device already has it,
        // nothing is stored or redrawn.
        if (mbLoading || Vp->Duplex() == Index)
            return;
        Vp->SetDuplex(Index);
        if (Vp->ErrorCode() == kDuplexRefused) {
            // The device offers no duplex: no mode is shown as chosen until the page is shown anew.
            for (int button = 1; button < int(optDuplex.size()); ++button) {
                // Qt will not uncheck the chosen button of an exclusive group, so exclusivity is
                // lifted for the moment. The toggled(false) this raises is ignored by the
                // connection, so the handler is not entered again.
                optDuplex[button]->setAutoExclusive(false);
                optDuplex[button]->setChecked(false);
                optDuplex[button]->setAutoExclusive(true);
                optDuplex[button]->setEnabled(false);
            }
        }
        trace.Stage(QStringLiteral("Save Duplex = ") + QString::number(Index));
        Draft().Duplex = Index;
        UpdatePreview();
    });
}

// While the text is invalid the draft keeps the last valid scale.
void frmPageLayoutPreferences::txtScaleOutput_Change()
{
    if (!ui->txtScaleOutput->InvalidFlag())
        Draft().ScaleOutput = platform::CLng(ui->txtScaleOutput->Text());
}

void frmPageLayoutPreferences::cmbPaperBins_Click()
{
    Traced(kModule, QStringLiteral("cmbPaperBins_Click"), [&](Tracer& trace) {
        if (mbLoading)
            return;
        // The code is the entry's data, not its place in the list, so the entries may be reordered
        // freely. The bin does not redraw the sample.
        const qint32 code = ui->cmbPaperBins->currentData().toInt();
        trace.Stage(QStringLiteral("Set PaperBins = ") + QString::number(code));
        Draft().PaperBin = code;
    });
}

// The draft takes the text at once in both cases; only the redraw differs. Each typed change
// restarts the 400 ms pause: with changes at 0, 200 and 350 ms the sample is redrawn once, at
// about 750 ms. A list choice redraws immediately.
void frmPageLayoutPreferences::HeaderCodeBox_Edit(const HeaderCodeBox& box, bool click)
{
    Traced(kModule, box.Name + (click ? QStringLiteral("_Click") : QStringLiteral("_Change")), [&](Tracer& trace) {
        if (mbLoading)
            return;
        const QString text = box.Box->currentText();
        trace.Stage((click ? box.ClickStage : box.ChangeStage) + text);
        (*Draft().HeaderCodes.Item(box.Codes)).*box.Text = text;
        if (!click) {
            m_typingPause->start();
            return;
        }
        // The choice has usually just started the pause through editTextChanged; left running, it
        // would redraw the same sample a second time.
        m_typingPause->stop();
        UpdatePreview();
    });
}

// Common path of the font controls: each passes a store that sets only its own property on the
// draft's "Page Headers" font, so the guard and the redraw are kept in one place.
void frmPageLayoutPreferences::StoreFont(const QString& procedure, const std::function<void(clsFont&)>& store,
                                         const QString& stage)
{
    Traced(kModule, procedure, [&](Tracer& trace) {
        // Filling the controls shows the face a font prints in, which must not replace the stored name.
        if (mbLoading || g_bShowingFonts)
            return;
        // The item is dereferenced without a test, so the draft must hold a "Page Headers" font.
        store(*Draft().Fonts.Item(kPageHeaders));
        if (!stage.isEmpty())
            trace.Stage(stage);
        UpdatePreview();
    });
}

void frmPageLayoutPreferences::chkMonochromePrinting_Click()
{
    Traced(kModule, QStringLiteral("chkMonochromePrinting_Click"), [&](Tracer&) {
        if (mbLoading)
            return;
        Draft().ColorMode = ui->chkMonochromePrinting->isChecked() ? 1 : 2;
        UpdatePreview();
    });
}

// Has no mbLoading test, so filling the field also writes its text back to the draft.
void frmPageLayoutPreferences::txtWatermarkBitmapFile_Change()
{
    Traced(kModule, QStringLiteral("txtWatermarkBitmapFile_Change"),
           [&](Tracer&) { Draft().WatermarkBitmapFile = ui->txtWatermarkBitmapFile->text(); });
}

void frmPageLayoutPreferences::cmdWatermarkBitmapFile_Click()
{
    Traced(kModule, QStringLiteral("cmdWatermarkBitmapFile_Click"), [&](Tracer&) {
        try {
            const QString chosen = ChooseFile(kWatermarkFilter);
            // A cancelled picker leaves the name as it was.
            if (chosen.isEmpty())
                return;
            Draft().WatermarkBitmapFile = chosen;
            // section() keeps what stands before the first NUL, so "a.gif" followed by NULs is
            // shown as "a.gif". When this changes the field, its handler stores the shortened name
            // in the draft.
            ui->txtWatermarkBitmapFile->setText(chosen.section(QChar(0), 0, 0));
            m_watermarkCheck->Run();
        } catch (const std::exception&) {
            // An exception ends here instead of reaching Traced(). Clearing a field that held text
            // also empties the draft's name through the change handler.
            ui->txtWatermarkBitmapFile->clear();
            platform::Err().Clear();
        }
    });
}

void frmPageLayoutPreferences::txtCoversheetFileName_Change()
{
    Traced(kModule, QStringLiteral("txtCoverSheetFileName_Change"), [&](Tracer&) {
        if (mbLoading)
            return;
        // Only the draft is trimmed: the field keeps its spaces, so the cursor does not jump while
        // the user types a name with blanks in it.
        Draft().CoverSheetFileName = ui->txtCoversheetFileName->text().trimmed();
    });
}

void frmPageLayoutPreferences::cmdCoversheetFileName_Click()
{
    Traced(kModule, QStringLiteral("cmdCoverSheetFileName_Click"), [&](Tracer&) {
        try {
            const QString chosen = ChooseFile(kCoverSheetFilter);
            if (chosen.isEmpty())
                return;
            Draft().CoverSheetFileName = chosen.trimmed();
            ui->txtCoversheetFileName->setText(chosen);
            // trimmed() does not count NUL as white space, so the NULs are taken out here and the
            // field is set again to agree with the draft: "a.rtf" followed by two NULs becomes
            // "a.rtf".
            Draft().CoverSheetFileName.remove(QChar(0));
            ui->txtCoversheetFileName->setText(Draft().CoverSheetFileName);
            // The check was built on the field, so it runs only after the field has its final
            // text.
            m_coverSheetCheck->Run();
        } catch (const std::exception&) {
            ui->txtCoversheetFileName->clear();
            platform::Err().Clear();
        }
    });
}

void frmPageLayoutPreferences::tbMain_Click()
{
    Traced(kModule, QStringLiteral("tbMain_Click"), [&](Tracer&) { ConfigureTabOrder(); });
}
