#pragma once
// Shows a print surface's document on screen in its zoom mode, painting only the pages in view.
// The user zooms with Ctrl+wheel or +/- and pages with Page Up/Down, Home and End (or the wheel past
// a page's end); the surface then raises BeforeUserZoom/AfterUserZoom or BeforeUserPage/AfterUserPage.

#include "platform/printsurface/PageRenderer.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <optional>

namespace platform {

class PrintSurface;

class PreviewWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PreviewWidget(PrintSurface& surface, QWidget* parent = nullptr);

    // Screen pixels per twip in the current mode, horizontally and vertically.
    QSizeF Scale() const;
    // Pages drawn by the last paint (from 1); for tests and the curious.
    QList<int> PaintedPages() const { return m_paintedPages; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Slot {
        int Page = 0;
        QRectF Rect;   // in content pixels
    };
    QList<Slot> Layout() const;
    QSizeF ContentSize(const QList<Slot>& placed) const;
    QRectF VisibleArea() const;   // in content pixels
    void UpdateScrollBars();
    void UpdateScrollBars(const QList<Slot>& placed);
    void ZoomBy(double factor);

    QPointer<PrintSurface> m_surface;
    std::optional<PageRenderer> m_renderer;   // kept between paints: a run repaints on every new page
    QList<int> m_paintedPages;
};

} // namespace platform
