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
    const int format = surface.ExportFormat();
    if (!WrittenBySurface(format))
        return nullptr;
    // The code alone decides paging: ExportPaged may still be set from an earlier paged run.
    if (IsHtml(format))
        return std::make_unique<HtmlExporter>(target, IsPagedHtml(format));
    if (IsRtf(format))
        return std::make_unique<RtfExporter>(target);
    return std::make_unique<TextExporter>(target);
}

} // namespace platform::exports
