/*
 * Edits a draft of the page layout settings through paired steps: values go from the draft into
 * the controls, and the click handlers write choices back and redraw the sample. Loading fills the
 * fixed lists, rebuilds the lists that depend on the printer, and only then selects the draft's
 * values in them. The flag mbLoading keeps that filling from being taken for the user's choices.
 * Margins follow the measuring unit and are checked against the sheet twice, when a field is left
 * and before the draft is stored.
 */
#include "program/preferences/frmPageLayoutPreferences.h"
#include "ui_frmPageLayoutPreferences.h"

#include "program/common/Application.h"
#include "program/common/AtScopeEnd.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/common/IgnoringErrors.h"
#include "program/engine/PrintSetup.h"
#include "program/preferences/FontControls.h"
#include "program/preferences/PageLayoutNames.h"
#include "program/settings/MarginRoom.h"
#include "program/settings/clsOptions.h"
#include "platform/com/ControlHost.h"
#include "platform/printsurface/PreviewWidget.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/VbConvert.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/TabDialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>

namespace {

const QString kModule = QStringLiteral("frmPageLayoutPreferences");
const QStringList kHeaderMacroCodes{
    QStringLiteral("{Filename}"), QStringLiteral("{Filename - No Path}"), QStringLiteral("{Date}"),
    QStringLiteral("{Time}"), QStringLiteral("{Datetime}"), QStringLiteral("{Page Number}"), QStringLiteral("{Blank}")};
// Asked for separately after the named papers and listed under a fixed name, so it needs no entry
// in msPaperNames.
constexpr int kCustomPaper = 256;
// DeviceChanged looks up msBinNames with each code up to this one, so that list must reach index
// 12.
constexpr int kLastListedBin = 12;

// A sheet of paper with a few lines of text, upright or on its side.
QPixmap OrientationPicture(bool landscape)
{
    const QSize sheet = landscape ? QSize(30, 22) : QSize(22, 30);
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // One is taken off each side because drawRect with a thin pen paints one pixel further right
    // and down. A landscape sheet of 30 by 22 starts at (1, 5) and its outline then covers exactly
    // 30 by 22 pixels.
    const QRect page(QPoint((32 - sheet.width()) / 2, (32 - sheet.height()) / 2), sheet - QSize(1, 1));
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(page);
    // The number of lines follows the height: an upright sheet gets eight, at y = 5 to 26, and one
    // on its side gets five, at y = 9 to 21.
    for (int y = page.top() + 4; y < page.bottom() - 2; y += 3)
        painter.drawLine(page.left() + 3, y, page.right() - 3, y);
    return picture;
}

} // namespace

// A QPointer turns null by itself when the window is destroyed, so IsLoaded then answers false and
// the next Instance call builds and loads a new window.
QPointer<frmPageLayoutPreferences> frmPageLayoutPreferences::s_instance;

frmPageLayoutPreferences& frmPageLayoutPreferences::Instance()
{
    // The constructor does the whole loading before the pointer is assigned. Code that runs during
    // loading must therefore not call Instance, which would start a second window.
    if (!s_instance)
        s_instance = new frmPageLayoutPreferences;
    return *s_instance;
}

bool frmPageLayoutPreferences::IsLoaded() { return !s_instance.isNull(); }

frmPageLayoutPreferences::frmPageLayoutPreferences()
    : PreferenceDialog(kModule),
      ui(std::make_unique<Ui::frmPageLayoutPreferences>())
{
    // No control box: only OK and Cancel hide the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->setupUi(this);
    setFixedSize(size());
    // No border is chosen until the settings are shown.
    ui->cmbBorders->setCurrentIndex(-1);
    platform::com::LoadHostedControls(this);
    BindCommonControls({ui->cmbDevice, ui->cmdOk, ui->cmdCancel, ui->tbMain, ui->VpPlace});
    optOrientation = {ui->optOrientation_0, ui->optOrientation_1};
    // The button's position is its number, so slot 0 is null here and in the two arrays below that
    // begin the same way. ShowOptions maps values out of range to a real button and never picks
    // slot 0.
    optPrintQuality = {nullptr, ui->optPrintQuality_1, ui->optPrintQuality_2, ui->optPrintQuality_3, ui->optPrintQuality_4};
    optLineSpacing = {nullptr, ui->optLineSpacing_1, ui->optLineSpacing_2, ui->optLineSpacing_3, ui->optLineSpacing_4};
    optDuplex = {nullptr, ui->optDuplex_1, ui->optDuplex_2, ui->optDuplex_3};
    // The order top, bottom, left, right is relied on by ConvertMargins, txtMargins_Validate and
    // DraftCanBeStored, which work out the side from the index.
    txtMargins = {ui->txtMargins_0, ui->txtMargins_1, ui->txtMargins_2, ui->txtMargins_3};
    ui->imgOrientation_1->setPixmap(OrientationPicture(false));
    ui->imgOrientation_2->setPixmap(OrientationPicture(true));
    preferences::SetUpFormatToolbar(*ui->tbrFormat);
    // The handlers are connected before the lists are filled, so it is mbLoading, set in
    // Form_Load, that holds them back during the filling.
    ConnectControls();
    Form_Load();
}

frmPageLayoutPreferences::~frmPageLayoutPreferences() = default;

void frmPageLayoutPreferences::Form_Load()
{
    Traced(kModule, QStringLiteral("Form_Load"), [&](Tracer& trace) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
        basCommonRoutines::ForceForegroundWindow(this);
        // Must be set before the first list is touched, or selecting an entry could overwrite the
        // draft with a value nobody chose.
        mbLoading = true;
        trace.Stage(QStringLiteral("Load paper names list"));
        msPaperNames = PaperSizeNames();
        trace.Stage(QStringLiteral("Load paper bins list"));
        msBinNames = PaperBinNames();
        trace.Stage(QStringLiteral("Load header codes list"));
        ui->cmbHeaderLeft->clear();
        for (const QString& code : kHeaderMacroCodes)
            preferences::AddItemSorted(*ui->cmbHeaderLeft, code);
        // The other five lists copy their entries from cmbHeaderLeft, so that one has to be filled
        // first.
        for (QComboBox* box : {ui->cmbHeaderCentre, ui->cmbHeaderRight, ui->cmbFooterLeft, ui->cmbFooterCentre,
                               ui->cmbFooterRight}) {
            for (int index = 0; index < ui->cmbHeaderLeft->count(); ++index)
                preferences::AddItemSorted(*box, ui->cmbHeaderLeft->itemText(index));
        }
        trace.Stage(QStringLiteral("Load fonts list for the correct printer driver"));
        ui->cboFontName->clear();
        // The printers of this platform offer the system's fonts.
        if (Vp->DeviceCount() > 1)
            preferences::FillScreenFontNames(*ui->cboFontName);
        trace.Stage(QStringLiteral("Load fonts list from screen fonts as the printer device had no fonts"));
        // Fills the list when the step above was passed over, with at most one device reported, or
        // when it found no names.
        if (ui->cboFontName->count() == 0)
            preferences::FillScreenFontNames(*ui->cboFontName);
        trace.Stage(QStringLiteral("Load Measure of units list"));
        ui->cboMeasuringSystem->clear();
        preferences::AddItemSorted(*ui->cboMeasuringSystem, QStringLiteral("Inches"));
        preferences::AddItemSorted(*ui->cboMeasuringSystem, QStringLiteral("Centimeters"));
        // Only a provisional choice: ShowOptions selects the unit of the draft afterwards.
        ui->cboMeasuringSystem->setCurrentIndex(0);
        trace.Stage(QStringLiteral("Load Font size list"));
        ui->cboFontSize->clear();
        preferences::FillFontSizes(*ui->cboFontSize);
        // Comes after the fixed lists, since ShowOptions selects entries in them, and before
        // mbLoading is cleared.
        FillControls(&trace);
        trace.Stage(QStringLiteral("Update preview window"));
        mbLoading = false;
        ui->tbMain->SetTab(0);
        ConfigureTabOrder();
    });
}

void frmPageLayoutPreferences::Form_Activate()
{
    Traced(kModule, QStringLiteral("Form_Activate"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("Bring the Options window to the top"));
        basCommonRoutines::ForceForegroundWindow(this);
        ShowFontsFor(QStringLiteral("Page Headers"));
        setWindowTitle(App().EXEName() + QStringLiteral(" - Page Layout Preferences"));
        if (!mbLoading)
            UpdatePreview();
    });
}

// There is no loading to trace here, so no stages are reported; otherwise the controls are filled
// exactly as at the first opening.
void frmPageLayoutPreferences::ShowDraft() { FillControls(nullptr); }

void frmPageLayoutPreferences::FillControls(Tracer* loading)
{
    ui->txtCoversheetFileName->setText(Draft().CoverSheetFileName);
    LoadingStage(loading, QStringLiteral("Calling DeviceChanged"));
    // Rebuilds the paper and bin lists and selects the surface's own values. ShowOptions has to
    // follow, or its selections from the draft would be lost with the old entries.
    DeviceChanged();
    LoadingStage(loading, QStringLiteral("Show the Options on the form"));
    ShowOptions();
}

void frmPageLayoutPreferences::ShowOptions()
{
    // Each control is set in a step of its own, so that one value that cannot be shown does not
    // keep the later ones from appearing.
    Traced(kModule, QStringLiteral("ShowOptions"), [&](Tracer&) {
        IgnoringErrors([&] {
            QString device = Draft().Device.trimmed();
            SetDevice(device);
        });
        IgnoringErrors([&] { SetPaperBin(Draft().PaperBin); });
        IgnoringErrors([&] { ui->txtcolumns->SetValue(QString::number(Draft().Columns)); });
        IgnoringErrors([&] { SetPageBorder(Draft().PageBorder); });
        IgnoringErrors([&] { SetPaperSize(Draft().PaperSize); });
        IgnoringErrors([&] { ui->txtScaleOutput->SetValue(QString::number(Draft().ScaleOutput)); });
        IgnoringErrors([&] {
            const qint32 quality = Draft().PrintQuality;
            // Qualities are stored as -1 to -4 and the sign is dropped to find the button: -3
            // checks button 3. Anything else, such as 600, checks button 4.
            optPrintQuality[quality >= -4 && quality <= -1 ? -quality : 4]->setChecked(true);
        });
        IgnoringErrors([&] {
            const qint32 spacing = Draft().LineSpacing;
            // A spacing outside 1 to 4 shows as button 1.
            optLineSpacing[spacing >= 1 && spacing <= 4 ? spacing : 1]->setChecked(true);
        });
        IgnoringErrors([&] {
            // Only 1 means a sheet on its side; any other stored number shows as upright.
            const int orientation = Draft().PageOrientation == 1 ? 1 : 0;
            optOrientation[orientation]->setChecked(true);
            // The click that would turn the picture does nothing while the draft is shown.
            ShowOrientationPicture(orientation);
        });
        IgnoringErrors([&] {
            const qint32 duplex = Draft().Duplex;
            // A value outside 1 to 3 checks button 3, so a stored 0 does not reach the null slot.
            optDuplex[duplex >= 1 && duplex <= 3 ? duplex : 3]->setChecked(true);
        });
        IgnoringErrors([&] { ui->txtWatermarkBitmapFile->setText(Draft().WatermarkBitmapFile); });
        // The fields' bound follows the stored unit, or a margin above the inch bound would be cut to it.
        IgnoringErrors([&] { SetMarginMaximum(); });
        IgnoringErrors([&] { ui->txtMargins_0->SetText(platform::CStr(Draft().MarginTop)); });
        IgnoringErrors([&] { ui->txtMargins_1->SetText(platform::CStr(Draft().MarginBottom)); });
        IgnoringErrors([&] { ui->txtMargins_2->SetText(platform::CStr(Draft().MarginLeft)); });
        IgnoringErrors([&] { ui->txtMargins_3->SetText(platform::CStr(Draft().MarginRight)); });
        IgnoringErrors([&] {
            // Any unit other than "in" shows as centimeters, whereas SetMarginMaximum acts only on
            // "in" and "cm".
            basCommonRoutines::PositionItemInControl(
                *ui->cboMeasuringSystem,
                Draft().MeasuringSystem == QLatin1String("in") ? QStringLiteral("Inches") : QStringLiteral("Centimeters"));
        });
        // Uses the edit text rather than a list entry, because a stored header may hold text that
        // is not one of the macro codes.
        const auto showCodes = [&](const QString& key, QComboBox* left, QComboBox* centre, QComboBox* right) {
            std::shared_ptr<clsHeaderCode> codes;
            IgnoringErrors([&] { codes = Draft().HeaderCodes.Item(key); });
            IgnoringErrors([&] { left->setEditText(codes->Left); });
            IgnoringErrors([&] { centre->setEditText(codes->Centre); });
            IgnoringErrors([&] { right->setEditText(codes->Right); });
        };
        showCodes(QStringLiteral("Header Codes"), ui->cmbHeaderLeft, ui->cmbHeaderCentre, ui->cmbHeaderRight);
        showCodes(QStringLiteral("Footer Codes"), ui->cmbFooterLeft, ui->cmbFooterCentre, ui->cmbFooterRight);
        IgnoringErrors([&] { ShowFontsFor(QStringLiteral("Page Headers")); });
    });
}

void frmPageLayoutPreferences::DeviceChanged()
{
    Traced(kModule, QStringLiteral("DeviceChanged"), [&](Tracer&) {
        // The printer-dependent lists are read from Vp, so Vp takes the printer of the settings first.
        basCommonRoutines::ApplyDevice(*Vp, Draft().Device);
        // The printers are listed once; later calls leave the list and its selection alone, since
        // a change of printer leads here itself.
        if (cmbDevice->count() == 0) {
            for (int index = 0; index < Vp->DeviceCount(); ++index)
                preferences::AddItemSorted(*cmbDevice, Vp->Devices(index));
        }
        {
            // Filling the list selects nothing: only the surface's paper below is a choice.
            const QSignalBlocker filling(ui->cmbPaperSizes);
            ui->cmbPaperSizes->clear();
            for (int code = 1; code < int(msPaperNames.size()); ++code) {
                // A paper is listed only if the surface offers it and it has a name. Its code goes
                // along as item data, because the position in the list differs from printer to
                // printer.
                if (Vp->PaperSizes(code) && !msPaperNames[code].isEmpty())
                    ui->cmbPaperSizes->addItem(msPaperNames[code], code);
            }
            if (Vp->PaperSizes(kCustomPaper))
                ui->cmbPaperSizes->addItem(QStringLiteral("Custom"), kCustomPaper);
            // Adding the first entry may have made it current while signals were blocked. Going
            // back to -1 makes the selection below a real change that is signalled, even when it
            // picks entry 0.
            ui->cmbPaperSizes->setCurrentIndex(-1);
        }
        ui->cmbPaperSizes->setCurrentIndex(ui->cmbPaperSizes->findData(Vp->PaperSize()));

        {
            const QSignalBlocker filling(ui->cmbPaperBins);
            ui->cmbPaperBins->clear();
            for (int code = 1; code <= kLastListedBin; ++code) {
                if (Vp->PaperBins(code)) {
                    preferences::AddItemSorted(*ui->cmbPaperBins, msBinNames[code]);
                    // The sorted insertion can put the name anywhere, so the entry is looked up
                    // again by its text to attach the bin's code.
                    ui->cmbPaperBins->setItemData(ui->cmbPaperBins->findText(msBinNames[code]), code);
                }
            }
            ui->cmbPaperBins->setCurrentIndex(-1);
        }
        ui->cmbPaperBins->setEditText(QStringLiteral("(None)"));
        ui->cmbPaperBins->setEnabled(false);
        // Without a matching entry findData gives -1, and the list stays disabled showing
        // "(None)".
        const int bin = ui->cmbPaperBins->findData(Vp->PaperBin());
        if (bin >= 0) {
            ui->cmbPaperBins->setCurrentIndex(bin);
            ui->cmbPaperBins->setEnabled(true);
        }
    });
}

// A bin code that is not listed gives -1 from findData, which is raised to 0, so the first bin is
// shown. An empty list is left alone.
void frmPageLayoutPreferences::SetPaperBin(qint32& PaperBin)
{
    Traced(kModule, QStringLiteral("SetPaperBin"), [&](Tracer&) {
        if (ui->cmbPaperBins->count() > 0)
            ui->cmbPaperBins->setCurrentIndex(std::max(0, ui->cmbPaperBins->findData(PaperBin)));
    });
}

// Works as SetPaperBin does: a paper the printer does not offer shows as the first one listed.
void frmPageLayoutPreferences::SetPaperSize(qint32& PaperSize)
{
    Traced(kModule, QStringLiteral("SetPaperSize"), [&](Tracer&) {
        if (ui->cmbPaperSizes->count() > 0)
            ui->cmbPaperSizes->setCurrentIndex(std::max(0, ui->cmbPaperSizes->findData(PaperSize)));
    });
}

// A number outside the list leaves the selection as it was, which is no border at all just after
// construction.
void frmPageLayoutPreferences::SetPageBorder(qint32& PageBorder)
{
    Traced(kModule, QStringLiteral("SetPageBorder"), [&](Tracer&) {
        if (PageBorder >= 0 && PageBorder < ui->cmbBorders->count())
            ui->cmbBorders->setCurrentIndex(PageBorder);
    });
}

void frmPageLayoutPreferences::cmbBorders_Click()
{
    Traced(kModule, QStringLiteral("cmbBorders_Click"), [&](Tracer&) {
        if (mbLoading)
            return;
        // The position in the list is itself the stored value, so reordering the entries in the
        // form would change the meaning of stored settings.
        Draft().PageBorder = ui->cmbBorders->currentIndex();
        UpdatePreview();
    });
}

void frmPageLayoutPreferences::cmbPaperSizes_Click()
{
    Traced(kModule, QStringLiteral("cmbPaperSizes_Click"), [&](Tracer&) {
        if (mbLoading)
            return;
        // Stores the paper's code from the item data, not its position, which depends on the
        // printer.
        Draft().PaperSize = ui->cmbPaperSizes->currentData().toInt();
        UpdatePreview();
    });
}

void frmPageLayoutPreferences::optOrientation_Click(int Index)
{
    Traced(kModule, QStringLiteral("optOrientation_Click"), [&](Tracer&) {
        if (mbLoading)
            return;
        Draft().PageOrientation = Index;
        ShowOrientationPicture(Index);
        UpdatePreview();
    });
}

// The two pictures share the work: exactly one is visible, the landscape one for index 1 and the
// upright one otherwise.
void frmPageLayoutPreferences::ShowOrientationPicture(int Index)
{
    ui->imgOrientation_1->setVisible(Index != 1);
    ui->imgOrientation_2->setVisible(Index == 1);
}

void frmPageLayoutPreferences::cboMeasuringSystem_Click()
{
    Traced(kModule, QStringLiteral("cboMeasuringSystem_Click"), [&](Tracer&) {
        if (mbLoading)
            return;
        const QString unit = ui->cboMeasuringSystem->currentText() == QLatin1String("Inches") ? QStringLiteral("in")
                                                                                             : QStringLiteral("cm");
        // Choosing the same unit again must stop here, or the margins would be multiplied a second
        // time.
        if (Draft().MeasuringSystem == unit)
            return;
        // ConvertMargins reads the new unit from the draft to pick its factor, so the unit is
        // stored first.
        Draft().MeasuringSystem = unit;
        ConvertMargins();
        UpdatePreview();
    });
}

// Converts the shown margins into the unit the draft now names and stores the results. The factors
// are rounded: 1 inch becomes 2.54 cm, while 2.54 cm becomes 1.00076 inches before the field takes
// it.
void frmPageLayoutPreferences::ConvertMargins()
{
    mbLoading = true;
    // Clears the flag on every way out, including an exception. It sets false rather than the
    // earlier value, which fits the click handler here, as that goes on only when nothing is
    // loading.
    const auto done = AtScopeEnd([this] { mbLoading = false; });
    const auto& fields = txtMargins;
    const std::array<double*, 4> margins{&Draft().MarginTop, &Draft().MarginBottom, &Draft().MarginLeft,
                                         &Draft().MarginRight};
    double factor = 0;
    if (Draft().MeasuringSystem == QLatin1String("in"))
        factor = 0.394;
    else if (Draft().MeasuringSystem == QLatin1String("cm"))
        factor = 2.54;
    if (factor != 0) {
        // The bound of the new unit has to be in place before the values: 3 inches become 7.62 cm,
        // which is above the inch bound of 5.
        SetMarginMaximum();
        for (size_t index = 0; index < fields.size(); ++index) {
            // A field without a number converts the margin it last stored, rather than taking 0.
            const double value = fields[index]->InvalidFlag() ? *margins[index] : fields[index]->Number();
            fields[index]->SetValue(platform::CStr(value * factor));
        }
    }
    // The draft takes what the fields hold after the change, not the computed products, so that
    // the stored margins and the shown ones agree.
    for (size_t index = 0; index < fields.size(); ++index)
        *margins[index] = fields[index]->Number();
}

// Both bounds are the same length, as 5 times 2.54 is 12.7. With any other unit the fields keep
// the bound they have.
void frmPageLayoutPreferences::SetMarginMaximum()
{
    QString maximum;
    if (Draft().MeasuringSystem == QLatin1String("in"))
        maximum = QStringLiteral("5");
    else if (Draft().MeasuringSystem == QLatin1String("cm"))
        maximum = platform::CStr(12.7);
    else
        return;
    for (platform::DoubleSingleEdit* field : txtMargins)
        field->SetMax(maximum);
}

QSizeF frmPageLayoutPreferences::DraftSheet() const
{
    if (const std::optional<QSizeF> sheet = marginroom::Sheet(Draft().PaperSize, Draft().PageOrientation))
        return *sheet;
    // A custom paper: the one the sample surface has, turned as chosen.
    const QSizeF sheet(Vp->PageWidth(), Vp->PageHeight());
    // The surface's sides are swapped only when its orientation differs from the draft's: an
    // upright 12000 by 16000 becomes 16000 by 12000 for a draft on its side.
    return (Vp->PageOrientation() == 1) == (Draft().PageOrientation == 1) ? sheet : sheet.transposed();
}

void frmPageLayoutPreferences::txtMargins_Validate(int Index, bool& Cancel)
{
    // A field without a number has been refused already.
    if (Cancel)
        return;
    // Indexes 0 and 1 are top and bottom and use up height; 2 and 3 are left and right and use up
    // width. An even index is the first margin of its pair.
    const marginroom::Way way = Index < 2 ? marginroom::Way::Height : marginroom::Way::Width;
    const marginroom::Margins margins = marginroom::Margins::Of(Draft());
    const QSizeF sheet = DraftSheet();
    const QString problem = marginroom::LessThanAnInch(margins, sheet, way);
    // The field is refused only if the room would suffice without its margin. If the opposite
    // margin alone takes too much, the user must be able to leave this field to correct the other
    // one.
    if (problem.isEmpty() || marginroom::RoomWithout(margins, sheet, way, Index % 2 == 0) < marginroom::kLeastRoomTwips)
        return;
    platform::Ui().MsgBox(problem, platform::vbExclamation, App().Title(), this);
    Cancel = true;
}

// Checks both directions again before storing, because a change of paper or orientation alters the
// sheet without validating the margins, and txtMargins_Validate lets some cases pass. It reports
// the first direction that fails and returns false.
bool frmPageLayoutPreferences::DraftCanBeStored()
{
    const marginroom::Margins margins = marginroom::Margins::Of(Draft());
    const QSizeF sheet = DraftSheet();
    for (const marginroom::Way way : {marginroom::Way::Height, marginroom::Way::Width}) {
        const QString problem = marginroom::LessThanAnInch(margins, sheet, way);
        if (problem.isEmpty())
            continue;
        // The larger of the two margins is the one to change.
        const bool height = way == marginroom::Way::Height;
        const bool first = height ? margins.Top >= margins.Bottom : margins.Left >= margins.Right;
        // The page is brought forward before the focus is set, since a field on a hidden page
        // cannot take it.
        ui->tbMain->SetTab(0);
        // The first pair starts at 0 and the second at 2, plus one for the second margin: a right
        // margin larger than the left gives 3. Equal margins pick the top or left field.
        txtMargins[(height ? 0 : 2) + (first ? 0 : 1)]->setFocus(Qt::OtherFocusReason);
        platform::Ui().MsgBox(problem, platform::vbExclamation, App().Title(), this);
        return false;
    }
    return true;
}
