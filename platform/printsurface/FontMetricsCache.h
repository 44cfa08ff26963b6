#pragma once
// Text measuring on a 1440-dpi device with hinting off, so that screen, printer and PDF agree.
// One metrics object per font, kept for the life of the cache; the engine measures per token.

#include "platform/printsurface/RunStyle.h"

#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

class QPaintDevice;
class QRawFont;

namespace platform {

class FontMetricsCache {
public:
    // The measures of one font, kept for the life of the cache (callers may hold on to it).
    class Font {
    public:
        const QFontMetricsF& Metrics() const { return *m_metrics; }
        // The metrics' ascent and line spacing, kept: asking the metrics looks up the font's engine each time.
        double Ascent() const { return m_ascent; }
        double LineSpacing() const { return m_lineSpacing; }
        // Advance of a one-line text; words repeat a lot in source code, so widths are kept.
        double Width(const QString& text);

    private:
        friend class FontMetricsCache;
        // Printable ASCII, from " " to "~".
        static constexpr char16_t kFirstAscii = 0x20;
        static constexpr int kAsciiCount = 95;
        using AsciiAdvances = std::array<double, kAsciiCount>;
        static std::optional<AsciiAdvances> UnshapedAsciiAdvances(const QFont& font, const QFontMetricsF& metrics);
        // A long text is measured anew, but for the last few: a header or footer repeats a long path on
        // both of its lines and on every page, and the beginnings tried to cut it short are the same for
        // every file of a folder.
        double LongWidth(const QString& text);

        std::unique_ptr<QFontMetricsF> m_metrics;
        double m_ascent = 0;
        double m_lineSpacing = 0;
        // Set when the font has no tables that shape glyphs by their neighbours (kerning, ligatures,
        // substitutions): then a text of these characters is exactly as wide as its advances added up.
        std::optional<AsciiAdvances> m_advances;
        QHash<QString, double> m_widths;
        struct RecentLong {
            QString Text;
            double Width = 0;
            quint64 LastUse = 0;
        };
        std::array<RecentLong, 16> m_recentLong;
        quint64 m_longUses = 0;
    };

    // The font of a style (its colour does not matter).
    Font& FontOf(const RunStyle& style);
    const QFontMetricsF& Metrics(const RunStyle& style) { return FontOf(style).Metrics(); }
    double Ascent(const RunStyle& style) { return FontOf(style).Ascent(); }
    double LineSpacing(const RunStyle& style) { return FontOf(style).LineSpacing(); }
    double Width(const RunStyle& style, const QString& text) { return FontOf(style).Width(text); }

private:
    struct FontHash {
        size_t operator()(const RunStyle& style) const noexcept { return qHash(style); }
    };
    std::unordered_map<RunStyle, std::unique_ptr<Font>, FontHash> m_fonts;   // colour ignored
    RunStyle m_lastFont;
    Font* m_last = nullptr;
};

// True when the face has tables that move or replace glyphs by their neighbours (kerning, ligatures,
// substitutions); only then can a text be wider or look other than its characters' glyphs side by side.
bool ShapesByContext(const QRawFont& face);

// The 1440-dpi paint device fonts are measured on.
QPaintDevice& TwipsDevice();

} // namespace platform
