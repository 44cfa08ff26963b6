#pragma once
// Converts a finished print-surface document to a PDF file: real text in embedded font subsets,
// one PDF page per page at its own sheet size.

#include <QObject>
#include <QString>

namespace platform {

class Document;
class PrintSurface;

class PdfConverter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Raises platform::VbError whose description names the file and the cause when it cannot be written.
    void ConvertToPdf(const PrintSurface& surface, const QString& fileName);
};

void WritePdf(const Document& document, const QString& fileName);

} // namespace platform
