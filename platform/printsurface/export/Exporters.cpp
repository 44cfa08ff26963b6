#include "platform/printsurface/export/Exporters.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/export/ExportFormats.h"
#include "platform/printsurface/export/HtmlExporter.h"
#include "platform/printsurface/export/RtfExporter.h"
#include "platform/printsurface/export/TextExporter.h"

namespace platform::exports {

std::unique_ptr<DocumentExporter> CreateExporter(const PrintSurface& surface)
{
    const QString target = surface.ExportFile();
    switch (surface.ExportFormat()) {
    // The code alone decides paging: ExportPaged may still be set from an earlier paged run.
    case efHtml:
    case efHtmlPlain:
        return std::make_unique<HtmlExporter>(target, false);
    case efHtmlPaged:
    case efHtmlPagedPlain:
        return std::make_unique<HtmlExporter>(target, true);
    case efRtf:
        return std::make_unique<RtfExporter>(target);
    case efPdf:
        return nullptr;
    default:
        return std::make_unique<TextExporter>(target);
    }
}

} // namespace platform::exports
