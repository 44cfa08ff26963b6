#include "platform/printsurface/PdfConverter.h"

#include "platform/printsurface/PageRenderer.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/SideFileDevice.h"
#include "platform/printsurface/pdf/PdfDocumentWriter.h"
#include "platform/printsurface/pdf/TrueTypeFace.h"
#include "platform/vb/VbError.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace platform {

using exports::SideFileDevice;

namespace {

QPageLayout LayoutOf(const Page& page)
{
    const QPageSize size(QSizeF(page.Width / 20.0, page.Height / 20.0), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
}

void WriteWithQt(const Document& document, QIODevice& file, const QString& fileName)
{
    QPdfWriter writer(&file);
    writer.setResolution(1440);
    writer.setCreator(QStringLiteral("Quillery"));
    writer.setTitle(document.Title);
    writer.setPageLayout(LayoutOf(document.Pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        exports::CannotWrite(fileName, QStringLiteral("the PDF writer could not start"));
    PageRenderer renderer(document);
    for (size_t i = 0; i < document.Pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(LayoutOf(document.Pages[i]));
            writer.newPage();
        }
        renderer.Render(painter, int(i) + 1);
    }
    painter.end();
}

} // namespace

void PdfConverter::ConvertToPdf(const PrintSurface& surface, const QString& fileName)
{
    WritePdf(surface.GetDocument(), fileName);
}

void WritePdf(const Document& document, const QString& fileName)
{
    if (fileName.trimmed().isEmpty())
        exports::CannotWrite(fileName, QStringLiteral("no file name was given"));
    if (document.Pages.empty())
        exports::CannotWrite(fileName, QStringLiteral("the document has no pages"));
    exports::RemoveStaleSideFiles(fileName, false);
    {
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
    WriteWithQt(document, file, fileName);
    file.Commit();
}

} // namespace platform
