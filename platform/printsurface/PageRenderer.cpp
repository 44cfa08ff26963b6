/*
 * Paints a page with QPainter, acting as the canvas that ComposePage draws onto. Fonts and shaped
 * texts are cached by style index and outlive a single page; Render first drops those that no
 * longer match the document or the device's resolution. The drawing methods use m_painter, which
 * is set only while Render runs. They also share m_penStyle, the style whose font and pen the
 * painter holds, or -1 when it has to be set anew.
 */
#include "platform/printsurface/PageRenderer.h"


#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace platform {

namespace {

QPen LinePen(double width, const QColor& color)
{
    QPen pen(color);
    pen.setWidthF(width);
    // Flat caps end a line exactly at its end points instead of half a pen width beyond.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QImage InGrey(const QImage& image)
{
    // In this format each pixel is a plain QRgb with colours not multiplied by alpha, so the loop
    // can read and write it directly. The recorded image is not changed, and transparency is kept.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int shade = qGray(line[x]);
            line[x] = qRgba(shade, shade, shade, qAlpha(line[x]));
        }
    }
    return grey;
}

} // namespace

QColor PageRenderer::ColourOf(OleColor color) const
{
    const QColor colour = OleToQColor(color);
    if (m_colours == Colours::AsRecorded)
        return colour;
    const int shade = qGray(colour.rgb());
    return QColor(shade, shade, shade);
}

const QFont& PageRenderer::FontOf(int style)
{
    // The index must lie within m_styles, which ForgetChangedStyles has sized to the document's
    // styles.
    StyleCache& cache = m_styles[size_t(style)];
    if (!cache.Made) {
        cache.MadeFor = m_document.Styles[size_t(style)];
        cache.Font = RenderFont(cache.MadeFor);
        cache.Made = true;
    }
    return cache.Font;
}

void PageRenderer::ForgetChangedStyles(int dpi)
{
    // A new resolution makes all cached fonts and shaped runs useless, so the whole cache goes.
    if (dpi != m_dpi) {
        m_styles.clear();
        m_dpi = dpi;
    }
    m_styles.resize(m_document.Styles.size());
    // The cache goes by index, and a document may hold another style there by now, so each entry
    // made is compared with the style it was made for.
    for (size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i].Made && !(m_styles[i].MadeFor == m_document.Styles[i]))
            m_styles[i] = StyleCache();
}

void PageRenderer::Render(QPainter& painter, int pageNumber)
{
    ForgetChangedStyles(painter.device()->logicalDpiY());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setBrush(Qt::NoBrush);
    m_painter = &painter;
    // The painter's font and pen are the caller's at this point, so the first text has to set its
    // own.
    m_penStyle = -1;
    // Thin lines stay visible: at least one device pixel wide.
    const double scale = painter.worldTransform().m11();
    m_onePixel = scale > 0 ? 1.0 / scale : 1.0;
    ComposePage(m_document, pageNumber, m_metrics, *this);
    m_painter = nullptr;
    painter.restore();
}

void PageRenderer::UseStyle(int style)
{
    // Runs of the same style in a row skip setting font and pen again.
    if (style == m_penStyle)
        return;
    m_painter->setFont(FontOf(style));
    m_painter->setPen(ColourOf(m_document.Styles[size_t(style)].Color));
    m_penStyle = style;
}

void PageRenderer::DrawText(int style, QPointF origin, QStringView text)
{
    if (text.isEmpty())
        return;
    UseStyle(style);
    const QFont& font = FontOf(style);
    // Decorations drawn from a glyph run sit a hair apart from drawText's; keep those on drawText.
    if (font.underline()) {
        m_painter->drawText(origin, text.toString());
        return;
    }
    // Shaped runs sit in the same cache entry as the font, so they are dropped together with it.
    for (const QGlyphRun& glyphRun : m_styles[size_t(style)].Shaped.Shape(text, font, m_painter->device()).Runs)
        m_painter->drawGlyphRun(origin, glyphRun);
}

void PageRenderer::DrawLine(QPointF from, QPointF to, double width, OleColor color)
{
    m_painter->setPen(LinePen(std::max(width, m_onePixel), ColourOf(color)));
    m_painter->drawLine(from, to);
    // The line's pen has replaced the text's, so the next text must set its style again even if it
    // is the same one.
    m_penStyle = -1;
}

void PageRenderer::DrawFrame(const QRectF& frame, double width, OleColor color)
{
    QPen pen = LinePen(std::max(width, m_onePixel), ColourOf(color));
    // Mitred joins give the frame square corners; a QPen bevels them by default.
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter->setPen(pen);
    m_painter->drawRect(frame);
    m_penStyle = -1;
}

void PageRenderer::DrawPicture(const QRectF& target, const QImage& image)
{
    // The grey copy is made anew at each drawing and not kept.
    m_painter->drawImage(target, m_colours == Colours::Grey ? InGrey(image) : image);
}

} // namespace platform
