/*
 * Keeps the surface's printer settings and takes a print job from the dialog to a file or a print
 * queue. Dialog loads a QPrinter through Configure, shows it and copies the user's choices back
 * into the job. Print works from the job and the kept settings, and reports to the progress last
 * given to SetJob, which must still exist then. Answers and Print hand scheduler failures back as
 * a SurfaceError, an empty optional meaning that nothing stands in the way, while setters throw on
 * a value they cannot take.
 */
#include "platform/printsurface/SurfacePrinter.h"

#include "platform/printsurface/Document.h"
#include "platform/printsurface/PageLayout.h"
#include "platform/printsurface/PaperTable.h"
#include "platform/printsurface/PrintPdf.h"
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

// Without a progress the wait goes on until the patience ends it. The function holds the bare
// pointer, so the progress must outlive every connection that uses it.
SchedulerConnection::Waiting WaitingOf(PrintProgress* progress)
{
    return [progress] { return !progress || progress->WaitingForPrinter(); };
}

// Follows "Printer is not responding", the error's own text.
QString PrinterFailure(const QString& printer, const QString& reason)
{
    return QStringLiteral("Printer: %1\nReason: %2").arg(printer.isEmpty() ? QStringLiteral("the default printer") : printer, reason);
}

QString SpoolFailure(const QString& printer, const QString& reason)
{
    return QStringLiteral("The pages could not be sent to the printer '%1'.\n\n%2").arg(printer, reason);
}

QStringList SortedPrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

int SurfacePrinter::DeviceCount() const
{
    return int(QPrinterInfo::availablePrinterNames().size());
}

// The index counts from 0 in the names sorted without regard to case. The list is read anew on
// each call, so an index means the same printer only while the installed printers stay the same.
QString SurfacePrinter::Devices(int index) const
{
    const QStringList names = SortedPrinterNames();
    return index >= 0 && index < names.size() ? names[index] : QString();
}

QString SurfacePrinter::Device() const
{
    // An empty m_device stands for the system's default printer, looked up each time so that a
    // change of default is followed.
    return m_device.isEmpty() ? QPrinterInfo::defaultPrinterName() : m_device;
}

void SurfacePrinter::SetDevice(const QString& name)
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
    // Kept in the system's spelling: "laser" selects an installed "Laser".
    m_device = *found;
}

bool SurfacePrinter::PaperSizes(int code) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(Device());
    if (code == kPaperCustom)
        return info.isNull() || info.supportsCustomPageSizes();
    const std::optional<QPageSize> paper = StandardPaper(code);
    if (!paper)
        return false;
    // With no printer to ask, every paper in the standard table is accepted.
    if (info.isNull())
        return true;
    const QList<QPageSize> offered = info.supportedPageSizes();
    return std::any_of(offered.begin(), offered.end(), [&](const QPageSize& size) {
        // A printer may offer the same dimensions under another id, so equal sizes count as well.
        return size.id() == paper->id() || size.isEquivalentTo(*paper);
    });
}

// Qt tells no printer's paper sources on this platform: every printer takes automatic selection.
bool SurfacePrinter::PaperBins(int code) const
{
    // A code without a paper source gives an empty optional, which never equals Auto, so the
    // result is false.
    return PaperSourceOf(code) == QPrinter::Auto;
}

bool SurfacePrinter::SetDuplex(int duplex)
{
    if (duplex < dupSimplex || duplex > dupHorizontal)
        InvalidValue(QStringLiteral("duplex %1").arg(duplex));
    const QPrinterInfo info = QPrinterInfo::printerInfo(Device());
    // Simplex needs no support from the printer, and a printer that is not known is not held to
    // its modes. A refused mode leaves the earlier setting in force.
    if (duplex != dupSimplex && !info.isNull() && !info.supportedDuplexModes().contains(DuplexModeOf(duplex)))
        return false;
    m_duplex = duplex;
    return true;
}

void SurfacePrinter::SetJob(const PrintJob& job, PrintProgress* progress)
{
    m_job = job;
    m_progress = progress;
}

void SurfacePrinter::Configure(QPrinter& printer, const PrintJob& job, const PageLayout& layout,
                               const QString& documentName) const
{
    // An output file goes before any printer, and the job's own printer before the surface's
    // device. With none of them the QPrinter keeps the printer it started with.
    if (!job.OutputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(job.OutputFile);
    } else if (const QString device = job.Printer.isEmpty() ? Device() : job.Printer; !device.isEmpty()) {
        printer.setPrinterName(device);
    }
    const QPageLayout sheet = layout.Sheet();
    printer.setPageSize(sheet.pageSize());
    printer.setPageOrientation(sheet.orientation());
    // Puts the origin at the paper's corner instead of inside the printer's margins.
    printer.setFullPage(true);
    printer.setDocName(documentName);
    if (m_printQuality > 0)
        printer.setResolution(m_printQuality);
    printer.setColorMode(m_colorMode == cmMonochrome ? QPrinter::GrayScale : QPrinter::Color);
    printer.setDuplex(DuplexModeOf(JobDuplex(job)));
    printer.setCopyCount(std::max(1, job.Copies));
    printer.setCollateCopies(job.Collate);
    // A bin code without a paper source leaves the printer's own choice alone.
    if (const auto source = PaperSourceOf(m_paperBin))
        printer.setPaperSource(*source);
}

bool SurfacePrinter::Dialog(PrintJob& job, const PageLayout& layout, const QString& documentName, int lastPage,
                            QWidget* parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    Configure(printer, job, layout, documentName);
    if (job.FromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        // From page 3 with no end given, a document of 10 pages offers 3 to 10. From page 12 it
        // offers 12 to 12, as max keeps the range from running backwards.
        printer.setFromTo(job.FromPage, job.ToPage > 0 ? job.ToPage : std::max(job.FromPage, lastPage));
    }
    // The job is written only below this point, so a cancelled dialog leaves it as it was.
    if (!Ui().PrintDialog(printer, lastPage, parent))
        return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        job.OutputFile = printer.outputFileName();
    } else {
        // Print goes by OutputFile alone, so a file left from an earlier choice would keep the job
        // from the printer just chosen.
        job.OutputFile.clear();
        if (!printer.printerName().isEmpty())
            job.Printer = printer.printerName();
        job.CupsOptions = printer.printEngine()->property(kCupsOptions).toStringList();
    }
    job.Copies = std::max(1, printer.copyCount());
    job.Collate = printer.collateCopies();
    const bool range = printer.printRange() == QPrinter::PageRange;
    // Zero in both fields means that no range was chosen; Dialog tests FromPage for it when it is
    // next shown.
    job.FromPage = range ? printer.fromPage() : 0;
    job.ToPage = range ? printer.toPage() : 0;
    // A duplex mode that has no code gives 0 and leaves the job's own value.
    if (const int duplex = DuplexCodeOf(printer.duplex()))
        job.Duplex = duplex;
    return true;
}

std::optional<SurfaceError> SurfacePrinter::Answers(const QString& printer, PrintProgress* progress) const
{
    try {
        if (SchedulerAnswers(WaitingOf(progress)))
            return std::nullopt;
        // Silence and failed connections throw, so false can only mean that the one waiting
        // withdrew.
        return SurfaceError{errUserAbort, {}};
    } catch (const SchedulerFailure& failure) {
        // One that cannot be reached holds nothing up; the job's hand-over tells why it cannot print.
        if (!failure.Silent)
            return std::nullopt;
        return SurfaceError{errPrinterNotResponding, PrinterFailure(printer, failure.Reason)};
    }
}

std::optional<SurfaceError> SurfacePrinter::Print(const Document& document, const PageLayout& layout,
                                                  const PrintJob& job, const QString& printer, int firstPage,
                                                  int lastPage) const
{
    // Both ends count: pages 3 to 5 make 3.
    const int total = lastPage - firstPage + 1;
    // The callback captures this call's locals by reference, so pages must not be used after Print
    // returns. A print quality above 0 replaces the resolution of 1200.
    const PagesToPrint pages{document, firstPage, lastPage, layout.Sheet(),
                             m_printQuality > 0 ? m_printQuality : kPrintResolution, m_colorMode == cmMonochrome,
                             [&](int done, int page) {
                                 return !m_progress || m_progress->SendingPage(done, total, page);
                             }};
    const bool toFile = !job.OutputFile.isEmpty();
    try {
        const bool printed = toFile ? PrintToFile(pages, job.OutputFile)
                                    : PrintToQueue(pages, {printer, document.Name, job, JobDuplex(job)},
                                                   WaitingOf(m_progress));
        // False from either route is told as the user's abort; failures arrive as exceptions.
        if (!printed)
            return SurfaceError{errUserAbort, {}};
        return std::nullopt;
    } catch (const SchedulerFailure& failure) {
        // Unlike in Answers, a scheduler that cannot be reached is reported here too, because now
        // the pages have nowhere to go.
        return SurfaceError{errPrinterNotResponding, PrinterFailure(printer, failure.Reason)};
    } catch (const VbError& error) {
        // Both routes share this code, so the description tells them apart: a file's error stands
        // as it is, a queue's is put after a sentence naming the printer.
        return SurfaceError{errCannotOpenFile, toFile ? error.Description : SpoolFailure(printer, error.Description)};
    }
}

} // namespace platform
