/*
 * Writes a document to a PDF file with the platform's own writer, and starts again with Qt's when
 * a font cannot be embedded. Each attempt draws into a side file that is committed only once
 * drawing has ended, so a failed attempt commits nothing.
 */
#include "platform/printsurface/PdfConverter.h"

#include "platform/printsurface/PrintPdf.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/SideFileDevice.h"
#include "platform/printsurface/pdf/PdfDocumentWriter.h"
#include "platform/printsurface/pdf/TrueTypeFace.h"

namespace platform {

using exports::SideFileDevice;

void PdfConverter::ConvertToPdf(const PrintSurface& surface, const QString& fileName)
{
    WritePdf(surface.GetDocument(), fileName);
}

void WritePdf(const Document& document, const QString& fileName)
{
    // Both checks come before the stale side files are removed, so a refused call removes nothing.
    if (fileName.trimmed().isEmpty())
        exports::CannotWrite(fileName, QStringLiteral("no file name was given"));
    if (document.Pages.empty())
        exports::CannotWrite(fileName, QStringLiteral("the document has no pages"));
    exports::RemoveStaleSideFiles(fileName, false);
    {
        // This scope destroys the first side file before the second is made for the same name.
        // Only UnembeddableFont leads to the second attempt; other exceptions reach the caller.
        SideFileDevice file(fileName);
        try {
            pdf::WriteDocument(document, file);
            file.Commit();
            return;
        } catch (const pdf::UnembeddableFont&) {
            // The side file goes; Qt's writer makes up faces and converts outlines ours does not embed.
        }
    }
    SideFileDevice file(fileName);
    DrawDocumentPdf(document, file, fileName);
    file.Commit();
}

} // namespace platform
