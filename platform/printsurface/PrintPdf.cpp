#include "platform/printsurface/PrintPdf.h"

#include "platform/printsurface/Document.h"
#include "platform/printsurface/PageRenderer.h"
#include "platform/printsurface/export/ExportFiles.h"

#include <QPainter>
#include <QPdfWriter>

namespace platform {

bool DrawPrintPdf(const PagesToPrint& pages, QIODevice& device, const QString& file)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Quillery"));
    writer.setTitle(pages.Source.Title);
    writer.setResolution(pages.Resolution);
    writer.setPageLayout(pages.Sheet);
    QPainter painter;
    if (!painter.begin(&writer))
        exports::CannotWrite(file, QStringLiteral("the PDF writer could not start"));
    const int scaled = pages.Source.ScaleOutput > 0 ? pages.Source.ScaleOutput : 100;
    const double scale = pages.Resolution / 1440.0 * scaled / 100.0;
    PageRenderer renderer(pages.Source, pages.Grey ? PageRenderer::Colours::Grey : PageRenderer::Colours::AsRecorded);
    for (int page = pages.First; page <= pages.Last; ++page) {
        if (!pages.GoOn(page - pages.First, page)) {
            painter.end();
            return false;
        }
        if (page > pages.First)
            writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        renderer.Render(painter, page);
        painter.restore();
    }
    painter.end();
    return true;
}

} // namespace platform
