#pragma once
// Paints recorded pages: the display list, then the header, footer and border from the page record.
// The painter's coordinates must be twips of the sheet (the caller scales for its device).

#include "platform/printsurface/Document.h"
#include "platform/printsurface/FontMetricsCache.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <vector>

class QPainter;

namespace platform {

class PageRenderer {
public:
    // A renderer may outlive changes to the document (a preview repaints while pages are added, or
    // after a new document began); what it keeps per style is checked against the styles on each page.
    explicit PageRenderer(const Document& document) : m_document(document) {}

    // page from 1
    void Render(QPainter& painter, int page);

private:
    const QFont& FontOf(int style);
    void DrawRun(QPainter& painter, const TextRun& run);
    void RenderFurniture(QPainter& painter, const Page& page, int pageNumber);
    void RenderBorder(QPainter& painter, const Page& page);

    void ForgetChangedStyles(int dpi);

    // Per document style, made on first use. Shaped runs per text: source code repeats its words,
    // and shaping is the dearest part of drawing text.
    struct StyleCache {
        bool Made = false;
        RunStyle MadeFor;
        QFont Font;
        QHash<QString, QList<QGlyphRun>> Shaped;
    };

    const Document& m_document;
    std::vector<StyleCache> m_styles;
    int m_dpi = 0;                       // of the device the runs were shaped for
    FontMetricsCache m_metrics;
};

} // namespace platform
