// The printer side of the surface: devices, paper lists, the print dialog, and printing into a file or to a
// queue, with the failures told as the surface's errors.

#include "platform/printsurface/PaperTable.h"
#include "platform/printsurface/PrintPdf.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/PrintToFile.h"
#include "platform/printsurface/PrintToQueue.h"
#include "platform/printsurface/SchedulerConnection.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/VbError.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <algorithm>

namespace platform {

namespace {

// Where the print dialog leaves the further printer options it chose (the print support's own key).
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Printed pages are drawn at the resolution the print support gives a printer of high resolution.
constexpr int kPrintResolution = 1200;

// Without a progress object each call answers true, so nothing here cuts the wait short. The
// lambda holds the bare pointer: the progress must live as long as the wait does.
SchedulerConnection::Waiting WaitingOf(PrintProgress* progress)
{
    return [progress] { return !progress || progress->WaitingForPrinter(); };
}

// Follows "Printer is not responding", the error's own text.
QString PrinterFailure(const QString& printer, const QString& reason)
{
    // The two-argument arg fills both places at once, so a "%2" inside a printer's name stays text
    // and is not filled with the reason.
    return QStringLiteral("Printer: %1\nReason: %2").arg(printer.isEmpty() ? QStringLiteral("the default printer") : printer, reason);
}

QString SpoolFailure(const QString& printer, const QString& reason)
{
    return QStringLiteral("The pages could not be sent to the printer '%1'.\n\n%2").arg(printer, reason);
}

// The names are asked for afresh at each call, so an index into this order holds only until a
// printer is added or removed.
QStringList SortedPrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.sort(Qt::CaseInsensitive);
    return names;
}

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
    // The default is looked up at each call and not stored, so a changed system default is
    // followed while m_device is empty.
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
    // The throw comes before m_device is touched, so an unknown name leaves the former printer
    // chosen.
    if (found == names.end())
        throw VbError(380, QStringLiteral("PrintSurface"), QStringLiteral("The printer '%1' is not installed").arg(name));
    // The installed spelling is kept, not the caller's: "LASER" finds and stores "Laser".
    m_device = *found;
}

bool PrintSurface::PaperSizes(int code) const
{
    // The info is null when Device() is empty or names no installed printer. The tests below then
    // answer from the paper table alone, and custom paper counts as offered.
    const QPrinterInfo info = QPrinterInfo::printerInfo(Device());
    if (code == kPaperCustom)
        return info.isNull() || info.supportsCustomPageSizes();
    const std::optional<QPageSize> paper = StandardPaper(code);
    if (!paper)
        return false;
    if (info.isNull())
        return true;
    const QList<QPageSize> offered = info.supportedPageSizes();
    // A printer may list a paper under another id, so one of equal measurements counts as the
    // same.
    return std::any_of(offered.begin(), offered.end(), [&](const QPageSize& size) {
        return size.id() == paper->id() || size.isEquivalentTo(*paper);
    });
}

// Qt tells no printer's paper sources on this platform: every printer takes automatic selection.
bool PrintSurface::PaperBins(int code) const
{
    // A code with no paper source gives an empty optional, which is unequal to Auto and so answers
    // false.
    return PaperSourceOf(code) == QPrinter::Auto;
}

void PrintSurface::SetDuplex(int duplex)
{
    if (duplex < dupSimplex || duplex > dupHorizontal)
        InvalidValue(QStringLiteral("duplex %1").arg(duplex));
    m_errorCode = errNone;
    const QPrinterInfo info = QPrinterInfo::printerInfo(Device());
    // Simplex passes without asking the printer, and with no printer known each mode in range is
    // accepted. A refused mode leaves m_duplex as it was.
    if (duplex != dupSimplex && !info.isNull() && !info.supportedDuplexModes().contains(DuplexModeOf(duplex))) {
        RaiseError(errNotSupported);
        return;
    }
    m_duplex = duplex;
}

void PrintSurface::ConfigurePrinter(QPrinter& printer, const PrintJob& job) const
{
    // An output file wins over a printer. With neither a file nor a device name, the QPrinter
    // stays on the printer it was made with.
    if (!job.OutputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(job.OutputFile);
    } else if (const QString device = job.Printer.isEmpty() ? Device() : job.Printer; !device.isEmpty()) {
        printer.setPrinterName(device);
    }
    // The page follows the choice of printer or file, because Qt fits page settings to the output
    // in use.
    ConfigurePage(printer);
    printer.setDuplex(DuplexModeOf(JobDuplex(job)));
    printer.setCopyCount(std::max(1, job.Copies));
    printer.setCollateCopies(job.Collate);
    // A bin code without a paper source leaves the QPrinter's own setting alone.
    if (const auto source = PaperSourceOf(m_paperBin))
        printer.setPaperSource(*source);
}

void PrintSurface::ConfigurePage(QPrinter& printer) const
{
    const QPageLayout sheet = PaperLayout();
    printer.setPageSize(sheet.pageSize());
    printer.setPageOrientation(sheet.orientation());
    // Full page puts the origin at the corner of the sheet instead of inside the printer's
    // margins.
    printer.setFullPage(true);
    printer.setDocName(m_document.Name);
    // Only a positive quality is a resolution in dots per inch, such as 600; zero or a negative
    // code keeps the one the QPrinter was made with.
    if (m_printQuality > 0)
        printer.setResolution(m_printQuality);
    printer.setColorMode(m_colorMode == cmMonochrome ? QPrinter::GrayScale : QPrinter::Color);
}

// Zero in the job means it makes no choice of its own, and the surface's setting applies.
int PrintSurface::JobDuplex(const PrintJob& job) const { return job.Duplex != 0 ? job.Duplex : m_duplex; }

// A QPrinter carries the job's choices into the dialog and the user's back out. The job is written
// only after the dialog is accepted, so cancelling leaves it unchanged.
bool PrintSurface::PrintDialog(PrintJob& job, bool thisDocument, QWidget* parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    ConfigurePrinter(printer, job);
    // The range is offered from the document to print; one still to be built has no last page yet.
    const int lastPage = thisDocument && m_documentState == docEnded ? PageCount() : 0;
    // An open end runs to the last page: from 3 with 10 pages gives 3 to 10. With lastPage 0 it
    // gives 3 to 3, so the range is not reversed.
    if (job.FromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(job.FromPage, job.ToPage > 0 ? job.ToPage : std::max(job.FromPage, lastPage));
    }
    if (!Ui().PrintDialog(printer, lastPage, parent))
        return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        job.OutputFile = printer.outputFileName();
    } else {
        // PrintPages picks file or queue by OutputFile alone, so a name left from an earlier
        // choice would send the job to that file.
        job.OutputFile.clear();
        if (!printer.printerName().isEmpty())
            job.Printer = printer.printerName();
        job.CupsOptions = printer.printEngine()->property(kCupsOptions).toStringList();
    }
    job.Copies = std::max(1, printer.copyCount());
    job.Collate = printer.collateCopies();
    // Without a page range both ends become 0, which PrintDoc takes as the whole document.
    const bool range = printer.printRange() == QPrinter::PageRange;
    job.FromPage = range ? printer.fromPage() : 0;
    job.ToPage = range ? printer.toPage() : 0;
    // A result of 0 leaves the job's own duplex standing.
    if (const int duplex = DuplexCodeOf(printer.duplex()))
        job.Duplex = duplex;
    return true;
}

void PrintSurface::SetPrintJob(const PrintJob& job, PrintProgress* progress)
{
    m_printJob = job;
    // The pointer is kept without ownership and used by later prints, so it must stay valid until
    // another is set.
    m_printProgress = progress;
}

bool PrintSurface::PrintDoc(bool showDialog, int firstPage, int lastPage)
{
    m_errorCode = errNone;
    // Progress is called while the state is docPrinting, so a PrintDoc started from within such a
    // call is refused here.
    if (m_documentState == docPrinting) {
        RaiseError(errAlreadyOpen);
        return false;
    }
    // An empty document returns false with no error set. The clamps below also rely on this, since
    // their upper bound must be at least 1.
    if (PageCount() == 0)
        return false;
    // The dialog changes this copy, so its choices hold for this print and m_printJob keeps its
    // own.
    PrintJob job = m_printJob;
    if (showDialog && !PrintDialog(job, true))
        return false;
    // The caller's pages count only when no dialog was shown and at least one of them is positive;
    // otherwise the job's range replaces both.
    if (showDialog || (firstPage <= 0 && lastPage <= 0)) {
        firstPage = job.FromPage;
        lastPage = job.ToPage;
    }
    const QString printer = job.Printer.isEmpty() ? Device() : job.Printer;
    if (job.OutputFile.isEmpty() && printer.isEmpty()) {
        RaiseError(errPrinterNotAvailable, QStringLiteral("No printer was chosen, and there is no default printer."));
        return false;
    }
    // With 10 pages, 0 to 5 becomes 1 to 5, 8 to 3 becomes 8 to 8, and 12 to 0 becomes 10 to 10.
    // The first page is settled before it serves as the lower bound of the last.
    firstPage = std::clamp(firstPage > 0 ? firstPage : 1, 1, PageCount());
    lastPage = std::clamp(lastPage > 0 ? lastPage : PageCount(), firstPage, PageCount());

    const int stateBefore = m_documentState;
    // Set only after the dialog, which offers a last page only while the state is docEnded.
    m_documentState = docPrinting;
    const bool printed = PrintPages(job, printer, firstPage, lastPage);
    m_documentState = stateBefore;
    return printed;
}

QPageLayout PrintSurface::PaperLayout() const
{
    // A size code missing from the table takes the surface's own width and height, 20 twips to the
    // point: 12240 by 15840 twips is 612 by 792 points. ExactMatch keeps Qt from swapping it for a
    // standard paper of nearly that size.
    const std::optional<QPageSize> paper = StandardPaper(m_paperSize);
    return QPageLayout(paper ? *paper
                             : QPageSize(QSizeF(m_paperWidth / 20.0, m_paperHeight / 20.0), QPageSize::Point,
                                         QString(), QPageSize::ExactMatch),
                       m_orientation == orLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

bool PrintSurface::PrinterAnswers(const QString& printer, PrintProgress* progress)
{
    m_errorCode = errNone;
    try {
        if (SchedulerAnswers(WaitingOf(progress)))
            return true;
        // Reached when the scheduler gave no answer but no failure either: the wait was broken off
        // through the progress.
        RaiseError(errUserAbort);
    } catch (const SchedulerFailure& failure) {
        // One that cannot be reached holds nothing up; the job's hand-over tells why it cannot print.
        if (!failure.Silent)
            return true;
        RaiseError(errPrinterNotResponding, PrinterFailure(printer, failure.Reason));
    }
    return false;
}

bool PrintSurface::PrintPages(const PrintJob& job, const QString& printerName, int firstPage, int lastPage)
{
    // Both ends count: pages 3 to 7 make 5.
    const int total = lastPage - firstPage + 1;
    const PagesToPrint pages{m_document, firstPage, lastPage, PaperLayout(),
                             m_printQuality > 0 ? m_printQuality : kPrintResolution, m_colorMode == cmMonochrome,
                             [&](int done, int page) {
                                 // Without a progress object printing goes on to the last page.
                                 return !m_printProgress || m_printProgress->SendingPage(done, total, page);
                             }};
    const bool toFile = !job.OutputFile.isEmpty();
    try {
        const bool printed = toFile ? PrintToFile(pages, job.OutputFile)
                                    : PrintToQueue(pages, {printerName, m_document.Name, job, JobDuplex(job)},
                                                   WaitingOf(m_printProgress));
        // A false result is a print that was stopped, not one that failed; failures arrive as the
        // exceptions below.
        if (!printed)
            RaiseError(errUserAbort);
        return printed;
    } catch (const SchedulerFailure& failure) {
        RaiseError(errPrinterNotResponding, PrinterFailure(printerName, failure.Reason));
    } catch (const VbError& error) {
        // A file's error text is passed on as it stands, while a queue's is wrapped to name the
        // printer. Both carry the same error code.
        RaiseError(errCannotOpenFile, toFile ? error.Description : SpoolFailure(printerName, error.Description));
    }
    return false;
}

} // namespace platform
