/*
 * Holds the surface in use without owning it and fetches the preview window's through the print
 * seam when none is set. Destroyed surfaces must be passed to Forget, or the pointer would dangle.
 */
#include "program/common/CurrentSurface.h"

#include "program/common/AtScopeEnd.h"
#include "program/settings/SettingsPrintSeam.h"

#include <QCoreApplication>

CurrentSurface& CurrentSurface::operator=(platform::PrintSurface* surface)
{
    m_surface = surface;
    return *this;
}

platform::PrintSurface* CurrentSurface::PreviewSurface() const
{
    // Loading the preview window may read the current surface itself; that read finds none yet.
    static bool loading = false;
    if (!loading && QCoreApplication::instance() && !QCoreApplication::closingDown()
        && PrintSeam().PreviewSurface) {
        loading = true;
        const auto loaded = AtScopeEnd([] { loading = false; });
        platform::PrintSurface* const preview = PrintSeam().PreviewSurface();
        // The call above may have set a surface itself; that one is kept.
        if (!m_surface)
            m_surface = preview;
    }
    return m_surface;
}

void CurrentSurface::Forget(const platform::PrintSurface* surface)
{
    if (m_surface == surface)
        m_surface = nullptr;
}
