#pragma once
// Pages drawn as a PDF by Qt's writer, all in one page loop: the pages of a print job, as the print system
// takes them and as a printed file keeps them (every page on the job's sheet, at the printer's
// resolution, scaled by the document's output scale, in grey when the printer is set to print in black),
// and a whole document as recorded, for the PDF export whose own writer cannot embed its faces.

#include <QPageLayout>
#include <QString>
#include <functional>

class QIODevice;

namespace platform {

class Document;

struct PagesToPrint {
    const Document& Source;
    int First = 1;                // from 1
    int Last = 1;
    QPageLayout Sheet;
    int Resolution = 1200;        // dots per inch
    bool Grey = false;
    // Told before each page is drawn (how many are drawn, the page's number); false withdraws the job.
    std::function<bool(int done, int page)> GoOn;
};

// Draws the pages into device, titled by the document's title. False when the job was withdrawn. Raises
// naming the file when the writer cannot start; what device failed to write is for device to tell.
bool DrawPrintPdf(const PagesToPrint& pages, QIODevice& device, const QString& file);

// Every page of the document on a sheet of its own size, in twips and its own colours, titled by the
// document's title. Raises as DrawPrintPdf does.
void DrawDocumentPdf(const Document& document, QIODevice& device, const QString& file);

} // namespace platform
