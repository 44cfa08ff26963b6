#pragma once
// RTF export: one file with font and colour tables, each line a paragraph of formatted runs, page and
// column breaks where the document has them, and the ExportRtfHeader in force for a page as the
// header of its section. Pages are written as they complete; the tables, which need every font and
// colour of the document, go in front at the end.

#include "platform/printsurface/ByteAppender.h"
#include "platform/printsurface/Document.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/Exporters.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform::exports {

class RtfExporter final : public DocumentExporter {
public:
    explicit RtfExporter(const QString& target);

    void PageCompleted(const Document& document, int page, const QString& rtfHeader) override;
    void Finish(const Document& document) override;

private:
    // The page's paragraphs into m_page, after the start of a new section where layout or header changed.
    void PageMarkup(const Document& document, const Page& page, int pageNumber, const QString& header);
    int FontIndex(const QString& name);
    int ColorIndex(quint32 color);
    void AppendRun(ByteAppender& out, const Document& document, int styleIndex, QStringView text);

    QString m_target;
    ExportSpool m_body;                     // the sections written so far (ASCII), page by page
    ByteAppender m_page;                    // the page being made; its room serves the next
    QString m_sectionKey;                   // layout and header of the section being written
    int m_lastPage = 0;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    std::vector<quint32> m_colors;
    QHash<quint32, int> m_colorIndex;
    std::vector<QByteArray> m_runOpen;      // per document style: "{\f..\fs..\cf.. ", made on first use
};

// The body of an RTF header line for a header group: without its own "{\rtf1 ... }" wrapper and with
// tab stops that centre the middle part and right-align the last one. Text that is not balanced
// RTF is taken as plain text, so it cannot break the file.
QString RtfHeaderBody(const QString& header, double textWidth);

} // namespace platform::exports
