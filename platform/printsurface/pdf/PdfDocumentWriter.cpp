/*
 * Writes a whole document as PDF to a device. Pages are laid out one after another on the calling
 * thread, while larger ones are compressed on other threads and written in page order. The numbers
 * of the page tree and the shared resources are reserved first, because each page refers to them,
 * but their bodies are written after the last page, when page references, fonts and images are
 * known. The catalog and the file's end come last.
 */
#include "platform/printsurface/pdf/PdfDocumentWriter.h"

#include "platform/printsurface/Document.h"
#include "platform/printsurface/pdf/PdfFile.h"
#include "platform/printsurface/pdf/PdfFonts.h"
#include "platform/printsurface/pdf/PdfImages.h"
#include "platform/printsurface/pdf/PdfPageContent.h"
#include "platform/printsurface/pdf/PdfSyntax.h"

#include <QDateTime>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <deque>

namespace platform::pdf {

namespace {

// Pages compressed side by side while later ones are laid out; they are written in order.
constexpr size_t kPagesInFlight = 64;
// A page this small is compressed at once: handing it to another thread costs more than compressing it.
constexpr qsizetype kCompressedWhereMade = 8 * 1024;

// Two threads keep up with the pages being laid out; each compressing thread holds a compressor of its
// own (about 0.7 MB), so more would only cost memory.
QThreadPool& CompressingThreads()
{
    // Made once, at the first call, and never deleted, so no destructor has to wait for its
    // threads when the program ends.
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(2);
        return threads;
    }();
    return *pool;
}

QByteArray PageObject(const Page& page, int pages, int resources, int content)
{
    QByteArray body("<< /Type /Page /Parent ");
    body.append(Reference(pages)).append(" /MediaBox [0 0 ");
    // Twips to points, 20 to the point: a width of 12240 is written as 612.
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
    if (!document.Title.isEmpty()) {
        info.append(" /Title ");
        AppendTextString(info, document.Title);
    }
    const QDateTime now = QDateTime::currentDateTime();
    // Minutes from UTC. The sign is written apart from the digits, hence the absolute values:
    // -12600 seconds are -210 minutes and become -03'30'.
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

    std::deque<QFuture<QByteArray>> compressing;
    size_t written = 0;
    // Needs at least one page in the queue and waits until the oldest is compressed. Pages are
    // queued in document order, so written is the index of the page at the front, and kids lists
    // the pages in that order too.
    auto writeNext = [&] {
        const int stream = file.Reserve();
        file.WriteCompressedStream(stream, compressing.front().result());
        compressing.pop_front();
        const int object = file.Reserve();
        file.WriteObject(object, PageObject(document.Pages[written++], pages, resources, stream));
        kids.append(Reference(object)).append(' ');
    };
    // Once the file reports a failure, no further pages are laid out.
    for (size_t page = 0; page < document.Pages.size() && file.Ok(); ++page) {
        QByteArray pageContent = content.Content(int(page) + 1);
        // Small pages enter the queue as finished futures, so writeNext treats both kinds alike.
        // The size is read before the content is moved into the task.
        compressing.push_back(pageContent.size() < kCompressedWhereMade
                                  ? QtFuture::makeReadyFuture(PdfFile::Compress(pageContent))
                                  : QtConcurrent::run(&CompressingThreads(), PdfFile::Compress, std::move(pageContent)));
        // Limits how many pages are held in memory: with 64 waiting, the oldest is written before
        // the next is laid out.
        if (compressing.size() >= kPagesInFlight)
            writeNext();
    }
    // Also runs after a failure, so that no compressing task is still going when the function
    // returns.
    while (!compressing.empty())
        writeNext();

    // All pages share this one dictionary, so it names the fonts and images of the whole document.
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
    // Asked after Finish, so that a failure while the end of the file is written counts as well.
    return file.Ok();
}

} // namespace platform::pdf
