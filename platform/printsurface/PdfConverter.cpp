#include "platform/printsurface/PdfConverter.h"

#include "platform/printsurface/PageRenderer.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/pdf/PdfDocumentWriter.h"
#include "platform/printsurface/pdf/TrueTypeFace.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace platform {

namespace {

constexpr qint32 kPathFileAccessError = 75;

[[noreturn]] void CannotWrite(const QString& fileName, const QString& cause, qint32 number = kPathFileAccessError)
{
    throw VbError(number, QStringLiteral("PdfConverter"),
                  QStringLiteral("Cannot write the PDF file '%1': %2").arg(fileName, cause));
}

QPageLayout LayoutOf(const Page& page)
{
    const QPageSize size(QSizeF(page.Width / 20.0, page.Height / 20.0), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
}

void WriteWithQt(const Document& document, QSaveFile& file, const QString& fileName)
{
    QPdfWriter writer(&file);
    writer.setResolution(1440);
    writer.setCreator(QStringLiteral("Quillery"));
    writer.setTitle(document.Name);
    writer.setPageLayout(LayoutOf(document.Pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        CannotWrite(fileName, QStringLiteral("the PDF writer could not start"));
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
        CannotWrite(fileName, QStringLiteral("no file name was given"));
    if (document.Pages.empty())
        CannotWrite(fileName, QStringLiteral("the document has no pages"));
    const QFileInfo target(fileName);
    if (target.isDir())
        CannotWrite(fileName, QStringLiteral("it is a folder"));
    if (!target.absoluteDir().exists())
        CannotWrite(fileName, QStringLiteral("the folder does not exist"), vbErrPathNotFound);

    // Written beside the target and renamed over it at the end, so a failure never leaves half a file.
    auto open = [&](QSaveFile& file) {
        if (!file.open(QIODevice::WriteOnly))
            CannotWrite(fileName, file.errorString(), file.error() == QFileDevice::PermissionsError
                                                          ? qint32(vbErrPermissionDenied) : kPathFileAccessError);
    };
    auto commit = [&](QSaveFile& file) {
        if (!file.commit())
            CannotWrite(fileName, file.errorString());
    };
    {
        QSaveFile file(fileName);
        open(file);
        try {
            if (!pdf::WriteDocument(document, file))
                CannotWrite(fileName, file.errorString());
            commit(file);
            return;
        } catch (const pdf::UnembeddableFont&) {
            file.cancelWriting();
        }
    }
    // Qt's writer makes up faces and converts outlines ours does not embed.
    QSaveFile file(fileName);
    open(file);
    WriteWithQt(document, file, fileName);
    commit(file);
}

} // namespace platform
