/*
 * Puts the standard dialogs behind one small widget. Each Show method prepares a dialog from the
 * properties or from fixed defaults, runs it through platform::Ui() and stores, returns, applies
 * or drops the choice. A cancelled dialog goes through CancelSelected, which throws or returns
 * depending on CancelError, so the earlier results stay as they were. The host's design reaches
 * the properties through InitProperties, ReadProperties and WriteProperties, while the setters of
 * the persisted ones announce each assignment.
 */
#include "ktCmDlg.h"

#include "program/common/Application.h"
#include "program/common/CommonDialogs.h"
#include "program/common/Globals.h"
#include "program/common/IgnoringErrors.h"

#include "platform/printsurface/PaperTable.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/OleColor.h"
#include "platform/vb/Twips.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"

#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

using namespace CommonDialogs;

// A twip is 1/1440 inch, so at 96 dots per inch this is 25 by 24 pixels.
const QSize kDesignSizeTwips(375, 360);
constexpr qint32 kCancelSelected = 32755;
constexpr double kSmallestPoints = 10;
constexpr double kLargestPoints = 72;

// These names are both the keys in the property bag and the argument of PropertyChanged; changing
// one makes designs saved under the old key fall back to the default.
const QString kCancelError = QStringLiteral("CancelError");
const QString kDefaultFilename = QStringLiteral("DefaultFilename");
const QString kDialogTitle = QStringLiteral("DialogTitle");
const QString kInitialDir = QStringLiteral("InitialDir");
const QString kFilter = QStringLiteral("Filter");
const QString kFilterIndex = QStringLiteral("FilterIndex");
const QString kMultiSelect = QStringLiteral("MultiSelect");

// A small dialog window: title bar, page and two buttons.
QPixmap LogoPicture(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // drawRect's outline reaches one pixel beyond the rectangle's width and height, which the
    // margins leave room for. With 25 by 24 pixels the window is 22 by 20 at (1, 2), and its
    // outline ends at x 23 and y 22.
    const QRect window = picture.rect().adjusted(1, 2, -2, -2);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(window);
    painter.fillRect(QRect(window.left() + 1, window.top() + 1, window.width() - 1, 4), QColor(0, 0, 128));
    const int buttonTop = window.bottom() - 5;
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(QRect(window.right() - 14, buttonTop, 6, 3));
    painter.drawRect(QRect(window.right() - 7, buttonTop, 6, 3));
    return picture;
}

} // namespace

ktCmDlg::ktCmDlg(QWidget* parent)
    : QWidget(parent), m_imgLogo(new QLabel(this))
{
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // Must come before the picture is drawn, because LogoPicture takes the widget's size.
    KeepDesignSize();
    m_imgLogo->setPixmap(LogoPicture(size()));
    InitProperties();
}

// Assigns the members directly, so no PropertyChanged goes out while the defaults are set.
void ktCmDlg::InitProperties()
{
    m_cancelError = false;
    m_multiSelect = false;
    m_defaultFilename.clear();
    m_dialogTitle.clear();
    m_initialDir.clear();
    m_filter.clear();
    m_filterIndex = 1;
    m_fontName = QStringLiteral("Arial");
    m_fontSize = 10;
    m_fontColor = 0;
    m_fontBold = m_fontItalic = m_fontUnderline = m_fontStrikeThru = false;
}

void ktCmDlg::ReadProperties(const platform::com::PropertyBag& bag)
{
    m_cancelError = bag.ReadProperty(kCancelError, false).toBool();
    m_defaultFilename = bag.ReadProperty(kDefaultFilename, QString()).toString();
    m_dialogTitle = bag.ReadProperty(kDialogTitle, QString()).toString();
    m_initialDir = bag.ReadProperty(kInitialDir, QString()).toString();
    m_filter = bag.ReadProperty(kFilter, QString()).toString();
    m_filterIndex = qint16(bag.ReadProperty(kFilterIndex, qint16(1)).toInt());
    m_multiSelect = bag.ReadProperty(kMultiSelect, false).toBool();
    // Only the persisted properties come from a design; the font outputs start empty.
    m_fontName.clear();
    m_fontSize = 0;
    m_fontColor = 0;
    m_fontBold = m_fontItalic = m_fontUnderline = m_fontStrikeThru = false;
}

void ktCmDlg::WriteProperties(platform::com::PropertyBag& bag) const
{
    // The last argument is the default. It must equal the one in ReadProperties, or a value left
    // out for being the default would read back as something else.
    bag.WriteProperty(kCancelError, m_cancelError, false);
    bag.WriteProperty(kDefaultFilename, m_defaultFilename, QString());
    bag.WriteProperty(kDialogTitle, m_dialogTitle, QString());
    bag.WriteProperty(kInitialDir, m_initialDir, QString());
    bag.WriteProperty(kFilter, m_filter, QString());
    bag.WriteProperty(kFilterIndex, m_filterIndex, qint16(1));
    bag.WriteProperty(kMultiSelect, m_multiSelect, false);
}

void ktCmDlg::SetCancelError(bool value)
{
    m_cancelError = value;
    // Sent after the assignment, so a listener that reads the property gets the new value; it is
    // sent even when the value did not change.
    emit PropertyChanged(kCancelError);
}

void ktCmDlg::SetMultiSelect(bool value)
{
    m_multiSelect = value;
    emit PropertyChanged(kMultiSelect);
}

void ktCmDlg::SetDefaultFilename(const QString& value)
{
    m_defaultFilename = value;
    emit PropertyChanged(kDefaultFilename);
}

void ktCmDlg::SetDialogTitle(const QString& value)
{
    m_dialogTitle = value;
    emit PropertyChanged(kDialogTitle);
}

void ktCmDlg::SetInitialDir(const QString& value)
{
    m_initialDir = value;
    emit PropertyChanged(kInitialDir);
}

void ktCmDlg::SetFilter(const QString& value)
{
    m_filter = value;
    emit PropertyChanged(kFilter);
}

void ktCmDlg::SetFilterIndex(qint16 value)
{
    m_filterIndex = value;
    emit PropertyChanged(kFilterIndex);
}

void ktCmDlg::ShowOpen()
{
    ShowFileDialog(false);
}

void ktCmDlg::ShowSave()
{
    ShowFileDialog(true);
}

void ktCmDlg::ShowFileDialog(bool save)
{
    const qint32 flags = save ? OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY
                              : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    platform::FileDialogRequest request = RequestFromFlags(flags, save);
    // Several files can be chosen only for opening; a save ignores MultiSelect.
    request.MultiSelect = !save && m_multiSelect;
    request.Title = m_dialogTitle;
    request.InitialDir = StartFolder(m_initialDir);
    request.FileName = m_defaultFilename;
    request.Filter = m_filter;
    request.FilterIndex = m_filterIndex;
    const platform::FileDialogResult result = platform::Ui().FileDialog(request, this);
    if (!result.Accepted) {
        // May throw. When it returns, the lists still hold the files of the last accepted dialog.
        CancelSelected();
        return;
    }
    // A result without a list is treated as a list of one, so both cases fill cFileName and
    // cFileTitle alike. DefaultFilename and FilterIndex keep the values they had before the
    // dialog.
    ParseFileList(result.FileNames.isEmpty() ? QStringList{result.FileName} : result.FileNames);
}

void ktCmDlg::ParseFileList(const QStringList& paths)
{
    // Both lists are emptied and filled together, which keeps a path and its title at the same
    // index.
    m_fileNames.clear();
    m_fileTitles.clear();
    for (const QString& path : paths) {
        m_fileNames << path;
        m_fileTitles << FileTitleOf(path);
    }
}

void ktCmDlg::ShowFont()
{
    // Each call starts from Arial 12 in black, not from the font properties, so an earlier choice
    // is not offered again.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    QColor color(Qt::black);
    if (!platform::Ui().FontDialog(font, color, this)) {
        CancelSelected();
        return;
    }
    // The platform's dialog offers 10 to 72 points and reports tenths of a point.
    const double tenths = qRound(std::clamp(font.pointSizeF(), kSmallestPoints, kLargestPoints) * 10);
    m_fontName = font.family();
    // Rounds to tenths first, then to whole points with halves going to the even number: 10.5
    // gives 10 and 11.5 gives 12. A font sized in pixels reports -1 points, which the clamp above
    // has raised to 10.
    m_fontSize = qint16(platform::RoundHalfEven(tenths / 10));
    m_fontColor = qint32(platform::QColorToOle(color));
    m_fontBold = font.weight() == QFont::Bold;
    m_fontItalic = font.italic();
    m_fontUnderline = font.underline();
    m_fontStrikeThru = font.strikeOut();
}

QVariant ktCmDlg::ShowColor()
{
    QColor color(Qt::black);
    if (!platform::Ui().ColorDialog(color, this)) {
        CancelSelected();
        // Black is the colour value 0, so only an empty QVariant lets the caller tell a cancelled
        // dialog from a choice of black.
        return QVariant();
    }
    return qint32(platform::QColorToOle(color));
}

void ktCmDlg::ShowPageSetup()
{
    // The printer lives only for this call, so cancelling with CancelError set is the one outcome
    // the caller can notice.
    QPrinter printer;
    if (!platform::Ui().PageSetupDialog(printer, this))
        CancelSelected();
}

void ktCmDlg::ShowPrinter()
{
    // The program's current printer is the print surface it draws on (none only while the program
    // closes down: then the dialog opens on the default printer and its choice goes nowhere).
    platform::PrintSurface* current = g_vsPrinter;
    QPrinter chosen(QPrinter::HighResolution);
    // Loads the surface's present settings, so the dialog opens on them and whatever the user
    // leaves alone is applied back unchanged.
    if (current)
        current->ConfigurePrinter(chosen, current->GetPrintJob());
    if (!platform::Ui().PrintDialog(chosen, 0, this)) {
        CancelSelected();
        return;
    }
    if (!current)
        return;
    // A setting the surface refuses (a printer not installed, a paper without a code) is skipped.
    IgnoringErrors([&] {
        // The device comes before the other settings, so that they are given to the chosen printer
        // and not to the previous one. Each step that may be refused has its own IgnoringErrors,
        // so one refusal does not skip the rest.
        if (chosen.printerName().compare(current->Device(), Qt::CaseInsensitive) != 0)
            current->SetDevice(chosen.printerName());
    });
    // Read again after the device change and written back whole: only the copy count is replaced,
    // and the job's other fields pass through.
    platform::PrintJob job = current->GetPrintJob();
    job.Copies = chosen.copyCount();
    current->SetPrintJob(job);
    // A code of 0 stands for no usable duplex setting and leaves the surface's own in place.
    if (const int duplex = platform::DuplexCodeOf(chosen.duplex()))
        IgnoringErrors([&] { current->SetDuplex(duplex); });
    current->SetPageOrientation(chosen.pageLayout().orientation() == QPageLayout::Landscape ? platform::orLandscape
                                                                                            : platform::orPortrait);
    IgnoringErrors([&] { current->SetPaperSize(chosen.pageLayout().pageSize().windowsId()); });
    current->SetPrintQuality(chosen.resolution());
    current->SetColorMode(chosen.colorMode() == QPrinter::GrayScale ? platform::cmMonochrome : platform::cmColor);
    current->SetPaperBin(platform::BinCodeOf(chosen.paperSource()));
}

// Returns normally when CancelError is off, so every caller must leave by itself after the call.
void ktCmDlg::CancelSelected() const
{
    if (m_cancelError)
        throw platform::VbError(kCancelSelected, App().EXEName(), QStringLiteral("Cancel was selected."),
                                QStringLiteral("cmdlg98.chm"), kCancelSelected);
}

void ktCmDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Undoes a size imposed from outside. Setting the size the widget already has causes no
    // further resize event, so this does not go round endlessly.
    KeepDesignSize();
}

void ktCmDlg::KeepDesignSize()
{
    const QSize design = platform::TwipsToPixels(kDesignSizeTwips);
    setFixedSize(design);
    m_imgLogo->setGeometry(QRect(QPoint(0, 0), design));
}
