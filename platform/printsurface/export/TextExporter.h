#pragma once
// Plain-text export: one UTF-8 file, a line per printed line with its indentation and gaps as blanks,
// header and footer lines, and a form feed between pages.

#include "platform/printsurface/FontMetricsCache.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/Exporters.h"

#include <QByteArray>
#include <QString>

namespace platform::exports {

class TextExporter final : public DocumentExporter {
public:
    explicit TextExporter(const QString& target);

    void PageCompleted(const Document& document, int page, const QString& rtfHeader) override;
    void Finish(const Document& document) override;

private:
    QString m_target;
    ExportSpool m_text;                     // UTF-8, page by page
    FontMetricsCache m_metrics;             // blanks are measured in the listing's fonts
};

} // namespace platform::exports
