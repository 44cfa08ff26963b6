#pragma once
// g_vsPrinter: the print surface currently drawn on. It always names a living surface: when the surface it
// names is destroyed (a preference dialog's closes with its window, the preview window's with the preview),
// it names the preview window's surface again, loading that window (hidden) when it is next read.

namespace platform {
class PrintSurface;
}

class CurrentSurface {
public:
    CurrentSurface& operator=(platform::PrintSurface* surface);

    // The surface; the preview window's when the one set has gone (or none was set).
    platform::PrintSurface* Get() const { return m_surface ? m_surface : PreviewSurface(); }
    operator platform::PrintSurface*() const { return Get(); }
    platform::PrintSurface* operator->() const { return Get(); }
    platform::PrintSurface& operator*() const { return *Get(); }

    // Lets go of a surface that is being destroyed, without reading the current one.
    void Forget(const platform::PrintSurface* surface);

private:
    platform::PrintSurface* PreviewSurface() const;

    mutable platform::PrintSurface* m_surface = nullptr;
};
