/*
 * Runs the language preferences dialog, of which one instance exists at a time, with its pages for
 * fonts, line numbers and format. Each control's handler writes into the draft, or into the
 * draft's VBScript options through mLanguageOptions, and then asks for a new sample. Two flags
 * separate filling from editing: mbLoading covers the loading of a page or a whole draft, and
 * g_bShowingFonts covers the showing of one font class. The constructor builds the design, binds
 * the shared controls, connects the handlers and then loads, and each of these steps relies on the
 * ones before it.
 */
#include "program/preferences/frmLanguagePreferences.h"

#include "ui_frmLanguagePreferences.h"

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/preferences/NumericFields.h"
#include "program/settings/clsOptions.h"

#include "platform/com/ControlHost.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/VbConvert.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/TabDialog.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The name the procedures are traced under; it differs from the class name.
const QString kModule = QStringLiteral("frmLanguageOptions");

// Every font class but "TOC", which the table of contents alone uses.
const QStringList kFontClasses{"Comments", "Constants", "Identifiers", "Keywords", "Line Numbers",
                               "Page Headers", "Procedure Headers", "Strings", "Text"};

// These are the tab indexes given to SetTab and compared with Tab(), so they must follow the order
// of the pages in the design.
enum TabPage { tabFonts = 0, tabLineNumbers = 1, tabFormat = 2 };

} // namespace

QPointer<frmLanguagePreferences> frmLanguagePreferences::s_instance;

frmLanguagePreferences& frmLanguagePreferences::Instance()
{
    // The guarded pointer turns null when the dialog deletes itself, so the next call builds a new
    // one. A reference from an earlier call must not be kept beyond that.
    if (!s_instance)
        s_instance = new frmLanguagePreferences;
    return *s_instance;
}

// Asks without creating the dialog, which Instance would do.
bool frmLanguagePreferences::IsLoaded() { return !s_instance.isNull(); }

frmLanguagePreferences::frmLanguagePreferences()
    : PreferenceDialog(kModule), ui(std::make_unique<Ui::frmLanguagePreferences>())
{
    ui->setupUi(this);
    // Closing the window deletes the dialog, whereas OK and Cancel merely hide it and leave the
    // instance for the next showing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    platform::com::LoadHostedControls(this);
    // The buttons must exist before Form_Load shows the first font, since ShowFont finds them by
    // key and passes over missing ones.
    preferences::SetUpFormatToolbar(*ui->tbrFormat);
    m_fonts = {ui->cboFontName, ui->cboFontSize, ui->clrpForground, ui->tbrFormat, ui->chkMonochromePrinting};
    BindCommonControls({ui->cmbDevice, ui->cmdOk, ui->cmdCancel, ui->tabMain, ui->picVp});
    // Comes after BindCommonControls, which makes room for the captions: the field's place is
    // computed once from where the check box then stands.
    PlaceTabWidthField();
    // Handlers are connected before the loading. Most of them return while mbLoading is set, but
    // the two check boxes that enable other fields rely on running during the fill.
    ConnectHandlers();
    Form_Load();
}

void frmLanguagePreferences::PlaceTabWidthField()
{
    // The width field sits in the blanks of its check box's caption, wherever the font puts them.
    QCheckBox& box = *ui->chkVBScriptIndentSourceCode;
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect caption = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    // This text has to match the start of the check box's caption, since its width is the distance
    // from the caption's left edge to the blanks.
    const int blanksStart = box.fontMetrics().horizontalAdvance(QStringLiteral("Indent source code by "));
    const int blanksWidth = box.fontMetrics().horizontalAdvance(QString(13, QLatin1Char(' ')));
    QWidget& field = *ui->txtVBScriptTab;
    // With the caption at 20, words 110 wide and blanks 39 wide, the field starts 130 right of the
    // box's edge and is 39 wide. Blanks narrower than 36 still give a field of 36.
    field.setGeometry(box.x() + caption.left() + blanksStart, field.y(), qMax(blanksWidth, 36), field.height());
    // The field overlaps the check box, so it has to lie on top to be seen and clicked.
    field.raise();
}

// Defined here, where the generated Ui class is complete, because unique_ptr needs the full type
// to delete it.
frmLanguagePreferences::~frmLanguagePreferences() = default;

void frmLanguagePreferences::ConnectHandlers()
{
    connect(ui->tabMain, &platform::TabDialog::Click, this, [this] { tabMain_Click(); });
    connect(ui->lstFontFor, &QListWidget::itemSelectionChanged, this, [this] { lstFontFor_Click(); });
    connect(ui->cboFontName, &QComboBox::currentIndexChanged, this, [this] { cboFontName_Click(); });
    connect(ui->cboFontSize, &QComboBox::currentIndexChanged, this, [this] { cboFontSize_Click(); });
    connect(ui->clrpForground, &platform::ColorPicker::Click, this, [this] { clrpForground_Click(); });
    // actionTriggered reports clicks and not setChecked, so showing a font's flags does not come
    // back as an edit.
    connect(ui->tbrFormat, &QToolBar::actionTriggered, this, [this](QAction* button) { tbrFormat_ButtonClick(button); });
    connect(ui->chkMonochromePrinting, &QCheckBox::toggled, this, [this] { chkMonochromePrinting_Click(); });
    connect(ui->cmdResetDefaultFonts, &QPushButton::clicked, this, [this] { cmdResetDefaultFonts_Click(); });

    connect(ui->chkLineNumbersRequired, &QCheckBox::toggled, this, [this] { chkLineNumbersRequired_Click(); });
    // The number beside each button is the value stored in ResetLineNumbersOn; FillControls reads
    // the same 1 and 2 back to choose the button.
    const std::pair<QRadioButton*, qint32> restart[] = {{ui->OptRestartLineNumbers_1, 1}, {ui->OptRestartLineNumbers_2, 2}};
    // A click on the button already selected stores its value too: the page may show an older choice.
    for (const auto& [option, index] : restart)
        connect(option, &QRadioButton::clicked, this, [this, index = index] { OptRestartLineNumbers_Click(index); });
    ConnectNumericField(*ui->txtLineNumberStep, &frmLanguagePreferences::txtLineNumberStep_Change,
                        &frmLanguagePreferences::txtLineNumberStep_LostFocus);

    connect(ui->chkVBScriptIndentSourceCode, &QCheckBox::toggled, this, [this] { chkVBScriptIndentSourceCode_Click(); });
    connect(ui->chkVBScriptPrintConnections, &QCheckBox::toggled, this, [this] { chkVBScriptPrintConnections_Click(); });
    connect(ui->chkFormatKeywords, &QCheckBox::toggled, this, [this] { chkFormatKeywords_Click(); });
    const std::pair<QRadioButton*, qint32> comments[] = {{ui->optVBScriptCommentIndentStyle_0, 0},
                                                         {ui->optVBScriptCommentIndentStyle_1, 1}};
    // The clicked signal stays quiet when FillFormatPage selects a button by setChecked, so a fill
    // does not count as a choice.
    for (const auto& [option, index] : comments)
        connect(option, &QRadioButton::clicked, this, [this, index = index] { optVBScriptCommentIndentStyle_Click(index); });
    ConnectNumericField(*ui->txtVBScriptTab, &frmLanguagePreferences::txtVBScriptTab_Change,
                        &frmLanguagePreferences::txtVBScriptTab_LostFocus);
}

void frmLanguagePreferences::ConnectNumericField(platform::NumericEdit& field, void (frmLanguagePreferences::*change)(),
                                                 void (frmLanguagePreferences::*lostFocus)())
{
    connect(&field, &platform::NumericEdit::Change, this, change);
    connect(&field, &platform::NumericEdit::LostFocus, this, lostFocus);
    // The handler answers through the cancel reference, so it must run before the signal returns;
    // a queued call would answer too late.
    connect(&field, &platform::NumericEdit::Validate, this,
            [&field](bool& cancel) { preferences::ValidateNumericField(field, cancel); }, Qt::DirectConnection);
    // A spin step inside the bounds runs the same function as leaving the field, so both refresh
    // the sample by the same rule. The field is captured by reference, which holds because it
    // belongs to the dialog.
    connect(&field, &platform::NumericEdit::ButtonHit, this, [this, &field, lostFocus](qint16 button, qint16) {
        preferences::StepNumericField(field, button, [this, lostFocus] { (this->*lostFocus)(); });
    });
}

// ---- loading and activation ----

void frmLanguagePreferences::Form_Load()
{
    Traced(kModule, QStringLiteral("Form_Load"), [&](Tracer& trace) {
        mbLoading = true;
        // Centres the window on the primary screen: on 1920 x 1080 a window of 600 x 400 goes to
        // 660, 340. The screen's own left and top are added because its origin need not be 0.
        // Without a screen the position stays as it is.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
        }
        raise();
        setWindowIcon(basMain::GetApplicationIcon());

        ui->lstFontFor->clear();
        ui->lstFontFor->addItems(kFontClasses);
        // A current entry is required from here on: ForEachSelectedFont writes nothing without
        // one.
        ui->lstFontFor->setCurrentRow(0);

        trace.Stage(QStringLiteral("Load fonts list for the correct printer driver"));
        // Emptied first because FillScreenFontNames only adds entries.
        ui->cboFontName->clear();
        trace.Stage(QStringLiteral("Load fonts list from screen fonts as the printer device had no fonts"));
        preferences::FillScreenFontNames(*ui->cboFontName);
        trace.Stage(QStringLiteral("Load Font size list"));
        preferences::FillFontSizes(*ui->cboFontSize);

        // Fills the printer list before FillControls looks for the stored printer in it.
        DeviceChanged();
        FillControls(&trace);
        // No sample is drawn during the loading; Form_Activate draws it when the window becomes
        // active.
        mbLoading = false;

        trace.Stage(QStringLiteral("Update preview window"));
        ui->tabMain->SetTab(tabFonts);
        ConfigureTabOrder();
    });
}

void frmLanguagePreferences::Form_Activate()
{
    Traced(kModule, QStringLiteral("Form_Activate"), [&](Tracer& trace) {
        // Each activation returns to the fonts page, including the one that follows the closing of
        // a message box.
        ui->tabMain->SetTab(tabFonts);
        trace.Stage(QStringLiteral("Bring the Options window to the top"));
        raise();
        setWindowTitle(App().EXEName() + QStringLiteral(" - Language Preferences"));
        const QListWidgetItem* current = ui->lstFontFor->currentItem();
        // Shows the class again from the draft, so the controls agree with it after the window was
        // left.
        ShowFontsFor(current ? current->text() : QString());
        if (!mbLoading)
            UpdatePreview();
    });
}

// Without a tracer the loading stages are skipped, while the controls are filled by the same path
// as at the first loading.
void frmLanguagePreferences::ShowDraft() { FillControls(nullptr); }

void frmLanguagePreferences::FillControls(Tracer* loading)
{
    // Taken anew with each fill, because Display may have replaced the draft. The format page's
    // handlers write through this pointer and would otherwise miss the current draft.
    mLanguageOptions = Draft().VBScriptOptions;
    const QListWidgetItem* current = ui->lstFontFor->currentItem();
    // Falls back to the first class, so a font is shown even when the list has no current entry.
    const QString fontFor = current ? current->text() : ui->lstFontFor->item(0)->text();
    LoadingStage(loading, QStringLiteral("ShowFontsFor ") + fontFor);
    ShowFontsFor(fontFor);
    // When this changes the box, its handler runs in spite of mbLoading and enables or disables
    // the fields that depend on it.
    ui->chkLineNumbersRequired->setChecked(Draft().LineNumbersRequired);
    // A stored mode without a button keeps the design's choice rather than failing the loading.
    if (Draft().ResetLineNumbersOn == 1)
        ui->OptRestartLineNumbers_1->setChecked(true);
    else if (Draft().ResetLineNumbersOn == 2)
        ui->OptRestartLineNumbers_2->setChecked(true);
    // While mbLoading is set the Change handler returns at once, so filling the field does not
    // mark it as edited.
    ui->txtLineNumberStep->SetText(QString::number(Draft().LineNumberStep));
    LoadingStage(loading, QStringLiteral("Show the Options on the form"));
    ShowOptions();
    // The format page is otherwise filled when its tab is clicked. If it is the page in view, no
    // click will come, so a new draft has to be shown here.
    if (ui->tabMain->Tab() == tabFormat)
        FillFormatPage();
}

void frmLanguagePreferences::ShowOptions()
{
    Traced(kModule, QStringLiteral("ShowOptions"), [&](Tracer&) {
        // Works on a copy, because SetDevice replaces an empty name in its argument with the
        // surface's printer. The draft keeps the name it had.
        QString device = Draft().Device.trimmed();
        SetDevice(device);
    });
}

void frmLanguagePreferences::DeviceChanged()
{
    Traced(kModule, QStringLiteral("DeviceChanged"), [&](Tracer&) {
        // The list is filled once. This also runs after each choice of a printer, when refilling
        // would disturb the selection just made.
        if (ui->cmbDevice->count() > 0)
            return;
        for (int i = 0; i < Vp->DeviceCount(); ++i)
            preferences::AddItemSorted(*ui->cmbDevice, Vp->Devices(i));
    });
}

void frmLanguagePreferences::ShowFontsFor(const QString& FontFor)
{
    Traced(kModule, QStringLiteral("ShowFontsFor"), [&](Tracer& trace) { preferences::ShowFont(m_fonts, Draft(), FontFor, &trace); });
}

QList<QWidget*> frmLanguagePreferences::TabPageControls(int tab) const
{
    switch (tab) {
    case tabFonts:
        // The first entry of a page's list is also the one clsTabOrder tries first for the focus,
        // so the fonts page starts in the class list.
        return {ui->lstFontFor, ui->cboFontName, ui->cboFontSize, ui->clrpForground, ui->tbrFormat,
                ui->chkMonochromePrinting};
    case tabLineNumbers:
        return {ui->chkLineNumbersRequired, ui->txtLineNumberStep, ui->OptRestartLineNumbers_1,
                ui->OptRestartLineNumbers_2};
    case tabFormat:
        return {ui->chkVBScriptIndentSourceCode, ui->txtVBScriptTab, ui->chkVBScriptPrintConnections,
                ui->optVBScriptCommentIndentStyle_0};
    default:
        return {};
    }
}

void frmLanguagePreferences::tabMain_Click()
{
    Traced(kModule, QStringLiteral("tabMain_Click"), [&](Tracer&) {
        // Loading covers both the filling and the reordering, so opening a page neither redraws
        // the sample nor marks its number field as edited.
        mbLoading = true;
        if (ui->tabMain->Tab() == tabFormat)
            FillFormatPage();
        ConfigureTabOrder();
        mbLoading = false;
    });
}

void frmLanguagePreferences::FillFormatPage()
{
    // The handler of this box also runs during loading: it writes the same value back and enables
    // the width field to match.
    ui->chkVBScriptIndentSourceCode->setChecked(mLanguageOptions->IndentSourceCode);
    // A stored style without a button keeps the shown choice rather than failing the page.
    if (mLanguageOptions->CommentsIndentStyle == 0)
        ui->optVBScriptCommentIndentStyle_0->setChecked(true);
    else if (mLanguageOptions->CommentsIndentStyle == 1)
        ui->optVBScriptCommentIndentStyle_1->setChecked(true);
    ui->chkVBScriptPrintConnections->setChecked(mLanguageOptions->PrintConnections);
    ui->chkFormatKeywords->setChecked(mLanguageOptions->FormatKeywords);
    // Applies the rule chkVBScriptPrintConnections_Click follows as well: printed connections
    // require indented source.
    if (mLanguageOptions->PrintConnections)
        mLanguageOptions->IndentSourceCode = true;
    ui->txtVBScriptTab->SetText(QString::number(mLanguageOptions->TabSize));
}

// ---- fonts page ----

void frmLanguagePreferences::lstFontFor_Click()
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("lstFontFor_Click"), [&](Tracer&) {
        // With several classes selected the controls keep what they show, since they can display
        // one class. The next edit then goes to each selected class.
        if (ui->lstFontFor->selectedItems().size() == 1 && ui->lstFontFor->currentItem())
            ShowFontsFor(ui->lstFontFor->currentItem()->text());
    });
}

bool frmLanguagePreferences::ForEachSelectedFont(const std::function<void(clsFont&)>& write)
{
    // False means that there is no current entry and nothing to edit. During a fill the result is
    // true although nothing was written, so callers test g_bShowingFonts themselves before
    // redrawing.
    if (!ui->lstFontFor->currentItem())
        return false;
    // Filling the controls shows one class; it must not copy that class into the others selected.
    if (g_bShowingFonts)
        return true;
    for (int i = 0; i < ui->lstFontFor->count(); ++i) {
        const QListWidgetItem* entry = ui->lstFontFor->item(i);
        // The callback receives the draft's own font object, so what it changes is in the draft at
        // once.
        if (entry->isSelected())
            write(*Draft().Fonts.Item(entry->text()));
    }
    return true;
}

void frmLanguagePreferences::cboFontName_Click()
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("cboFontName_Click"), [&](Tracer&) {
        const QString name = ui->cboFontName->currentText();
        // With "Comments" and "Strings" selected, one choice in the name list changes both and
        // leaves their sizes, colours and styles alone.
        ForEachSelectedFont([&](clsFont& font) { font.Name = name; });
        // ShowFont moves this list too; that changes the display but no setting, so no new sample
        // is needed.
        if (!g_bShowingFonts)
            UpdatePreview();
    });
}

void frmLanguagePreferences::cboFontSize_Click()
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("cboFontSize_Click"), [&](Tracer&) {
        const QString text = ui->cboFontSize->currentText();
        // The list holds text, so "12" is converted to the number 12 for each selected class.
        ForEachSelectedFont([&](clsFont& font) { font.Size = platform::CInt(text); });
        if (!g_bShowingFonts)
            UpdatePreview();
    });
}

void frmLanguagePreferences::clrpForground_Click()
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("clrpForground_Click"), [&](Tracer&) {
        // Read once before the loop, so the selected classes all get the same colour.
        const auto color = qint32(ui->clrpForground->Color());
        ForEachSelectedFont([&](clsFont& font) { font.Color = color; });
        if (!g_bShowingFonts)
            UpdatePreview();
    });
}

void frmLanguagePreferences::tbrFormat_ButtonClick(QAction* Button)
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("tbrFormat_ButtonClick"), [&](Tracer& trace) {
        // The button already carries its new state, and that state is written to each selected
        // class. Classes that differed before therefore agree afterwards, rather than each being
        // flipped.
        if (!ForEachSelectedFont([&](clsFont& font) { preferences::StoreFormatButton(font, *Button); }))
            return;
        if (!g_bShowingFonts) {
            trace.Stage(QStringLiteral("Update preview window"));
            UpdatePreview();
        }
    });
}

void frmLanguagePreferences::chkMonochromePrinting_Click()
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("chkMonochromePrinting_Click"), [&](Tracer&) {
        // Stores 1 for monochrome and 2 otherwise; ShowFont ticks the box for 1 alone. The mode
        // belongs to the whole draft, not to the selected classes.
        Draft().ColorMode = ui->chkMonochromePrinting->isChecked() ? 1 : 2;
        UpdatePreview();
    });
}

void frmLanguagePreferences::cmdResetDefaultFonts_Click()
{
    // Traced so that a failing registry write is reported rather than escaping the button.
    Traced(kModule, QStringLiteral("cmdResetDefaultFonts_Click"), [&](Tracer&) {
        const auto answer = platform::Ui().MsgBox(
            QStringLiteral("Are you sure that you want to reset all the default font attributes?"),
            platform::vbYesNo | platform::vbQuestion, App().Title(), this);
        // Any answer but Yes leaves the fonts as they are.
        if (answer != platform::vbYes)
            return;
        Draft().ResetFontDefaults();
        if (ui->lstFontFor->selectedItems().size() != 1)
            ui->lstFontFor->item(0)->setSelected(true);
        const QListWidgetItem* current = ui->lstFontFor->currentItem();
        // The reset changes fonts behind the controls, so the class is shown again before the
        // sample is drawn.
        ShowFontsFor(current ? current->text() : ui->lstFontFor->item(0)->text());
        UpdatePreview();
    });
}

// ---- line numbers page ----

void frmLanguagePreferences::chkLineNumbersRequired_Click()
{
    // There is no test of mbLoading, because the fields below must follow the box during a fill as
    // well. UpdatePreview makes that test itself, so loading still draws nothing.
    Traced(kModule, QStringLiteral("chkLineNumbersRequired_Click"), [&](Tracer&) {
        Draft().LineNumbersRequired = ui->chkLineNumbersRequired->isChecked();
        // The step and the restart choice have no use without line numbers, so they can be reached
        // only while the box is ticked.
        for (QWidget* control : {static_cast<QWidget*>(ui->txtLineNumberStep), static_cast<QWidget*>(ui->OptRestartLineNumbers_1),
                                 static_cast<QWidget*>(ui->OptRestartLineNumbers_2)})
            control->setEnabled(Draft().LineNumbersRequired);
        UpdatePreview();
    });
}

void frmLanguagePreferences::OptRestartLineNumbers_Click(qint32 Index)
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("OptRestartLineNumbers_Click"), [&](Tracer&) {
        // Index is 1 or 2, as paired with the buttons in ConnectHandlers.
        Draft().ResetLineNumbersOn = Index;
        UpdatePreview();
    });
}

void frmLanguagePreferences::txtLineNumberStep_Change()
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("txtLineNumberStep_Change"), [&](Tracer&) {
        // Each valid content is stored at once, but the sample waits until the field is left or
        // stepped. Typing 10 stores 1 and then 10 and leads to one redraw; invalid content leaves
        // the last valid step in the draft.
        if (preferences::NoteNumericChange(*ui->txtLineNumberStep))
            Draft().LineNumberStep = platform::CInt(ui->txtLineNumberStep->Text());
    });
}

void frmLanguagePreferences::txtLineNumberStep_LostFocus()
{
    Traced(kModule, QStringLiteral("txtLineNumberStep_Change"), [&](Tracer&) {
        // The mark is consumed here, so leaving the field again without an edit does not redraw.
        if (preferences::TakeNumericChange(*ui->txtLineNumberStep))
            UpdatePreview();
    });
}

// ---- format page ----

void frmLanguagePreferences::chkVBScriptIndentSourceCode_Click()
{
    Traced(kModule, QStringLiteral("chkIndentSourceCode_Click"), [&](Tracer&) {
        // Also runs during a fill, where it writes back the value just shown; the line below then
        // sets whether the width can be edited.
        mLanguageOptions->IndentSourceCode = ui->chkVBScriptIndentSourceCode->isChecked();
        ui->txtVBScriptTab->setEnabled(mLanguageOptions->IndentSourceCode);
        UpdatePreview();
    });
}

void frmLanguagePreferences::chkVBScriptPrintConnections_Click()
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("chkPrintConnections_Click"), [&](Tracer&) {
        mLanguageOptions->PrintConnections = ui->chkVBScriptPrintConnections->isChecked();
        // Switching connections on also selects comment style 1 and indentation. Switching them
        // off leaves both as they stand, so earlier values do not return.
        if (mLanguageOptions->PrintConnections) {
            mLanguageOptions->CommentsIndentStyle = 1;
            // Set directly as well as through the box, since a box that is already ticked sends no
            // signal. When the tick does change, its handler enables the width field.
            mLanguageOptions->IndentSourceCode = true;
            ui->chkVBScriptIndentSourceCode->setChecked(true);
        }
        UpdatePreview();
    });
}

void frmLanguagePreferences::chkFormatKeywords_Click()
{
    if (mbLoading)
        return;
    // Changes the draft's options alone; g_Options receives the value at OK.
    mLanguageOptions->FormatKeywords = ui->chkFormatKeywords->isChecked();
    UpdatePreview();
}

void frmLanguagePreferences::optVBScriptCommentIndentStyle_Click(qint32 Index)
{
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("optCommentIndentStyle_Click"), [&](Tracer&) {
        // Index is 0 or 1, the same values FillFormatPage reads back to choose the button.
        mLanguageOptions->CommentsIndentStyle = Index;
        UpdatePreview();
    });
}

void frmLanguagePreferences::txtVBScriptTab_Change()
{
    // FillFormatPage sets the text while loading; returning here keeps that from marking the field
    // as changed.
    if (mbLoading)
        return;
    Traced(kModule, QStringLiteral("txtVBScriptTab_Change"), [&](Tracer&) {
        // Invalid content is marked as a change but not stored, so the sample goes on using the
        // last valid width.
        if (preferences::NoteNumericChange(*ui->txtVBScriptTab))
            mLanguageOptions->TabSize = platform::CLng(ui->txtVBScriptTab->Text());
    });
}

void frmLanguagePreferences::txtVBScriptTab_LostFocus()
{
    Traced(kModule, QStringLiteral("txtVBScriptTab_Change"), [&](Tracer&) {
        // Serves both leaving the field and a spin step inside the bounds; the sample is redrawn
        // only if a valid change is still pending.
        if (preferences::TakeNumericChange(*ui->txtVBScriptTab))
            UpdatePreview();
    });
}
