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
    explicit PageRenderer(const Document& document) : m_document(document) {}

    // page from 1
    void Render(QPainter& painter, int page);

private:
    const QFont& FontOf(int style);
    void DrawRun(QPainter& painter, const TextRun& run);
    void RenderFurniture(QPainter& painter, const Page& page, int pageNumber);
    void RenderBorder(QPainter& painter, const Page& page);

    const Document& m_document;
    std::vector<QFont> m_fonts;          // per document style, made on first use
    std::vector<bool> m_fontMade;
    // Shaped runs per style and text: source code repeats its words, and shaping is the dearest part
    // of drawing text. Valid for one device resolution.
    std::vector<QHash<QString, QList<QGlyphRun>>> m_shaped;
    int m_shapedDpi = 0;
    FontMetricsCache m_metrics;
};

} // namespace platform
