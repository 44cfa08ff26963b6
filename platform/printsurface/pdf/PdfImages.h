#pragma once
// Pictures of a PDF being written: each distinct picture becomes one image object, written when first
// drawn and shared by every page that draws it again (a watermark is stored once).

#include <QByteArray>
#include <QHash>
#include <QImage>

namespace platform::pdf {

class PdfFile;

class PdfImages {
public:
    explicit PdfImages(PdfFile& file) : m_file(file) {}

    // The resource name to draw image with.
    QByteArray NameOf(const QImage& image);
    // The resource dictionary naming every image written.
    QByteArray Resources() const;

private:
    int WriteImage(const QImage& image);

    PdfFile& m_file;
    QHash<qint64, QByteArray> m_names;   // by the image's cache key
    QByteArray m_resources;
};

} // namespace platform::pdf
