#pragma once
// What a recorded page is drawn onto. ComposePage lays a page out (display list, header, footer,
// border) once for every kind of output; each output only knows how to put down text, lines and
// pictures. Coordinates are twips of the sheet, y growing downwards.

#include "platform/printsurface/Document.h"

#include <QPointF>
#include <QRectF>
#include <array>
#include <functional>
#include <optional>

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
    // How wide text of style is, from a canvas that shapes its texts anyway: a header or footer part is
    // then shaped once, not once to be placed and again to be drawn. None: as the font metrics say.
    virtual std::optional<double> DrawnWidth(int /*style*/, const QString& /*text*/) { return std::nullopt; }
};

// page from 1
void ComposePage(const Document& document, int page, FontMetricsCache& metrics, PageCanvas& canvas);

// One part of a header or footer line as the page shows it.
struct FurniturePart {
    QString Text;
    double X = 0;       // where it starts
    double Width = 0;
};

// The left, centre and right parts of a header or footer line between left and right: the left part
// from the left, the centre one centred, the right one to the right. The right part stays whole; where
// the parts would run into each other, the centre part (to the middle half of the line when there is a
// left part) and then the left part are cut short with "...". A blank part (empty, or blanks only) is
// no neighbour: the others take its room, and where they run over it, it is left out.
std::array<FurniturePart, 3> PlaceFurniture(const QStringList& parts, double left, double right,
                                            const std::function<double(const QString&)>& measure);

// A header or footer line of a page as it shows, standing in the middle of its margin.
struct FurnitureLine {
    double Top = 0;
    double Ascent = 0;
    std::array<FurniturePart, 3> Parts;
};

struct PageFurnitureLines {
    std::optional<FurnitureLine> Header, Footer;   // none where the page has none
};

// canvas, when given, measures the parts it will draw (DrawnWidth).
PageFurnitureLines PageFurniture(const Document& document, int pageNumber, FontMetricsCache& metrics,
                                 PageCanvas* canvas = nullptr);

} // namespace platform
