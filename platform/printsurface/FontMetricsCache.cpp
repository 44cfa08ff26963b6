#include "platform/printsurface/FontMetricsCache.h"

#include "platform/printsurface/PrintSurface.h"

#include <QPaintDevice>

namespace platform {

namespace {

class TwipsPaintDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 1440;
        case PdmWidth: case PdmHeight: return 1440 * 100;
        case PdmWidthMM: case PdmHeightMM: return 2540;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

const int kLongestCachedWidth = 64;   // longer texts are rare and not worth keeping
const int kMostCachedWidths = 100000;  // bounds the memory a document of distinct words can take

} // namespace

QPaintDevice& TwipsDevice()
{
    static TwipsPaintDevice device;
    return device;
}

FontMetricsCache::Entry& FontMetricsCache::EntryOf(const RunStyle& style)
{
    if (m_last && style.FontName == m_lastFont.FontName && style.FontSize == m_lastFont.FontSize
        && style.Bold == m_lastFont.Bold && style.Italic == m_lastFont.Italic
        && style.Underline == m_lastFont.Underline)
        return *m_last;
    RunStyle key = style;
    key.Color = 0;
    auto& slot = m_entries[key];
    if (!slot) {
        slot = std::make_unique<Entry>();
        slot->Metrics = std::make_unique<QFontMetricsF>(PrintSurface::RenderFont(key), &TwipsDevice());
    }
    m_lastFont = key;
    m_last = slot.get();
    return *slot;
}

const QFontMetricsF& FontMetricsCache::Metrics(const RunStyle& style)
{
    return *EntryOf(style).Metrics;
}

double FontMetricsCache::Width(const RunStyle& style, const QString& text)
{
    Entry& entry = EntryOf(style);
    if (text.size() > kLongestCachedWidth)
        return entry.Metrics->horizontalAdvance(text);
    const auto found = entry.Widths.constFind(text);
    if (found != entry.Widths.constEnd())
        return *found;
    const double width = entry.Metrics->horizontalAdvance(text);
    if (entry.Widths.size() >= kMostCachedWidths)
        entry.Widths.clear();
    entry.Widths.insert(text, width);
    return width;
}

} // namespace platform
