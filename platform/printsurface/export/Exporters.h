#pragma once
// The exporters the surface writes a document with while it is built, one per ExportFormat code.

#include <memory>

namespace platform {

class PrintSurface;

namespace exports {

// Writes the document to ExportFile in ExportFormat while it is built. The surface creates one
// exporter per document at StartDoc (when ExportFile is set), calls PageCompleted as each page is
// closed (page from 1; the page record is final then) and Finish at EndDoc, after the last page was
// completed. A failure raises platform::VbError; the surface then sets ErrorCode 1 ("Cannot open
// file"), raises its Error event and drops the exporter.
class DocumentExporter {
public:
    virtual ~DocumentExporter() = default;
    virtual void PageCompleted(const PrintSurface& surface, int page) = 0;
    virtual void Finish(const PrintSurface& surface) = 0;
};

// The exporter for the surface's ExportFormat; nullptr for PDF, which the converter writes from the
// finished document.
std::unique_ptr<DocumentExporter> CreateExporter(const PrintSurface& surface);

} // namespace exports

} // namespace platform
