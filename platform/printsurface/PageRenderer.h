#pragma once
// Paints recorded pages: the display list, then the header, footer and border from the page record.
// The painter's coordinates must be twips of the sheet (the caller scales for its device).

#include "platform/printsurface/Document.h"
#include "platform/printsurface/FontMetricsCache.h"

#include <QFont>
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
    void RenderFurniture(QPainter& painter, const Page& page, int pageNumber);
    void RenderBorder(QPainter& painter, const Page& page);

    const Document& m_document;
    std::vector<QFont> m_fonts;          // per document style, made on first use
    std::vector<bool> m_fontMade;
    FontMetricsCache m_metrics;
};

} // namespace platform
