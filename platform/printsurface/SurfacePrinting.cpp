// The printer side of the surface: devices, paper lists, the print dialog and printing through QPrinter.

#include "platform/printsurface/PageRenderer.h"
#include "platform/printsurface/PaperTable.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/VbError.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <algorithm>

namespace platform {

namespace {

QStringList SortedPrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Shows "Printing page n" while pages go out; its Cancel is the user's abort.
class PageProgress {
public:
    PageProgress(bool show, const QString& text, int pages) : m_text(text)
    {
        if (!show || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        m_dialog = std::make_unique<QProgressDialog>();
        m_dialog->setObjectName(QStringLiteral("PageProgress"));
        m_dialog->setWindowTitle(QCoreApplication::applicationName());
        m_dialog->setRange(0, pages);
        m_dialog->setMinimumDuration(0);
        m_dialog->setWindowModality(Qt::NonModal);
    }

    // False once the user cancelled.
    bool Step(int done, int page)
    {
        if (!m_dialog)
            return true;
        QString label = m_text;
        m_dialog->setLabelText(label.replace(QStringLiteral("%d"), QString::number(page)));
        m_dialog->setValue(done);
        QCoreApplication::processEvents();
        return !m_dialog->wasCanceled();
    }

private:
    QString m_text;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace

int PrintSurface::DeviceCount() const
{
    return int(QPrinterInfo::availablePrinterNames().size());
}

QString PrintSurface::Devices(int index) const
{
    const QStringList names = SortedPrinterNames();
    return index >= 0 && index < names.size() ? names[index] : QString();
}

QString PrintSurface::Device() const
{
    return m_device.isEmpty() ? QPrinterInfo::defaultPrinterName() : m_device;
}

void PrintSurface::SetDevice(const QString& name)
{
    if (name.isEmpty()) {
        m_device.clear();
        return;
    }
    const QStringList names = QPrinterInfo::availablePrinterNames();
    const auto found = std::find_if(names.begin(), names.end(), [&](const QString& candidate) {
        return candidate.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found == names.end())
        throw VbError(380, QStringLiteral("PrintSurface"), QStringLiteral("The printer '%1' is not installed").arg(name));
    m_device = *found;
}

bool PrintSurface::PaperSizes(int code) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(Device());
    if (code == kPaperCustom)
        return info.isNull() || info.supportsCustomPageSizes();
    const std::optional<QPageSize> paper = StandardPaper(code);
    if (!paper)
        return false;
    if (info.isNull())
        return true;
    const QList<QPageSize> offered = info.supportedPageSizes();
    return std::any_of(offered.begin(), offered.end(), [&](const QPageSize& size) {
        return size.id() == paper->id() || size.isEquivalentTo(*paper);
    });
}

// Qt tells no printer's paper sources on this platform: every printer takes automatic selection.
bool PrintSurface::PaperBins(int code) const
{
    return PaperSourceOf(code) == QPrinter::Auto;
}

void PrintSurface::SetDuplex(int duplex)
{
    if (duplex < dupSimplex || duplex > dupHorizontal)
        throw VbError(380, QStringLiteral("PrintSurface"), QStringLiteral("Invalid property value: duplex %1").arg(duplex));
    m_errorCode = errNone;
    const QPrinterInfo info = QPrinterInfo::printerInfo(Device());
    if (duplex != dupSimplex && !info.isNull() && !info.supportedDuplexModes().contains(DuplexModeOf(duplex))) {
        RaiseError(errNotSupported);
        return;
    }
    m_duplex = duplex;
}

void PrintSurface::ConfigurePrinter(QPrinter& printer) const
{
    const QString device = Device();
    if (!device.isEmpty())
        printer.setPrinterName(device);
    const std::optional<QPageSize> paper = StandardPaper(m_paperSize);
    printer.setPageSize(paper ? *paper
                              : QPageSize(QSizeF(m_paperWidth / 20.0, m_paperHeight / 20.0), QPageSize::Point,
                                          QString(), QPageSize::ExactMatch));
    printer.setPageOrientation(m_orientation == orLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDuplex(DuplexModeOf(m_duplex));
    printer.setCopyCount(m_copies);
    printer.setDocName(m_document.Name);
    if (const auto source = PaperSourceOf(m_paperBin))
        printer.setPaperSource(*source);
    if (m_printQuality > 0)
        printer.setResolution(m_printQuality);
    printer.setColorMode(m_colorMode == cmMonochrome ? QPrinter::GrayScale : QPrinter::Color);
}

qint32 PrintSurface::PrintDialog(int action)
{
    switch (action) {
    case pdFromPage:
        return m_dialogFromPage > 0 ? m_dialogFromPage : 1;
    case pdToPage:
        return m_dialogToPage > 0 ? m_dialogToPage : PageCount();
    case pdPrint:
    case pdPrintSetup: {
        QPrinter printer(QPrinter::HighResolution);
        ConfigurePrinter(printer);
        if (PageCount() > 0)
            printer.setFromTo(1, PageCount());
        if (!Ui().PrintDialog(printer))
            return 0;
        if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
            m_device = printer.printerName();
        m_copies = std::max(1, printer.copyCount());
        const bool range = printer.printRange() == QPrinter::PageRange;
        m_dialogFromPage = range ? printer.fromPage() : 0;
        m_dialogToPage = range ? printer.toPage() : 0;
        if (const int duplex = DuplexCodeOf(printer.duplex()))
            m_duplex = duplex;
        return 1;
    }
    default:
        throw VbError(vbErrInvalidProcedureCall, QStringLiteral("PrintSurface"),
                      QStringLiteral("Invalid print dialog action %1").arg(action));
    }
}

bool PrintSurface::PrintDoc(bool showDialog, int firstPage, int lastPage)
{
    m_errorCode = errNone;
    if (m_documentState == docPrinting) {
        RaiseError(errAlreadyOpen);
        return false;
    }
    if (PageCount() == 0)
        return false;
    if (Device().isEmpty()) {
        RaiseError(errPrinterNotAvailable);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    ConfigurePrinter(printer);
    if (showDialog) {
        printer.setFromTo(1, PageCount());
        if (!Ui().PrintDialog(printer))
            return false;
        if (printer.printRange() == QPrinter::PageRange) {
            firstPage = printer.fromPage();
            lastPage = printer.toPage();
        }
    }
    firstPage = std::clamp(firstPage > 0 ? firstPage : 1, 1, PageCount());
    lastPage = std::clamp(lastPage > 0 ? lastPage : PageCount(), firstPage, PageCount());

    const int stateBefore = m_documentState;
    m_documentState = docPrinting;
    const bool printed = PrintPages(printer, firstPage, lastPage);
    m_documentState = stateBefore;
    return printed;
}

bool PrintSurface::PrintPages(QPrinter& printer, int firstPage, int lastPage)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        RaiseError(errPrinterNotResponding);
        return false;
    }
    const double scale = (m_document.ScaleOutput > 0 ? m_document.ScaleOutput : 100) / 100.0;
    PageRenderer renderer(m_document);
    PageProgress progress(m_showPageProgress, m_pageProgressText, lastPage - firstPage + 1);
    for (int page = firstPage; page <= lastPage; ++page) {
        if (!progress.Step(page - firstPage, page)) {
            printer.abort();
            painter.end();
            RaiseError(errUserAbort);
            return false;
        }
        if (page > firstPage)
            printer.newPage();
        painter.save();
        painter.scale(printer.resolution() / 1440.0 * scale, printer.resolution() / 1440.0 * scale);
        renderer.Render(painter, page);
        painter.restore();
    }
    painter.end();
    return true;
}

} // namespace platform
