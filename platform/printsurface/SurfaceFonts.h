#pragma once
// The font and colour output is in, and the measures of text: one metrics cache for every font the
// surface uses, the line spacing, and for the current style and the few used just before it their
// document entry and font, so that a style applied per token is looked up in neither.

#include "platform/printsurface/Document.h"
#include "platform/printsurface/FontMetricsCache.h"
#include "platform/printsurface/RecentEntries.h"

namespace platform {

class SurfaceFonts {
public:
    const RunStyle& Style() const { return m_style; }
    void SetStyle(const RunStyle& style);
    void SetFontName(const QString& name);
    void SetFontSize(double points);      // above 0 and up to 2048, else VbError
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetUnderline(bool underline);
    void SetColor(OleColor color);

    // The current style's index in document, adding it on first use.
    int StyleIndex(Document& document)
    {
        if (m_styleIndex < 0)
            m_styleIndex = document.StyleIndex(m_style);
        return m_styleIndex;
    }
    // A new document begins: the entries kept are the last one's.
    void DocumentStarted();

    double LineSpacing() const { return m_lineSpacing; }   // percent of the font's line height
    void SetLineSpacing(double percent);

    // The current style's font.
    FontMetricsCache::Font& Font() const
    {
        if (!m_font)
            m_font = &m_metrics.FontOf(m_style);
        return *m_font;
    }
    // Height of one line, LineSpacing applied: of the current style, or of style.
    double LineHeight() const { return Font().LineSpacing() * Spacing() / 100.0; }
    double LineHeight(const RunStyle& style) const { return m_metrics.LineSpacing(style) * Spacing() / 100.0; }
    const QFontMetricsF& Metrics(const RunStyle& style) const { return m_metrics.Metrics(style); }
    double TextWidth(const QString& text) const;    // widest line, current style
    double TextHeight(const QString& text) const;   // lines x line height

private:
    double Spacing() const { return m_lineSpacing > 0 ? m_lineSpacing : 100; }
    void FontChanged();

    RunStyle m_style{QStringLiteral("Arial"), 10};
    int m_styleIndex = -1;                // m_style's index in the document, -1 until used
    double m_lineSpacing = 100;
    mutable FontMetricsCache m_metrics;
    mutable FontMetricsCache::Font* m_font = nullptr;   // m_style's, until the font changes
    struct RecentStyle {
        RunStyle Style;
        int Index = -1;
        FontMetricsCache::Font* Font = nullptr;
    };
    RecentEntries<RecentStyle, 8> m_recentStyles;   // styles set before the current one, with their entries
};

} // namespace platform
