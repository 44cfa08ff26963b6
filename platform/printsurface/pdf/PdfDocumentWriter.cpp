#include "platform/printsurface/pdf/PdfDocumentWriter.h"

#include "platform/printsurface/Document.h"
#include "platform/printsurface/pdf/PdfFile.h"
#include "platform/printsurface/pdf/PdfFonts.h"
#include "platform/printsurface/pdf/PdfImages.h"
#include "platform/printsurface/pdf/PdfPageContent.h"
#include "platform/printsurface/pdf/PdfSyntax.h"

#include <QDateTime>
#include <QtConcurrent/QtConcurrentMap>
#include <vector>

namespace platform::pdf {

namespace {

// Pages whose content is compressed side by side before they are written in order.
constexpr size_t kPagesPerBatch = 64;

QByteArray PageObject(const Page& page, int pages, int resources, int content)
{
    QByteArray body("<< /Type /Page /Parent ");
    body.append(Reference(pages)).append(" /MediaBox [0 0 ");
    AppendNumber(body, page.Width / 20);
    body.append(' ');
    AppendNumber(body, page.Height / 20);
    body.append("] /Resources ").append(Reference(resources)).append(" /Contents ").append(Reference(content));
    body.append(" >>");
    return body;
}

QByteArray InfoObject(const Document& document)
{
    QByteArray info("<< /Creator ");
    AppendTextString(info, QStringLiteral("Quillery"));
    info.append(" /Producer ");
    AppendTextString(info, QStringLiteral("Quillery"));
    if (!document.Name.isEmpty()) {
        info.append(" /Title ");
        AppendTextString(info, document.Name);
    }
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc() / 60;
    info.append(" /CreationDate (D:").append(now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1());
    info.append(offset < 0 ? '-' : '+');
    info.append(QByteArray::number(std::abs(offset) / 60).rightJustified(2, '0')).append('\'');
    info.append(QByteArray::number(std::abs(offset) % 60).rightJustified(2, '0')).append("')");
    info.append(" >>");
    return info;
}

} // namespace

bool WriteDocument(const Document& document, QIODevice& device)
{
    PdfFile file(device);
    PdfFontSet fonts;
    PdfImages images(file);
    PdfPageContent content(document, fonts, images);
    const int pages = file.Reserve();
    const int resources = file.Reserve();
    QByteArray kids;

    std::vector<QByteArray> batch;
    for (size_t first = 0; first < document.Pages.size() && file.Ok(); first += kPagesPerBatch) {
        const size_t end = std::min(document.Pages.size(), first + kPagesPerBatch);
        batch.clear();
        for (size_t page = first; page < end; ++page)
            batch.push_back(content.Content(int(page) + 1));
        QtConcurrent::blockingMap(batch, [](QByteArray& stream) { stream = PdfFile::Compress(stream); });
        for (size_t page = first; page < end; ++page) {
            const int stream = file.Reserve();
            file.WriteCompressedStream(stream, batch[page - first]);
            const int object = file.Reserve();
            file.WriteObject(object, PageObject(document.Pages[page], pages, resources, stream));
            kids.append(Reference(object)).append(' ');
        }
    }

    QByteArray resourceBody("<< /ProcSet [/PDF /Text /ImageC] /Font ");
    resourceBody.append(fonts.Write(file)).append(" /XObject ").append(images.Resources()).append(" >>");
    file.WriteObject(resources, resourceBody);
    QByteArray pageTree("<< /Type /Pages /Kids [");
    pageTree.append(kids).append("] /Count ");
    AppendInteger(pageTree, qint64(document.Pages.size()));
    pageTree.append(" >>");
    file.WriteObject(pages, pageTree);
    const int info = file.Reserve();
    file.WriteObject(info, InfoObject(document));
    const int catalog = file.Reserve();
    file.WriteObject(catalog, "<< /Type /Catalog /Pages " + Reference(pages) + " >>");
    file.Finish(catalog, info);
    return file.Ok();
}

} // namespace platform::pdf
