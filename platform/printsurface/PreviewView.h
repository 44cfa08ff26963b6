#pragma once
// How the preview shows the document: the page in view, the zoom mode, the Percentage mode's zoom within
// its bounds, and the colours of the sheet and of the room around it. The surface tells the preview
// widgets of every change.

#include "platform/vb/OleColor.h"

namespace platform {

// ZoomMode values (the shared zoom-mode list).
enum ZoomModeCode : int {
    zmPercentage = 0, zmThumbnail = 1, zmTwoPages = 2, zmWholePage = 3, zmPageWidth = 4, zmStretch = 5,
};

class PreviewView {
public:
    int Page() const { return m_page; }
    void SetPage(int page, int pageCount);   // kept within the pages there are

    double Zoom() const { return m_zoom; }
    void SetZoom(double percent);            // kept within ZoomMin..ZoomMax
    double ZoomMin() const { return m_zoomMin; }
    void SetZoomMin(double percent);
    double ZoomMax() const { return m_zoomMax; }
    void SetZoomMax(double percent);
    int ZoomMode() const { return m_zoomMode; }
    void SetZoomMode(int mode);              // 0..5, else VbError

    OleColor BackColor() const { return m_backColor; }
    void SetBackColor(OleColor color) { m_backColor = color; }
    OleColor EmptyColor() const { return m_emptyColor; }
    void SetEmptyColor(OleColor color) { m_emptyColor = color; }

private:
    int m_page = 1;
    double m_zoom = 100, m_zoomMin = 10, m_zoomMax = 400;
    int m_zoomMode = zmPercentage;
    OleColor m_backColor = 0xFFFFFF;
    OleColor m_emptyColor = 0x808080;
};

} // namespace platform
