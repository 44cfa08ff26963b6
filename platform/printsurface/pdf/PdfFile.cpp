#include "platform/printsurface/pdf/PdfFile.h"

#include "platform/printsurface/pdf/PdfSyntax.h"

namespace platform::pdf {

namespace {

// Fast enough to keep up with page production; the size gained by harder work is small for text.
constexpr int kCompressionLevel = 6;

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
    // qCompress puts the length in front of the zlib data; PDF wants the zlib data alone.
    return qCompress(reinterpret_cast<const uchar*>(data.data()), qsizetype(data.size()), kCompressionLevel).mid(4);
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
