#pragma once
// The file structure of a PDF: numbered objects written one after another with their offsets
// recorded, streams compressed, and the cross-reference table and trailer at the end.

#include <QByteArray>
#include <QIODevice>
#include <vector>

namespace platform::pdf {

class PdfFile {
public:
    explicit PdfFile(QIODevice& device);

    // A number for an object written later (it may be referred to before).
    int Reserve();
    // Writes object number's dictionary, array or other body.
    void WriteObject(int object, const QByteArrayView& body);
    // Writes a stream object; extraEntries go into its dictionary besides /Length and /Filter.
    void WriteStream(int object, const QByteArrayView& data, const QByteArrayView& extraEntries = {});
    // A stream whose data was compressed by Compress() already.
    void WriteCompressedStream(int object, const QByteArray& compressed, const QByteArrayView& extraEntries = {});
    // Writes the cross references and the trailer naming the catalog and info objects.
    void Finish(int catalog, int info);

    // True while every write reached the device.
    bool Ok() const { return m_ok; }

    // zlib data for /FlateDecode.
    static QByteArray Compress(const QByteArrayView& data);

private:
    void Write(const QByteArrayView& data);

    QIODevice& m_device;
    qint64 m_offset = 0;
    bool m_ok = true;
    std::vector<qint64> m_offsets;   // per object number - 1; -1 until written
};

} // namespace platform::pdf
