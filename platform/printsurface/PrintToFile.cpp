/*
 * Draws the PDF beside its target and commits only a finished drawing.
 */
#include "platform/printsurface/PrintToFile.h"

#include "platform/printsurface/PrintPdf.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/SideFileDevice.h"

namespace platform {

bool PrintToFile(const PagesToPrint& pages, const QString& file)
{
    // Runs before output exists, so it cannot sweep away this run's own side file.
    exports::RemoveStaleSideFiles(file, false);
    exports::SideFileDevice output(file);
    if (!DrawPrintPdf(pages, output, file))
        return false;
    output.Commit();
    return true;
}

} // namespace platform
