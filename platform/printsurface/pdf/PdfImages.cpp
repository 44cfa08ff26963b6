/*
 * Turns pictures into image objects and hands out the names that page contents draw them by. The
 * first request for a picture writes its object to the file at once and adds it to the resource
 * entries; later requests find the name by cache key. The resource dictionary is complete only
 * after the last page is composed.
 */
#include "platform/printsurface/pdf/PdfImages.h"

#include "platform/printsurface/pdf/PdfFile.h"
#include "platform/printsurface/pdf/PdfSyntax.h"

namespace platform::pdf {

namespace {

QByteArray ImageEntries(const QImage& image, const char* colourSpace)
{
    QByteArray entries("/Type /XObject /Subtype /Image /Width ");
    AppendInteger(entries, image.width());
    entries.append(" /Height ");
    AppendInteger(entries, image.height());
    entries.append(" /ColorSpace ").append(colourSpace).append(" /BitsPerComponent 8");
    return entries;
}

} // namespace

QByteArray PdfImages::NameOf(const QImage& image)
{
    // Copies of a QImage that share pixels share this key; equal pictures loaded separately do
    // not, and are stored twice.
    auto found = m_names.constFind(image.cacheKey());
    if (found != m_names.constEnd())
        return *found;
    QByteArray name("Im");
    AppendInteger(name, qint64(m_names.size()) + 1);
    const int object = WriteImage(image);
    m_resources.append(' ');
    AppendName(m_resources, name);
    m_resources.append(' ').append(Reference(object));
    m_names.insert(image.cacheKey(), name);
    return name;
}

int PdfImages::WriteImage(const QImage& image)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage colours = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int width = colours.width();
    QByteArray rgb, opacity;
    rgb.reserve(qsizetype(width) * colours.height() * 3);
    for (int y = 0; y < colours.height(); ++y) {
        // Scan lines are padded to four bytes, so rows are copied by pixel width: 5 RGB pixels
        // take 15 bytes of a 16-byte line.
        const auto* row = reinterpret_cast<const char*>(colours.constScanLine(y));
        if (!alpha) {
            rgb.append(row, qsizetype(width) * 3);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            rgb.append(row + x * 4, 3);
            opacity.append(row[x * 4 + 3]);
        }
    }
    QByteArray entries = ImageEntries(colours, "/DeviceRGB");
    if (alpha) {
        const int mask = m_file.Reserve();
        // PDF keeps opacity apart from colour, as a grey image of the same size that /SMask refers
        // to.
        m_file.WriteStream(mask, opacity, ImageEntries(colours, "/DeviceGray"));
        entries.append(" /SMask ").append(Reference(mask));
    }
    const int object = m_file.Reserve();
    m_file.WriteStream(object, rgb, entries);
    return object;
}

QByteArray PdfImages::Resources() const
{
    return "<<" + m_resources + " >>";
}

} // namespace platform::pdf
