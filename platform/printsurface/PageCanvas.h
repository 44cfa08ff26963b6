#pragma once
// What a recorded page is drawn onto. ComposePage lays a page out (display list, header, footer,
// border) once for every kind of output; each output only knows how to put down text, lines and
// pictures. Coordinates are twips of the sheet, y growing downwards.

#include "platform/printsurface/Document.h"

#include <QPointF>
#include <QRectF>

class QImage;

namespace platform {

class FontMetricsCache;

class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    // origin: left end of the text's baseline.
    virtual void DrawText(int style, QPointF origin, QStringView text) = 0;
    virtual void DrawLine(QPointF from, QPointF to, double width, OleColor color) = 0;
    virtual void DrawFrame(const QRectF& frame, double width, OleColor color) = 0;
    virtual void DrawPicture(const QRectF& target, const QImage& image) = 0;
};

// page from 1
void ComposePage(const Document& document, int page, FontMetricsCache& metrics, PageCanvas& canvas);

} // namespace platform
