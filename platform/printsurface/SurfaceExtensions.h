#pragma once
// Seams through which the exporters, the rich-text reader and the table printer join the surface
// without the surface knowing them. Each registers itself once (a static registrar in its .cpp is
// enough, as they live in the same library); the surface asks for them when it needs them.

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace platform {

class PrintSurface;

// Writes the document to ExportFile in ExportFormat while it is built. The surface creates one
// exporter per document at StartDoc (when ExportFile is set and a factory answers for the format),
// calls PageCompleted as each page is closed (page from 1; the page record is final then) and
// Finish at EndDoc, after the last page was completed. A failure raises platform::VbError; the
// surface then sets ErrorCode 1 ("Cannot open file"), raises its Error event and drops the exporter.
class DocumentExporter {
public:
    virtual ~DocumentExporter() = default;
    virtual void PageCompleted(const PrintSurface& surface, int page) = 0;
    virtual void Finish(const PrintSurface& surface) = 0;
};

// Returns nullptr for a format it does not write.
using ExporterFactory = std::function<std::unique_ptr<DocumentExporter>(const PrintSurface& surface)>;
void RegisterExporterFactory(ExporterFactory factory);

// Flows rich text onto the surface at its current position (TextRTF), using the surface's own
// output members (fonts, TextColor, CurrentX/CurrentY, Text, Paragraph, NewPage...).
using RichTextFlow = std::function<void(PrintSurface& surface, const QString& rtf)>;
void RegisterRichTextFlow(RichTextFlow flow);

// The table members of the surface (StartTable ... TableMode) forward here. A cell reference of
// -1 means "not given".
struct TableCellRef {
    int Setting = 0;
    int Row1 = -1, Col1 = -1, Row2 = -1, Col2 = -1;
};

class TableBuilder {
public:
    virtual ~TableBuilder() = default;
    virtual void StartTable(PrintSurface& surface) = 0;
    virtual void AddTable(PrintSurface& surface, const QString& format, const QString& header,
                          const QString& body) = 0;
    virtual QVariant TableCell(const PrintSurface& surface, const TableCellRef& cell) const = 0;
    virtual void SetTableCell(PrintSurface& surface, const TableCellRef& cell, const QVariant& value) = 0;
    virtual void EndTable(PrintSurface& surface) = 0;
};

// Called once per surface, on its first table member.
using TableBuilderFactory = std::function<std::unique_ptr<TableBuilder>()>;
void RegisterTableBuilderFactory(TableBuilderFactory factory);

namespace extensions {
// For the surface itself.
std::unique_ptr<DocumentExporter> CreateExporter(const PrintSurface& surface);
const RichTextFlow& RichText();
std::unique_ptr<TableBuilder> CreateTableBuilder();
} // namespace extensions

} // namespace platform
