#pragma once
// The exporters the surface writes a document with while it is built, one per ExportFormat code.

#include <QString>
#include <array>
#include <memory>

namespace platform {

class Document;

namespace exports {

// What an export is to be, as the surface's export settings stood at StartDoc.
struct ExportSettings {
    int Format = 0;
    QString File;                           // the target
    std::array<QString, 2> Navigation;      // paged HTML: the bars above and below each page
};

// Writes the document to the settings' File while it is built. The surface creates one exporter per
// document at StartDoc (when ExportFile is set), calls PageCompleted as each page is closed (page from 1;
// the page record is final then; rtfHeader is the ExportRtfHeader in force for it) and Finish at EndDoc,
// after the last page was completed. A failure raises platform::VbError naming the file and the system's
// reason, and the target stays as it was; the surface then keeps the failure, sets ErrorCode 1 ("Cannot
// open file"), raises its Error event and drops the exporter, which removes what it had written.
class DocumentExporter {
public:
    virtual ~DocumentExporter() = default;
    virtual void PageCompleted(const Document& document, int page, const QString& rtfHeader) = 0;
    virtual void Finish(const Document& document) = 0;
};

// The exporter for the settings' Format, made once what killed exports to the same target left is gone;
// nullptr for PDF, which the converter writes from the finished document.
std::unique_ptr<DocumentExporter> CreateExporter(const ExportSettings& settings);

} // namespace exports

} // namespace platform
