/*
 * Lays out, paints and scrolls the pages of a print surface. Layout computes page rectangles in
 * content pixels from the surface's current page, zoom and mode; the scroll bars, painting and
 * Scale all work from that result, so they agree with each other. User input is not applied here
 * but sent to the surface through UserPage and UserZoom, whose ViewChanged signal brings the new
 * state back as a repaint. The surface is held by a guarded pointer, so entry points check it
 * before use.
 */
#include "platform/printsurface/PreviewWidget.h"

#include "platform/printsurface/PageRenderer.h"
#include "platform/printsurface/PrintSurface.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kGap = 12;               // pixels around and between pages
constexpr double kThumbnailZoom = 0.15;
constexpr double kZoomStep = 1.1;

} // namespace

PreviewWidget::PreviewWidget(PrintSurface& surface, QWidget* parent)
    : QAbstractScrollArea(parent), m_surface(&surface)
{
    setObjectName(QStringLiteral("PreviewWidget"));
    setFocusPolicy(Qt::StrongFocus);
    auto refresh = [this] {
        UpdateScrollBars();
        viewport()->update();
    };
    connect(&surface, &PrintSurface::ViewChanged, this, refresh);
    // Pages before the one just finished are final: a long run repaints only while its end is in view.
    connect(&surface, &PrintSurface::NewPageEvent, this, [this] {
        // One layout serves both the scroll bars and the test below, since this runs for every
        // page of a long document.
        const QList<Slot> placed = Layout();
        UpdateScrollBars(placed);
        const int count = m_surface ? m_surface->PageCount() : 0;
        // The signal comes after the new page was added, so the page just finished is count - 1.
        // With 10 pages, only 9 and 10 can call for a repaint.
        if (std::any_of(placed.begin(), placed.end(), [&](const Slot& slot) {
                return slot.Page >= count - 1 && slot.Rect.intersects(VisibleArea());
            }))
            viewport()->update();
    });
}

QRectF PreviewWidget::VisibleArea() const
{
    return QRectF(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()), QSizeF(viewport()->size()));
}

QList<PreviewWidget::Slot> PreviewWidget::Layout() const
{
    QList<Slot> placed;
    if (!m_surface || m_surface->PageCount() == 0)
        return placed;
    const Document& document = m_surface->GetDocument();
    const int count = m_surface->PageCount();
    const int current = std::clamp(m_surface->PreviewPage(), 1, count);
    // Pixels per twip at 100 percent: at 96 dots per inch this is 1/15, so a sheet 12240 twips
    // wide takes 816 pixels.
    const double base = logicalDpiX() / 1440.0;
    const QSizeF view = QSizeF(viewport()->size()) - QSizeF(2 * kGap, 2 * kGap);
    auto sheet = [&](int page) {
        const Page& record = document.Pages[size_t(page - 1)];
        return QSizeF(record.Width, record.Height);
    };
    auto fit = [&](QSizeF size, QSizeF room) {
        // The tighter direction decides, so the whole sheet fits. The floor of one percent zoom
        // keeps the scale positive when the viewport is smaller than its gaps and the room turns
        // negative.
        return std::max(0.01 * base, std::min(room.width() / size.width(), room.height() / size.height()));
    };

    switch (m_surface->ZoomMode()) {
    case zmThumbnail: {
        const double scale = base * kThumbnailZoom;
        const QSizeF cell = sheet(1) * scale;
        // A row of n cells has n - 1 gaps between them, so one gap is added to the room before
        // dividing. A room of 500 with cells of 122.4 gives 512 / 134.4, so 3 per row. The first
        // page sets the cell size for all pages.
        const int perRow = std::max(1, int((view.width() + kGap) / (cell.width() + kGap)));
        for (int page = 1; page <= count; ++page) {
            const int row = (page - 1) / perRow;
            const int column = (page - 1) % perRow;
            placed.append({page, QRectF(QPointF(kGap + column * (cell.width() + kGap), kGap + row * (cell.height() + kGap)),
                                       sheet(page) * scale)});
        }
        return placed;
    }
    case zmTwoPages: {
        // On the last page there is no second sheet and only one slot is placed, yet the scale
        // still leaves room for two, so the page does not suddenly grow.
        const int second = std::min(current + 1, count);
        const QSizeF pair(sheet(current).width() + kGap + sheet(second).width(),
                          std::max(sheet(current).height(), sheet(second).height()));
        const double scale = fit(pair, view);
        placed.append({current, QRectF(QPointF(kGap, kGap), sheet(current) * scale)});
        if (second != current)
            placed.append({second, QRectF(QPointF(kGap + (sheet(current).width() + kGap) * scale, kGap),
                                         sheet(second) * scale)});
        return placed;
    }
    case zmStretch: {
        // Width and height are stretched independently, which is why Scale and paintEvent keep a
        // factor for each direction. The minimum of one pixel keeps the rectangle from becoming
        // empty.
        placed.append({current, QRectF(QPointF(kGap, kGap), QSizeF(std::max(1.0, view.width()),
                                                                  std::max(1.0, view.height())))});
        return placed;
    }
    default: {
        const QSizeF size = sheet(current);
        // The Percentage scale stands unless one of the two fitting modes replaces it. At 96 dots
        // per inch and 50 percent, a sheet of 12240 twips is 408 pixels wide.
        double scale = base * m_surface->Zoom() / 100.0;
        if (m_surface->ZoomMode() == zmWholePage)
            scale = fit(size, view);
        else if (m_surface->ZoomMode() == zmPageWidth)
            scale = std::max(0.01 * base, view.width() / size.width());
        const QSizeF shown = size * scale;
        // Centres a narrow page, but never moves the left edge before the gap, where scrolling
        // could not reach it: 408 pixels in a viewport of 1000 start at 296.
        const double left = std::max(kGap, (viewport()->width() - shown.width()) / 2);
        placed.append({current, QRectF(QPointF(left, kGap), shown)});
        return placed;
    }
    }
}

QSizeF PreviewWidget::ContentSize(const QList<Slot>& placed) const
{
    // Uniting with the null start rectangle gives the first slot itself. The far edges, not the
    // width and height, are used because the content starts at the origin; without slots the gap
    // alone remains.
    QRectF bounds;
    for (const Slot& slot : placed)
        bounds = bounds.united(slot.Rect);
    return QSizeF(bounds.right() + kGap, bounds.bottom() + kGap);
}

QSizeF PreviewWidget::Scale() const
{
    const QList<Slot> placed = Layout();
    // Also covers a surface that is gone, for which Layout returns nothing, so the pointer below
    // is valid.
    if (placed.isEmpty())
        return {};
    const Page& page = m_surface->GetDocument().Pages[size_t(placed.front().Page - 1)];
    return QSizeF(placed.front().Rect.width() / page.Width, placed.front().Rect.height() / page.Height);
}

void PreviewWidget::UpdateScrollBars()
{
    UpdateScrollBars(Layout());
}

void PreviewWidget::UpdateScrollBars(const QList<Slot>& placed)
{
    // A page fitted to the view ends on its edge, give or take the rounding of the fit: that is no overflow.
    constexpr double kRounding = 1e-6;
    const QSizeF content = ContentSize(placed);
    // Without the allowance, content 800.0000001 pixels wide would round up to 801 and make a
    // viewport of 800 scrollable by one pixel.
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.width() - kRounding)) - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.height() - kRounding)) - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void PreviewWidget::paintEvent(QPaintEvent*)
{
    m_paintedPages.clear();
    QPainter painter(viewport());
    if (!m_surface)
        return;
    painter.fillRect(viewport()->rect(), OleToQColor(m_surface->EmptyColor()));
    const QRectF visible = VisibleArea();
    const QPointF offset = visible.topLeft();
    const Document& document = m_surface->GetDocument();
    // The renderer is made at the first paint, once the surface is known to exist.
    if (!m_renderer)
        m_renderer.emplace(document);
    for (const Slot& slot : Layout()) {
        if (!slot.Rect.intersects(visible))
            continue;
        const QRectF target = slot.Rect.translated(-offset);
        // The shadow is painted first and shifted by 3 pixels, so the sheet covers all but its
        // right and lower edges.
        painter.fillRect(target.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(target, OleToQColor(m_surface->BackColor()));
        const Page& page = document.Pages[size_t(slot.Page - 1)];
        painter.save();
        painter.setClipRect(target);
        painter.translate(target.topLeft());
        // From here the painter takes page twips. Save and restore keep this scale and the clip
        // from carrying over to the next page.
        painter.scale(target.width() / page.Width, target.height() / page.Height);
        m_renderer->Render(painter, slot.Page);
        painter.restore();
        m_paintedPages.append(slot.Page);
    }
}

void PreviewWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void PreviewWidget::scrollContentsBy(int, int)
{
    // The bars have already moved when this is called, and paintEvent reads the offset from them,
    // so a repaint is enough.
    viewport()->update();
}

void PreviewWidget::ZoomBy(double factor)
{
    if (!m_surface)
        return;
    // In the other modes the surface's Zoom is not what is on screen, so the percentage is worked
    // out from the actual scale: 0.05 pixels per twip at 96 dots per inch is 75. Zooming then
    // continues from the size the user sees.
    const double current = m_surface->ZoomMode() == zmPercentage
        ? m_surface->Zoom()
        : Scale().width() * 1440.0 / logicalDpiX() * 100.0;
    const double zoom = std::clamp(std::round(current * factor), m_surface->ZoomMin(), m_surface->ZoomMax());
    m_surface->UserZoom(zoom, zmPercentage);
}

void PreviewWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_surface)
        return;
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        // A purely sideways movement has a delta of 0 and must not count as zooming out.
        if (delta != 0)
            ZoomBy(delta > 0 ? kZoomStep : 1 / kZoomStep);
        event->accept();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const bool singlePages = m_surface->ZoomMode() != zmThumbnail;
    const int step = m_surface->ZoomMode() == zmTwoPages ? 2 : 1;
    // A page that fits has equal minimum and maximum, so each wheel event turns it. Thumbnails
    // show all pages at once and just scroll.
    if (singlePages && delta < 0 && bar->value() >= bar->maximum()) {
        m_surface->UserPage(m_surface->PreviewPage() + step);
        // Going forward continues at the top of the page. UserPage clamps the number, so the ends
        // of the document need no test here.
        bar->setValue(0);
    } else if (singlePages && delta > 0 && bar->value() <= bar->minimum()) {
        m_surface->UserPage(m_surface->PreviewPage() - step);
    } else {
        QAbstractScrollArea::wheelEvent(event);
    }
    event->accept();
}

void PreviewWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_surface)
        return;
    const int step = m_surface->ZoomMode() == zmTwoPages ? 2 : 1;
    switch (event->key()) {
    case Qt::Key_PageDown: m_surface->UserPage(m_surface->PreviewPage() + step); break;
    case Qt::Key_PageUp: m_surface->UserPage(m_surface->PreviewPage() - step); break;
    case Qt::Key_Home: m_surface->UserPage(1); break;
    case Qt::Key_End: m_surface->UserPage(m_surface->PageCount()); break;
    case Qt::Key_Plus: ZoomBy(kZoomStep); break;
    case Qt::Key_Minus: ZoomBy(1 / kZoomStep); break;
    // Returns before accept, so that the base class decides whether the event goes on to the
    // parent.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

} // namespace platform
