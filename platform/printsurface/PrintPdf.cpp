/*
 * Draws a range of document pages through QPdfWriter, with one loop serving two callers.
 * DrawPrintPdf puts every page on the job's sheet and scales it to the printer's resolution;
 * DrawDocumentPdf gives each page a sheet of its own size and draws in twips. Both describe their
 * wishes in a PdfPages record, and Draw alone deals with the writer.
 */
#include "platform/printsurface/PrintPdf.h"

#include "platform/printsurface/Document.h"
#include "platform/printsurface/PageRenderer.h"
#include "platform/printsurface/export/ExportFiles.h"

#include <QPainter>
#include <QPdfWriter>
#include <optional>

namespace platform {

namespace {

// How the pages of a document go onto the sheets of the writer.
struct PdfPages {
    const Document& Source;
    int First = 1;
    int Last = 1;
    int Resolution = 1440;                            // dots per inch
    std::function<QPageLayout(int page)> SheetOf;
    std::optional<double> Scale;                      // device dots a twip; none: drawn in twips, untransformed
    PageRenderer::Colours Colours = PageRenderer::Colours::AsRecorded;
    std::function<bool(int done, int page)> GoOn;     // none: every page is drawn
};

bool Draw(const PdfPages& pages, QIODevice& device, const QString& file)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Quillery"));
    writer.setTitle(pages.Source.Title);
    // Resolution and first sheet must be set before the painter begins, because beginning opens
    // the first page.
    writer.setResolution(pages.Resolution);
    writer.setPageLayout(pages.SheetOf(pages.First));
    QPainter painter;
    if (!painter.begin(&writer))
        exports::CannotWrite(file, QStringLiteral("the PDF writer could not start"));
    PageRenderer renderer(pages.Source, pages.Colours);
    for (int page = pages.First; page <= pages.Last; ++page) {
        // Asked before the page is started, so a withdrawn job gets no further page. The first
        // argument counts finished pages: for a range from 3, page 5 passes 2.
        if (pages.GoOn && !pages.GoOn(page - pages.First, page)) {
            painter.end();
            return false;
        }
        if (page > pages.First) {
            // A new layout holds from the next page on, so it has to precede newPage. The first
            // page is already open.
            writer.setPageLayout(pages.SheetOf(page));
            writer.newPage();
        }
        // At 1440 dots per inch a device dot is a twip, so no transformation is needed.
        if (!pages.Scale) {
            renderer.Render(painter, page);
            continue;
        }
        painter.save();
        painter.scale(*pages.Scale, *pages.Scale);
        renderer.Render(painter, page);
        painter.restore();
    }
    painter.end();
    return true;
}

} // namespace

bool DrawPrintPdf(const PagesToPrint& pages, QIODevice& device, const QString& file)
{
    // An output scale of 0 means unscaled. At 1200 dots per inch and 50 percent a twip is 0.4167
    // dots, so 12240 twips become 5100 dots.
    const int scaled = pages.Source.ScaleOutput > 0 ? pages.Source.ScaleOutput : 100;
    return Draw({pages.Source, pages.First, pages.Last, pages.Resolution,
                 [&](int) { return pages.Sheet; }, pages.Resolution / 1440.0 * scaled / 100.0,
                 pages.Grey ? PageRenderer::Colours::Grey : PageRenderer::Colours::AsRecorded, pages.GoOn},
                device, file);
}

void DrawDocumentPdf(const Document& document, QIODevice& device, const QString& file)
{
    const auto sheetOf = [&](int page) {
        const Page& record = document.Pages[size_t(page - 1)];
        // ExactMatch keeps Qt from replacing a size close to a standard one with that standard
        // size.
        const QPageSize size(QSizeF(record.Width / 20.0, record.Height / 20.0), QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        return QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    };
    // Without a GoOn function the job cannot be withdrawn, so the result is of no interest.
    Draw({document, 1, int(document.Pages.size()), 1440, sheetOf, std::nullopt, PageRenderer::Colours::AsRecorded, {}},
         device, file);
}

} // namespace platform
