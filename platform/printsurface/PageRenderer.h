#pragma once
// Paints recorded pages with a QPainter (screen and printer). The painter's coordinates must be twips of
// the sheet (the caller scales for its device).

#include "platform/printsurface/FontMetricsCache.h"
#include "platform/printsurface/PageCanvas.h"
#include "platform/printsurface/ShapedText.h"

#include <QColor>
#include <QFont>
#include <vector>

class QPainter;

namespace platform {

class PageRenderer : private PageCanvas {
public:
    // In grey, colours and pictures are drawn in their shades of grey (a printer set to print in black).
    enum class Colours { AsRecorded, Grey };

    // A renderer may outlive changes to the document (a preview repaints while pages are added, or
    // after a new document began); what it keeps per style is checked against the styles on each page.
    explicit PageRenderer(const Document& document, Colours colours = Colours::AsRecorded)
        : m_document(document), m_colours(colours)
    {
    }

    // page from 1
    void Render(QPainter& painter, int page);

private:
    void DrawText(int style, QPointF origin, QStringView text) override;
    void DrawLine(QPointF from, QPointF to, double width, OleColor color) override;
    void DrawFrame(const QRectF& frame, double width, OleColor color) override;
    void DrawPicture(const QRectF& target, const QImage& image) override;

    QColor ColourOf(OleColor color) const;
    const QFont& FontOf(int style);
    void UseStyle(int style);
    void ForgetChangedStyles(int dpi);

    // Per document style, made on first use.
    struct StyleCache {
        bool Made = false;
        RunStyle MadeFor;
        QFont Font;
        ShapedTextCache Shaped;
    };

    const Document& m_document;
    Colours m_colours;
    std::vector<StyleCache> m_styles;
    int m_dpi = 0;                       // of the device the runs were shaped for
    FontMetricsCache m_metrics;
    QPainter* m_painter = nullptr;       // during Render
    int m_penStyle = -1;                 // the style the painter's font and pen are set for
    double m_onePixel = 1;               // in twips
};

} // namespace platform
