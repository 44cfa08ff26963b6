/*
 * Guards the preview's page and zoom: a number that makes no sense is refused, one merely out of
 * bounds is clamped.
 */
#include "platform/printsurface/PreviewView.h"

#include "platform/printsurface/SurfaceErrors.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

void RequireZoom(double percent)
{
    // The negated comparison also refuses NaN, which would pass a plain "percent <= 0".
    if (!(percent > 0) || !std::isfinite(percent))
        InvalidValue(QStringLiteral("zoom %1").arg(percent));
}

} // namespace

void PreviewView::SetPage(int page, int pageCount)
{
    m_page = std::clamp(page, 1, std::max(1, pageCount));
}

void PreviewView::SetZoom(double percent)
{
    RequireZoom(percent);
    // The bounds are set one at a time and may cross; std::clamp needs them in order. A minimum of
    // 500 with a maximum of 400 allows 400 to 500.
    m_zoom = std::clamp(percent, std::min(m_zoomMin, m_zoomMax), std::max(m_zoomMin, m_zoomMax));
}

void PreviewView::SetZoomMin(double percent)
{
    RequireZoom(percent);
    m_zoomMin = percent;
    // Pulls the present zoom inside the new bound.
    SetZoom(m_zoom);
}

void PreviewView::SetZoomMax(double percent)
{
    RequireZoom(percent);
    m_zoomMax = percent;
    SetZoom(m_zoom);
}

void PreviewView::SetZoomMode(int mode)
{
    if (mode < zmPercentage || mode > zmStretch)
        InvalidValue(QStringLiteral("zoom mode %1").arg(mode));
    m_zoomMode = mode;
}

} // namespace platform
