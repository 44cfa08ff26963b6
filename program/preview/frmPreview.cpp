/*
 * Builds the preview window around one print surface and keeps its toolbar, the surface and the
 * stored options in step. User choices go from the lists through the click handlers to the surface
 * and g_Options; zooming or paging done on the surface itself comes back through its signals.
 * Form_Load needs the controls BuildControls made. Cancelling is shared through g_bAbortRequested,
 * and g_bOutputInProgress makes the window refuse the user's close. UpdateStatusPage lets pending
 * events run, so other handlers can start before its callers go on.
 */
#include "program/preview/frmPreview.h"

#include "program/common/Application.h"
#include "program/common/AtScopeEnd.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/common/PrinterIcon.h"
#include "program/common/basCommonRoutines.h"
#include "program/engine/DrawingTurns.h"
#include "program/engine/PrintSetup.h"
#include "program/preview/RunWindows.h"
#include "program/preview/frmProgress.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PreviewWidget.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/DoEvents.h"
#include "platform/vb/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kModule = QStringLiteral("frmPreview");

// The window and its toolbar are laid out in twips like the rest of the program.
constexpr int kToolbarHeightTwips = 360;
// Twips are 1/1440 inch, so these distances keep their physical size when the screen resolution
// changes.
constexpr int kCloseRightTwips = 40;
constexpr int kScreenEdgeTwips = 10;

} // namespace

// A QPointer becomes null by itself when the window is deleted, so the next Instance() call builds
// a fresh one instead of returning a dead object.
QPointer<frmPreview> frmPreview::s_instance;

frmPreview& frmPreview::Instance()
{
    // The result of new is not kept here because the constructor stores itself in s_instance.
    if (!s_instance)
        new frmPreview;
    return *s_instance;
}

bool frmPreview::IsLoaded() { return !s_instance.isNull(); }

frmPreview::frmPreview()
{
    // Known before the window loads: a read of g_vsPrinter while it loads finds this window, not a second one.
    s_instance = this;
    setObjectName(QStringLiteral("frmPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    Form_Load();
}

// Every control gets a Qt parent, which deletes it with the window. The signals are connected at
// the end, while both lists are still empty; filling them later therefore triggers the handlers
// unless it is blocked, as Form_Load does.
void frmPreview::BuildControls()
{
    // The surface comes first because the view below takes it by reference.
    vsPrinter = new platform::PrintSurface(this);
    vsPrinter->setObjectName(QStringLiteral("vsPrinter"));

    auto* preview = new platform::PreviewWidget(*vsPrinter, this);
    // The view is no member: resizeEvent and PrintDocument look it up by this name, so the three
    // places must agree.
    preview->setObjectName(QStringLiteral("vsPrinterView"));

    picToolbar = new QWidget(this);
    picToolbar->setObjectName(QStringLiteral("picToolbar"));
    // 360 twips are a quarter of an inch, 24 pixels at 96 dpi.
    picToolbar->setFixedHeight(platform::TwipsToPixelsY(kToolbarHeightTwips));
    picButtons = new QWidget(picToolbar);
    picButtons->setObjectName(QStringLiteral("picButtons"));
    cmdClose = new QPushButton(QStringLiteral("Close"), picToolbar);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    cmbZoomMode = new QComboBox(picButtons);
    cmbZoomMode->setObjectName(QStringLiteral("cmbZoomMode"));
    cmbZoom = new QComboBox(picButtons);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    cmdPrint = new QToolButton(picButtons);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setToolTip(QStringLiteral("Print"));
    cmdPrint->setIcon(PrinterIcon());
    const QStyle::StandardPixmap pageIcons[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                                QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
    // The index is captured by value and tells cmdPage_Click what to do: 0 first, 1 previous, 2
    // next, 3 last. The icon array has the same order.
    for (int index = 0; index < 4; ++index) {
        cmdPage[index] = new QToolButton(picButtons);
        cmdPage[index]->setObjectName(QStringLiteral("cmdPage_%1").arg(index));
        cmdPage[index]->setIcon(style()->standardIcon(pageIcons[index]));
        connect(cmdPage[index], &QToolButton::clicked, this, [this, index] { cmdPage_Click(index); });
    }
    lblPage = new QLabel(picButtons);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setAlignment(Qt::AlignCenter);
    QFont pageFont(QStringLiteral("Small Fonts"));
    pageFont.setPointSizeF(6.75);
    lblPage->setFont(pageFont);
    lblPage->setMinimumWidth(80);

    auto* buttons = new QHBoxLayout(picButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(cmbZoomMode);
    buttons->addWidget(cmbZoom);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdPage[0]);
    buttons->addWidget(cmdPage[1]);
    buttons->addWidget(lblPage);
    buttons->addWidget(cmdPage[2]);
    buttons->addWidget(cmdPage[3]);
    auto* toolbar = new QHBoxLayout(picToolbar);
    toolbar->setContentsMargins(0, 0, 0, 0);
    toolbar->addWidget(picButtons);
    toolbar->addStretch();
    toolbar->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 0);
    layout->setSpacing(0);
    layout->addWidget(preview, 1);
    layout->addWidget(picToolbar);

    connect(cmdClose, &QPushButton::clicked, this, &frmPreview::cmdClose_Click);
    connect(cmdPrint, &QToolButton::clicked, this, &frmPreview::cmdPrint_Click);
    connect(cmbZoom, &QComboBox::currentIndexChanged, this, &frmPreview::cmbZoom_Click);
    connect(cmbZoomMode, &QComboBox::currentIndexChanged, this, &frmPreview::cmbZoomMode_Click);
    connect(vsPrinter, &platform::PrintSurface::NewPageEvent, this, &frmPreview::vsPrinter_NewPage);
    connect(vsPrinter, &platform::PrintSurface::NewColumnEvent, this, &frmPreview::vsPrinter_NewColumn);
    connect(vsPrinter, &platform::PrintSurface::Error, this, &frmPreview::vsPrinter_Error);
    // The signal carries a double and the cast drops its fraction, so 87.6 arrives as 87.
    connect(vsPrinter, &platform::PrintSurface::BeforeUserZoom, this,
            [this](double zoom) { vsPrinter_BeforeUserZoom(qint32(zoom)); });
    connect(vsPrinter, &platform::PrintSurface::AfterUserZoom, this, &frmPreview::vsPrinter_AfterUserZoom);
    connect(vsPrinter, &platform::PrintSurface::BeforeUserPage, this, &frmPreview::vsPrinter_BeforeUserPage);
    connect(vsPrinter, &platform::PrintSurface::AfterUserPage, this, &frmPreview::vsPrinter_AfterUserPage);
}

// Places the window, fills both lists and passes the stored zoom to the surface. The lists are
// filled silently; the mode is selected after the blockers are gone, so that its handler runs once
// with everything in place.
void frmPreview::Form_Load()
{
    Traced(kModule, QStringLiteral("Form_Load"), [this](Tracer&) {
        basCommonRoutines::ShowCaption(*this);
        // Left and top place the outer frame, so that the title bar and close box are on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint edge = platform::TwipsToPixels(QPoint(kScreenEdgeTwips, kScreenEdgeTwips));
        move(screen.topLeft() + edge);
        // Nine tenths of the usable screen: 1920 by 1040 pixels give 1728 by 936.
        resize(int(screen.width() * 0.9), int(screen.height() * 0.9));

        // Without the blockers the first entry added would become current and its handler would
        // store 400% in g_Options.Zoom before the saved zoom is read below.
        const QSignalBlocker zoomBlocker(cmbZoom);
        const QSignalBlocker modeBlocker(cmbZoomMode);
        cmbZoom->clear();
        // 400% down to 25% in steps of 5 gives 76 entries; 100% stands at index (400 - 100) / 5 =
        // 60.
        for (int percent = 400; percent >= 25; percent -= 5)
            cmbZoom->addItem(QString::number(percent) + QLatin1Char('%'));
        cmbZoom->setCurrentIndex(-1);
        cmbZoomMode->clear();
        // The position of an entry is the mode number handed to SetZoomMode, so the order must not
        // change. Percentage is 0, the one mode in which the zoom list is enabled.
        cmbZoomMode->addItems({QStringLiteral("Percentage"), QStringLiteral("Thumbnails"), QStringLiteral("Two Pages"),
                               QStringLiteral("Whole Page"), QStringLiteral("Page Width"), QStringLiteral("Stretch")});
        cmbZoomMode->setCurrentIndex(-1);

        // The settings load opens this window before it has read the zoom.
        if (g_Options.Zoom > 0)
            vsPrinter->SetZoom(g_Options.Zoom);
        vsPrinter->SetZoomMode(g_Options.ZoomMode);
        cmbZoom->setEnabled(vsPrinter->ZoomMode() == 0);
        basCommonRoutines::PositionItemInControl(*cmbZoom, QString::number(g_Options.Zoom) + QLatin1Char('%'));
    });
    // Selecting the mode from code runs the user's handling too.
    cmbZoomMode->setCurrentIndex(vsPrinter->ZoomMode());
}

void frmPreview::showEvent(QShowEvent* event)
{
    // The lists are refreshed at each showing, before the page label, because a run may have
    // changed the surface while the window was hidden.
    QWidget::showEvent(event);
    ShowZoomInUse();
    Form_Activate();
}

void frmPreview::ShowZoomInUse()
{
    // The window is loaded before the settings are read; the run has set the surface's zoom since.
    {
        const QSignalBlocker quiet(cmbZoom);
        // findText gives -1 for a zoom that is no entry, such as 87%, and the list then shows
        // nothing selected while the surface keeps its zoom.
        cmbZoom->setCurrentIndex(cmbZoom->findText(QString::number(qRound(vsPrinter->Zoom())) + QLatin1Char('%')));
    }
    cmbZoom->setEnabled(vsPrinter->ZoomMode() == 0);
    const QSignalBlocker quiet(cmbZoomMode);
    cmbZoomMode->setCurrentIndex(vsPrinter->ZoomMode());
}

void frmPreview::Form_Activate()
{
    Traced(kModule, QStringLiteral("Form_Activate"), [this](Tracer&) { UpdateStatusPage(); });
}

// During a run the user's close is refused with a message and the window stays. A close through
// Unload passes, because m_unloading is set.
void frmPreview::closeEvent(QCloseEvent* event)
{
    if (!m_unloading && g_bOutputInProgress) {
        platform::Ui().MsgBox(QStringLiteral("Please cancel preview before closing this window"),
                              platform::vbInformation, App().Title(), this);
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// The flag covers just this one close() call. WA_DeleteOnClose defers the deletion to the event
// loop, so the object still exists when the flag is reset.
void frmPreview::Unload()
{
    m_unloading = true;
    close();
    m_unloading = false;
}

// The main window is found by its object name; if that name changed, this loop would find nothing
// to enable and show again.
void frmPreview::Form_Unload()
{
    // Each step on its own: a failing one must not keep the main window disabled.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("frmMain")) {
            window->setEnabled(true);
            window->setVisible(true);
        }
    }
    try {
        // Saving comes after the main window is back, and a std::exception from it is swallowed so
        // that the close still completes.
        g_Options.SaveOptions();
    } catch (const std::exception&) {
    }
}

// Keeps the progress window centred over the preview surface. Instance() creates that window,
// hidden, if there is none yet.
void frmPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    cmdClose->move(picToolbar->width() - cmdClose->width() - platform::TwipsToPixelsX(kCloseRightTwips), cmdClose->y());
    if (QWidget* surface = findChild<QWidget*>(QStringLiteral("vsPrinterView"))) {
        frmProgress& progress = frmProgress::Instance();
        const QPoint origin = surface->mapToGlobal(QPoint(0, 0));
        // A surface 1000 pixels wide and a progress window of 420 give an offset of (1000 - 420) /
        // 2 = 290 from the surface's left edge, in screen coordinates.
        progress.move(origin.x() + (surface->width() - progress.width()) / 2,
                      origin.y() + (surface->height() - progress.height()) / 2);
    }
}

// ---- page indicators, zoom and paging ----

void frmPreview::UpdateStatusPage(std::optional<qint32> NewPage)
{
    Traced(kModule, QStringLiteral("UpdateStatusPage"), [&](Tracer&) {
        // Without an argument the surface's preview page is used. An explicit 0 is not replaced;
        // it returns below and leaves the label as it was.
        const qint32 page = NewPage.value_or(vsPrinter->PreviewPage());
        if (page == 0)
            return;
        lblPage->setText(QString::number(page) + QStringLiteral(" of ") + QString::number(vsPrinter->PageCount()));
        frmProgress::Instance().UpdateStatusPage();
        // Lets the new text be painted and a click on Cancel be handled while a run keeps the
        // thread busy.
        platform::DoEvents();
    });
}

void frmPreview::ApplySelectedZoom()
{
    // A stored zoom that is no entry of the list leaves nothing selected: it is kept as it is.
    if (cmbZoom->currentIndex() < 0)
        return;
    const QString text = cmbZoom->currentText();
    const qsizetype percent = text.indexOf(QLatin1Char('%'));
    bool isNumber = false;
    // "85%" is cut at the percent sign and gives 85; text without the sign is converted whole.
    // Text that is no number changes neither the surface nor the options.
    const double zoom = (percent < 0 ? text : text.left(percent)).trimmed().toDouble(&isNumber);
    if (!isNumber)
        return;
    vsPrinter->SetZoom(zoom);
    g_Options.Zoom = zoom;
}

void frmPreview::cmbZoom_Click()
{
    Traced(kModule, QStringLiteral("cmbZoom_Click"), [this](Tracer&) { ApplySelectedZoom(); });
}

// Runs for the user's choice as well as for selections made in code by Form_Load and Synchronise.
void frmPreview::cmbZoomMode_Click()
{
    Traced(kModule, QStringLiteral("cmbZoomMode_Click"), [this](Tracer&) {
        const int mode = cmbZoomMode->currentIndex();
        // -1 means that no entry is selected, so there is no mode to apply.
        if (mode < 0)
            return;
        cmbZoom->setEnabled(mode == 0);
        // The chosen percentage is set before the surface is switched to Percentage mode; the
        // other modes leave the stored percentage alone.
        if (mode == 0)
            ApplySelectedZoom();
        vsPrinter->SetZoomMode(mode);
        UpdateStatusPage();
        g_Options.ZoomMode = mode;
    });
}

// Brings the mode list in line with the surface and makes sure the mode handler runs in either
// case.
void frmPreview::Synchronise()
{
    Traced(kModule, QStringLiteral("Synchronise"), [this](Tracer&) {
        // The handler pumps events and sets the surface's mode, so a further zoom signal could
        // lead back here; the flag ends such a nested call at once.
        if (m_synchronising)
            return;
        m_synchronising = true;
        const auto done = AtScopeEnd([this] { m_synchronising = false; });
        // Setting the index a combo box already has emits no signal, so the handler is called
        // directly in that case.
        if (cmbZoomMode->currentIndex() == vsPrinter->ZoomMode())
            cmbZoomMode_Click();
        else
            cmbZoomMode->setCurrentIndex(vsPrinter->ZoomMode());
    });
}

void frmPreview::vsPrinter_BeforeUserZoom(qint32 NewZoom)
{
    Traced(kModule, QStringLiteral("vsPrinter_BeforeUserZoom"), [&](Tracer&) { vsPrinter_MouseZoom(NewZoom); });
}

void frmPreview::vsPrinter_AfterUserZoom()
{
    Traced(kModule, QStringLiteral("vsPrinter_AfterUserZoom"), [this](Tracer&) { vsPrinter_MouseZoom(0); });
}

// In a mode other than Percentage the surface's mode decides and NewZoom is not used; in
// Percentage the matching list entry is looked up.
void frmPreview::vsPrinter_MouseZoom(qint32 NewZoom)
{
    Traced(kModule, QStringLiteral("vsPrinter_MouseZoom"), [&](Tracer&) {
        if (cmbZoomMode->currentIndex() != 0)
            Synchronise();
        else
            basCommonRoutines::PositionItemInControl(*cmbZoom, QString::number(NewZoom) + QLatin1Char('%'));
    });
}

void frmPreview::vsPrinter_BeforeUserPage(qint32 NewPage)
{
    Traced(kModule, QStringLiteral("vsPrinter_BeforeUserPage"), [&](Tracer&) { vsPrinter_MousePage(NewPage); });
}

void frmPreview::vsPrinter_AfterUserPage()
{
    Traced(kModule, QStringLiteral("vsPrinter_AfterUserPage"), [this](Tracer&) { vsPrinter_MousePage(0); });
}

void frmPreview::vsPrinter_MousePage(qint32 NewPage)
{
    Traced(kModule, QStringLiteral("vsPrinter_MousePage"), [&](Tracer&) { UpdateStatusPage(NewPage); });
}

void frmPreview::cmdPage_Click(int Index)
{
    Traced(kModule, QStringLiteral("cmdPage_Click"), [&](Tracer&) {
        const qint32 count = vsPrinter->PageCount();
        qint32 page = vsPrinter->PreviewPage();
        switch (Index) {
        case 0: page = 1; break;
        // Previous and next stop at the ends: from page 1 previous stays at 1, and on page 5 of 5
        // next gives min(6, 5) = 5.
        case 1: page = qMax(page - 1, 1); break;
        case 2: page = qMin(page + 1, count); break;
        case 3: page = count; break;
        default: break;
        }
        vsPrinter->SetPreviewPage(page);
        UpdateStatusPage();
    });
}

void frmPreview::cmdPrint_Click()
{
    // Disabled before the work is handed over, so a second click cannot ask for another print;
    // PrintDocument's scope guard enables the button again, even when the dialog is cancelled.
    cmdPrint->setEnabled(false);
    drawingturns::Run(this, [this] { PrintDocument(); });
}

void frmPreview::PrintDocument()
{
    Traced(kModule, QStringLiteral("cmdPrint_Click"), [this](Tracer&) {
        cmdPrint->setEnabled(false);
        const auto enable = AtScopeEnd([this] { cmdPrint->setEnabled(true); });
        // The dialog offers this document's pages and sets up the job of this window's surface.
        platform::PrintJob job = basCommonRoutines::DefaultPrintJob(g_Options);
        if (!basCommonRoutines::GetPrintParameters(*vsPrinter, true, job, this))
            return;
        vsPrinter->EndDoc();
        vsPrinter->SetPageProgressText(QStringLiteral("Now Printing Page %d"));
        RunWindows progress;
        progress.PrintStarted();
        // The surface gets a pointer to a local object, which must be taken back before this scope
        // ends.
        vsPrinter->SetPrintJob(job, &progress);
        QWidget* view = findChild<QWidget*>(QStringLiteral("vsPrinterView"));
        view->setVisible(false);
        // Declared after progress and job, so it runs before they are destroyed: the surface lets
        // go of the reporter first, then the run is ended and the view shown again. Clearing the
        // abort request keeps a cancelled print from cancelling the next run.
        const auto done = AtScopeEnd([&] {
            vsPrinter->SetPrintJob(job, nullptr);
            progress.RunEnded();
            view->setVisible(true);
            g_bAbortRequested = false;
        });
        vsPrinter->PrintDoc(false, job.FromPage, job.ToPage);
        basCommonRoutines::ReportPrintedFile(*vsPrinter, job);
    });
}

void frmPreview::cmdClose_Click()
{
    Traced(kModule, QStringLiteral("cmdClose_Click"), [this](Tracer&) {
        // The caption decides what the button does: with "Cancel" it requests an abort and leaves
        // the window open, with other text it closes the window. Changing the caption therefore
        // changes the behaviour.
        if (cmdClose->text().compare(QStringLiteral("Cancel"), Qt::CaseInsensitive) == 0)
            g_bAbortRequested = true;
        else
            Unload();
    });
}

void frmPreview::vsPrinter_Error()
{
    Traced(kModule, QStringLiteral("vsPrinter_Error"), [this](Tracer& tracer) {
        // A print that failed says why, whatever its code. An export's failure raises no description: its
        // run tells it once the run has ended.
        const QString description = vsPrinter->ErrorDescription();
        switch (vsPrinter->ErrorCode()) {
        case platform::errAlreadyOpen:
            tracer.Stage(QStringLiteral("Print/preview already open"));
            break;
        case platform::errPrinterNotAvailable:
        case platform::errNoDiskAccess:
        case platform::errNoRendering:
        case platform::errNotSupported:
            break;
        // This case always shows a message, with the description added when there is one, and
        // returns so that the description is not shown twice.
        case platform::errPrinterNotResponding:
            platform::Ui().MsgBox(QStringLiteral("Printer is not responding")
                                      + (description.isEmpty() ? QString() : QStringLiteral("\n\n") + description),
                                  platform::vbCritical, App().Title(), this);
            return;
        // An abort is the user's own wish, so it sets the flag for the run and shows no message.
        case platform::errUserAbort:
            g_bAbortRequested = true;
            return;
        default:
            if (description.isEmpty())
                tracer.Stage(QStringLiteral("Unexpected Printer error"));
            break;
        }
        if (!description.isEmpty())
            platform::Ui().MsgBox(description, platform::vbCritical, App().Title(), this);
    });
}
