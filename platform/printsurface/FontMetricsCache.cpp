/*
 * Measures text in twips and remembers the results for each font. FontOf finds or builds the entry
 * for a style, and Width then takes the cheapest way that gives the exact answer: a sum of stored
 * advances, a map of short texts, or a few recently used long ones. Only a miss in all of these
 * asks Qt to lay the text out.
 */
#include "platform/printsurface/FontMetricsCache.h"


#include <QPaintDevice>
#include <QRawFont>

#include <algorithm>

namespace platform {

namespace {

// A device that is measured against but never painted on. At 1440 dots per inch one unit is one
// twip; its side of 144000 units is 100 inches, which is the 2540 mm it reports.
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

const int kLongestCachedWidth = 64;   // longer texts are mostly one-offs (comments, strings), not kept
const int kMostCachedWidths = 100000;  // bounds the memory a document of distinct words can take

} // namespace

QPaintDevice& TwipsDevice()
{
    static TwipsPaintDevice device;
    return device;
}

FontMetricsCache::Font& FontMetricsCache::FontOf(const RunStyle& style)
{
    // Runs in the same font tend to follow each other, so the last entry is tried before the
    // lookup. Colour is left out of the comparison, and zeroed in the key below, because it does
    // not change a width.
    if (m_last && style.FontName == m_lastFont.FontName && style.FontSize == m_lastFont.FontSize
        && style.Bold == m_lastFont.Bold && style.Italic == m_lastFont.Italic
        && style.Underline == m_lastFont.Underline)
        return *m_last;
    RunStyle key = style;
    key.Color = 0;
    auto& slot = m_fonts[key];
    if (!slot) {
        slot = std::make_unique<Font>();
        const QFont font = RenderFont(key);
        slot->m_metrics = std::make_unique<QFontMetricsF>(font, &TwipsDevice());
        slot->m_ascent = slot->m_metrics->ascent();
        slot->m_lineSpacing = slot->m_metrics->lineSpacing();
        slot->m_advances = Font::UnshapedAsciiAdvances(QFont(font, &TwipsDevice()), *slot->m_metrics);
    }
    m_lastFont = key;
    // The map holds the Font by pointer, so this address stays good when further fonts are added.
    m_last = slot.get();
    return *slot;
}

// Gives a table of single advances only when adding them up equals laying the text out. A font
// with tables that shape by context, a missing character or a differing total gives no table, and
// Width then measures whole texts.
std::optional<FontMetricsCache::Font::AsciiAdvances> FontMetricsCache::Font::UnshapedAsciiAdvances(
    const QFont& font, const QFontMetricsF& metrics)
{
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || ShapesByContext(raw))
        return std::nullopt;
    AsciiAdvances advances;
    QString all;
    double sum = 0;
    for (int i = 0; i < kAsciiCount; ++i) {
        const QChar c(char16_t(kFirstAscii + i));
        // A character the font lacks comes from another font, which may shape.
        if (!raw.supportsCharacter(c))
            return std::nullopt;
        advances[size_t(i)] = metrics.horizontalAdvance(QString(c));
        sum += advances[size_t(i)];
        all += c;
    }
    // Setting all the characters in one row must give exactly the sum of the single ones; a
    // difference shows that neighbours affect each other.
    if (metrics.horizontalAdvance(all) != sum)
        return std::nullopt;
    return advances;
}

bool ShapesByContext(const QRawFont& face)
{
    // OpenType and AAT tables.
    for (const char* table : {"GSUB", "GPOS", "kern", "morx", "mort", "kerx", "trak"})
        if (!face.fontTable(table).isEmpty())
            return true;
    return false;
}

double FontMetricsCache::Font::Width(const QString& text)
{
    if (m_advances) {
        // Advances are whole 64ths of a unit, so adding them up is exact in any order.
        double width = 0;
        bool ascii = true;
        for (const QChar c : text) {
            // A character below kFirstAscii wraps round to a very large unsigned number, so the
            // one comparison refuses both ends of the range.
            const unsigned index = unsigned(c.unicode()) - kFirstAscii;
            if (index >= unsigned(kAsciiCount)) {
                ascii = false;
                break;
            }
            width += (*m_advances)[index];
        }
        if (ascii)
            return width;
    }
    if (text.size() > kLongestCachedWidth)
        return LongWidth(text);
    const auto found = m_widths.constFind(text);
    if (found != m_widths.constEnd())
        return *found;
    const double width = m_metrics->horizontalAdvance(text);
    // A full map is emptied as a whole before the insert, so it never holds more than the limit.
    // The limit applies to each font separately.
    if (m_widths.size() >= kMostCachedWidths)
        m_widths.clear();
    m_widths.insert(text, width);
    return width;
}

double FontMetricsCache::Font::LongWidth(const QString& text)
{
    // The counter rises with each call and stamps the entry used, so the smallest LastUse marks
    // the entry unused for longest. A hit renews its stamp, which keeps texts that recur from
    // being replaced.
    ++m_longUses;
    for (RecentLong& recent : m_recentLong)
        if (recent.Text == text) {
            recent.LastUse = m_longUses;
            return recent.Width;
        }
    // The one unused longest gives way: a file's path, once the next file is on, before the cuts
    // every file shares.
    RecentLong& oldest = *std::min_element(m_recentLong.begin(), m_recentLong.end(),
                                           [](const RecentLong& a, const RecentLong& b) { return a.LastUse < b.LastUse; });
    oldest = {text, m_metrics->horizontalAdvance(text), m_longUses};
    return oldest.Width;
}

} // namespace platform
