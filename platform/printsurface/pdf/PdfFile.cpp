#include "platform/printsurface/pdf/PdfFile.h"

#include "platform/printsurface/pdf/PdfSyntax.h"

#include <libdeflate.h>
#include <memory>

namespace platform::pdf {

namespace {

// Page contents are most of a listing's PDF. At this level the file is within a tenth of the size of the
// hardest deflate level in common use at under half its time; higher levels cost far more time than they save bytes.
constexpr int kCompressionLevel = 4;
// A stream this small is mostly the compressor's set-up, which the quickest level keeps short; it
// compresses a page of a few lines as small.
constexpr qsizetype kSmallStream = 2 * 1024;
constexpr int kSmallStreamLevel = 1;

struct CompressorFree {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

using Compressor = std::unique_ptr<libdeflate_compressor, CompressorFree>;

libdeflate_compressor& Made(const Compressor& compressor)
{
    if (!compressor)
        throw std::bad_alloc();
    return *compressor;
}

// A compressor is not shared between threads: pages are compressed on several.
libdeflate_compressor& ThreadCompressor(qsizetype size)
{
    if (size < kSmallStream) {
        thread_local const Compressor quickest(libdeflate_alloc_compressor(kSmallStreamLevel));
        return Made(quickest);
    }
    thread_local const Compressor compressor(libdeflate_alloc_compressor(kCompressionLevel));
    return Made(compressor);
}

} // namespace

PdfFile::PdfFile(QIODevice& device) : m_device(device)
{
    // The second line's bytes above 127 mark the file as binary for transfer programs.
    Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfFile::Reserve()
{
    m_offsets.push_back(-1);
    return int(m_offsets.size());
}

void PdfFile::Write(const QByteArrayView& data)
{
    if (!m_ok || data.isEmpty())
        return;
    m_ok = m_device.write(data.data(), data.size()) == data.size();
    m_offset += data.size();
}

void PdfFile::WriteObject(int object, const QByteArrayView& body)
{
    m_offsets[size_t(object - 1)] = m_offset;
    QByteArray head;
    AppendInteger(head, object);
    head.append(" 0 obj\n");
    Write(head);
    Write(body);
    Write("\nendobj\n");
}

QByteArray PdfFile::Compress(const QByteArrayView& data)
{
    libdeflate_compressor& compressor = ThreadCompressor(data.size());
    QByteArray compressed(qsizetype(libdeflate_zlib_compress_bound(&compressor, size_t(data.size()))), Qt::Uninitialized);
    const size_t size = libdeflate_zlib_compress(&compressor, data.data(), size_t(data.size()), compressed.data(),
                                                 size_t(compressed.size()));
    compressed.truncate(qsizetype(size));
    // The bound is twice what a page compresses to, and pages wait their turn to be written.
    compressed.squeeze();
    return compressed;
}

void PdfFile::WriteStream(int object, const QByteArrayView& data, const QByteArrayView& extraEntries)
{
    WriteCompressedStream(object, Compress(data), extraEntries);
}

void PdfFile::WriteCompressedStream(int object, const QByteArray& compressed, const QByteArrayView& extraEntries)
{
    m_offsets[size_t(object - 1)] = m_offset;
    QByteArray head;
    AppendInteger(head, object);
    head.append(" 0 obj\n<< /Length ");
    AppendInteger(head, compressed.size());
    head.append(" /Filter /FlateDecode ");
    head.append(extraEntries.data(), extraEntries.size());
    head.append(" >>\nstream\n");
    Write(head);
    Write(compressed);
    Write("\nendstream\nendobj\n");
}

void PdfFile::Finish(int catalog, int info)
{
    const qint64 xref = m_offset;
    QByteArray table("xref\n0 ");
    AppendInteger(table, qint64(m_offsets.size()) + 1);
    table.append("\n0000000000 65535 f \n");
    for (const qint64 offset : m_offsets) {
        // An object reserved but never written is listed as free, so readers do not look for it.
        if (offset < 0) {
            table.append("0000000000 65535 f \n");
            continue;
        }
        QByteArray number;
        AppendInteger(number, offset);
        table.append(number.rightJustified(10, '0')).append(" 00000 n \n");
    }
    table.append("trailer\n<< /Size ");
    AppendInteger(table, qint64(m_offsets.size()) + 1);
    table.append(" /Root ").append(Reference(catalog)).append(" /Info ").append(Reference(info));
    table.append(" >>\nstartxref\n");
    AppendInteger(table, xref);
    table.append("\n%%EOF\n");
    Write(table);
}

} // namespace platform::pdf
