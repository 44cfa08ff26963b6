#pragma once
// A document exported the way an output run exports it: by the surface's own writers while it is built, or
// for PDF by the converter from the finished document.

#include "platform/printsurface/PdfConverter.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/export/ExportFormats.h"
#include "platform/vb/VbError.h"

#include <QString>

namespace testing_support {

// Starts a document on surface, lets build draw it, ends it and exports it to target in format. Returns why
// the export failed, or an empty text.
template <typename Build>
QString ExportDocument(platform::PrintSurface& surface, int format, const QString& target, Build build)
{
    const bool bySurface = platform::exports::WrittenBySurface(format);
    if (bySurface) {
        surface.SetExportFormat(format);
        surface.SetExportFile(target);
    }
    surface.StartDoc();
    build();
    surface.EndDoc();
    if (bySurface)
        return surface.ExportFailure();
    try {
        platform::WritePdf(surface.GetDocument(), target);
    } catch (const platform::VbError& error) {
        return error.Description;
    }
    return {};
}

} // namespace testing_support
