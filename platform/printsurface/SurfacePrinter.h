#pragma once
// The printer side of the surface: the printer it prints on and how (device, paper bin, duplex, quality,
// colour mode), the print job set last with its progress and the text that tells it, the printers and
// papers there are, the print dialog, and a document's pages printed into a file or sent to a queue.
// Failures come back as the surface errors to raise.

#include "platform/printsurface/PrintJob.h"
#include "platform/printsurface/PrinterCodes.h"
#include "platform/printsurface/SurfaceErrors.h"

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace platform {

class Document;
class PageLayout;

class SurfacePrinter {
public:
    QString Device() const;               // the printer in use; the default printer when none was chosen
    void SetDevice(const QString& name);  // "" chooses the default printer; an unknown name raises VbError
    int PaperBin() const { return m_paperBin; }
    void SetPaperBin(int code) { m_paperBin = code; }
    int Duplex() const { return m_duplex; }
    // False, leaving it as it was, for a mode the printer lacks; a code that is none raises VbError.
    bool SetDuplex(int duplex);
    int PrintQuality() const { return m_printQuality; }
    void SetPrintQuality(int quality) { m_printQuality = quality; }
    int ColorMode() const { return m_colorMode; }
    void SetColorMode(int mode) { m_colorMode = mode == cmMonochrome ? cmMonochrome : cmColor; }

    const PrintJob& Job() const { return m_job; }
    void SetJob(const PrintJob& job, PrintProgress* progress);
    QString PageProgressText() const { return m_pageProgressText; }
    void SetPageProgressText(const QString& text) { m_pageProgressText = text; }

    int DeviceCount() const;
    QString Devices(int index) const;     // sorted names; "" outside the range
    bool PaperSizes(int code) const;      // the printer offers it; without a printer: the paper table
    bool PaperBins(int code) const;

    // The job's printer or file, copies and duplex, and the sheet, quality and colour of the layout.
    void Configure(QPrinter& printer, const PrintJob& job, const PageLayout& layout, const QString& documentName) const;
    // The dialog with the job's choices, offering pages up to lastPage (0: a document still to be built).
    bool Dialog(PrintJob& job, const PageLayout& layout, const QString& documentName, int lastPage,
                QWidget* parent) const;
    // Whether the print system answers, waiting as the hand-over of a job waits; nothing when it does, or
    // cannot be reached (the hand-over tells that).
    std::optional<SurfaceError> Answers(const QString& printer, PrintProgress* progress) const;
    // Pages first..last of document, on the layout's sheet, to the job's file or to printer's queue; the
    // progress set with the job is told of each page. Nothing when printed.
    std::optional<SurfaceError> Print(const Document& document, const PageLayout& layout, const PrintJob& job,
                                      const QString& printer, int firstPage, int lastPage) const;

private:
    int JobDuplex(const PrintJob& job) const { return job.Duplex != 0 ? job.Duplex : m_duplex; }

    QString m_device;
    int m_paperBin = 7;
    int m_duplex = dupSimplex;
    int m_printQuality = -4;
    int m_colorMode = cmColor;
    PrintJob m_job;
    PrintProgress* m_progress = nullptr;
    QString m_pageProgressText = QStringLiteral("Printing Page %d");
};

} // namespace platform
