#include "platform/printsurface/PageRenderer.h"

#include "platform/printsurface/PrintSurface.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

namespace platform {

namespace {

constexpr double kBorderGap = 90;      // between the text area and the border
constexpr double kBorderWidth = 15;
constexpr qsizetype kShapedRunsPerStyle = 256;

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

const QFont& PageRenderer::FontOf(int style)
{
    StyleCache& cache = m_styles[size_t(style)];
    if (!cache.Made) {
        cache.MadeFor = m_document.Styles[size_t(style)];
        cache.Font = PrintSurface::RenderFont(cache.MadeFor);
        cache.Made = true;
    }
    return cache.Font;
}

void PageRenderer::ForgetChangedStyles(int dpi)
{
    if (dpi != m_dpi) {
        m_styles.clear();
        m_dpi = dpi;
    }
    m_styles.resize(m_document.Styles.size());
    for (size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i].Made && !(m_styles[i].MadeFor == m_document.Styles[i]))
            m_styles[i] = StyleCache();
}

void PageRenderer::Render(QPainter& painter, int pageNumber)
{
    const Page& page = m_document.Pages.at(size_t(pageNumber - 1));
    ForgetChangedStyles(painter.device()->logicalDpiY());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    int penStyle = -1;
    // Thin lines stay visible: at least one device pixel wide.
    const double scale = painter.worldTransform().m11();
    const double onePixel = scale > 0 ? 1.0 / scale : 1.0;
    for (const DisplayItem& item : page.Items) {
        std::visit(Overloaded{
                       [&](const TextRun& run) {
                           if (run.Style != penStyle) {
                               const RunStyle& style = m_document.Styles[size_t(run.Style)];
                               painter.setFont(FontOf(run.Style));
                               painter.setPen(OleToQColor(style.Color));
                               penStyle = run.Style;
                           }
                           DrawRun(painter, run);
                       },
                       [&](const LineItem& line) {
                           QPen pen(OleToQColor(line.Color));
                           pen.setWidthF(std::max(line.PenWidth, onePixel));
                           pen.setCapStyle(Qt::FlatCap);
                           painter.setPen(pen);
                           painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
                           penStyle = -1;
                       },
                       [&](const PictureItem& picture) {
                           painter.drawImage(QRectF(picture.X, picture.Y, picture.Width, picture.Height),
                                             picture.Image);
                       },
                   },
                   item);
    }
    RenderFurniture(painter, page, pageNumber);
    RenderBorder(painter, page);
    painter.restore();
}

void PageRenderer::DrawRun(QPainter& painter, const TextRun& run)
{
    const QFont& font = FontOf(run.Style);
    // Decorations drawn from a glyph run sit a hair apart from drawText's; keep those on drawText.
    if (font.underline()) {
        painter.drawText(QPointF(run.X, run.Baseline), run.Text);
        return;
    }
    auto& shaped = m_styles[size_t(run.Style)].Shaped;
    auto found = shaped.constFind(run.Text);
    if (found == shaped.constEnd()) {
        // Many runs are whole lines, seen once: the bound keeps a long output run's memory flat (the
        // preview's renderer lives through it), and frequent words come back at once after a clear.
        if (shaped.size() >= kShapedRunsPerStyle)
            shaped.clear();
        QTextLayout layout(run.Text, font, painter.device());
        layout.setCacheEnabled(false);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QList<QGlyphRun> glyphs = layout.glyphRuns();
        // Positions from the baseline, as drawText places its point.
        for (QGlyphRun& glyphRun : glyphs) {
            QList<QPointF> positions = glyphRun.positions();
            for (QPointF& position : positions)
                position.ry() -= line.ascent();
            glyphRun.setPositions(positions);
        }
        found = shaped.insert(run.Text, std::move(glyphs));
    }
    for (const QGlyphRun& glyphRun : *found)
        painter.drawGlyphRun(QPointF(run.X, run.Baseline), glyphRun);
}

void PageRenderer::RenderFurniture(QPainter& painter, const Page& page, int pageNumber)
{
    if (page.Header.isEmpty() && page.Footer.isEmpty())
        return;
    const RunStyle& style = m_document.Styles.at(size_t(page.HeaderStyle));
    const QFontMetricsF& metrics = m_metrics.Metrics(style);
    painter.setFont(FontOf(page.HeaderStyle));
    painter.setPen(OleToQColor(style.Color));
    const double left = page.MarginLeft;
    const double right = page.Width - page.MarginRight;
    auto drawParts = [&](const QString& text, double top) {
        const QStringList parts = HeaderParts(text, pageNumber);
        const double baseline = top + metrics.ascent();
        painter.drawText(QPointF(left, baseline), parts[0]);
        const double centreWidth = m_metrics.Width(style, parts[1]);
        painter.drawText(QPointF((left + right - centreWidth) / 2, baseline), parts[1]);
        painter.drawText(QPointF(right - m_metrics.Width(style, parts[2]), baseline), parts[2]);
    };
    // Each stands in the middle of its margin.
    if (!page.Header.isEmpty())
        drawParts(page.Header, std::max(0.0, (page.MarginTop - metrics.height()) / 2));
    if (!page.Footer.isEmpty())
        drawParts(page.Footer, page.Height - page.MarginBottom + std::max(0.0, (page.MarginBottom - metrics.height()) / 2));
}

void PageRenderer::RenderBorder(QPainter& painter, const Page& page)
{
    const bool top = page.Border == pbTop || page.Border == pbTopBottom || page.Border == pbColumnsTopBottom;
    const bool bottom = page.Border == pbBottom || page.Border == pbTopBottom || page.Border == pbColumnsTopBottom;
    const bool box = page.Border == pbBox || page.Border == pbAll;
    const bool columns = page.Border == pbColumns || page.Border == pbColumnsTopBottom || page.Border == pbAll;
    if (!top && !bottom && !box && !columns)
        return;
    QPen pen(Qt::black);
    pen.setWidthF(kBorderWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF frame(QPointF(page.MarginLeft - kBorderGap, page.MarginTop - kBorderGap),
                       QPointF(page.Width - page.MarginRight + kBorderGap,
                               page.Height - page.MarginBottom + kBorderGap));
    if (box)
        painter.drawRect(frame);
    if (top)
        painter.drawLine(frame.topLeft(), frame.topRight());
    if (bottom)
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    if (columns) {
        for (int column = 1; column < page.Columns; ++column) {
            const double x = (page.Column(column).Right + page.Column(column + 1).Left) / 2;
            painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        }
    }
}

} // namespace platform
