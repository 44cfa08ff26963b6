/*
 * Turns a format code into the matching exporter, clearing leftovers of earlier exports first.
 */
#include "platform/printsurface/export/Exporters.h"

#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/ExportFormats.h"
#include "platform/printsurface/export/HtmlExporter.h"
#include "platform/printsurface/export/RtfExporter.h"
#include "platform/printsurface/export/TextExporter.h"

namespace platform::exports {

std::unique_ptr<DocumentExporter> CreateExporter(const ExportSettings& settings)
{
    if (!WrittenBySurface(settings.Format))
        return nullptr;
    // After the PDF test, so a PDF request removes nothing here; before construction, because
    // HtmlExporter's spool creates its side file at once.
    RemoveStaleSideFiles(settings.File, IsPagedHtml(settings.Format));
    if (IsHtml(settings.Format))
        return std::make_unique<HtmlExporter>(settings.File, IsPagedHtml(settings.Format), settings.Navigation);
    if (IsRtf(settings.Format))
        return std::make_unique<RtfExporter>(settings.File);
    // Unknown codes are no error: 5 or -1 ends here.
    return std::make_unique<TextExporter>(settings.File);
}

} // namespace platform::exports
