#include "platform/printsurface/SurfaceFonts.h"

#include "platform/printsurface/LineBreaker.h"
#include "platform/printsurface/SurfaceErrors.h"

#include <algorithm>

namespace platform {

void SurfaceFonts::FontChanged()
{
    m_styleIndex = -1;
    m_font = nullptr;
}

void SurfaceFonts::SetStyle(const RunStyle& style)
{
    // Styles are applied per token; the same one again keeps the font's metrics and document entry.
    if (SameStyle(style, m_style))
        return;
    // A few styles take turns: each keeps its document entry and font for when it comes back (once: a
    // style remembered twice would push another out).
    const auto remembered = [&](const RunStyle& wanted) {
        return m_recentStyles.Find([&](const RecentStyle& entry) { return SameStyle(entry.Style, wanted); });
    };
    if (m_styleIndex >= 0 && !remembered(m_style))
        m_recentStyles.Remember({m_style, m_styleIndex, m_font});
    m_style = style;
    FontChanged();
    if (const RecentStyle* recent = remembered(style)) {
        m_styleIndex = recent->Index;
        m_font = recent->Font;
    }
}

void SurfaceFonts::SetFontName(const QString& name)
{
    m_style.FontName = name;
    FontChanged();
}

void SurfaceFonts::SetFontSize(double points)
{
    RequireFontSize(points);
    m_style.FontSize = points;
    FontChanged();
}

void SurfaceFonts::SetBold(bool bold)
{
    m_style.Bold = bold;
    FontChanged();
}

void SurfaceFonts::SetItalic(bool italic)
{
    m_style.Italic = italic;
    FontChanged();
}

void SurfaceFonts::SetUnderline(bool underline)
{
    m_style.Underline = underline;
    FontChanged();
}

void SurfaceFonts::SetColor(OleColor color)
{
    m_style.Color = color;
    m_styleIndex = -1;
}

void SurfaceFonts::DocumentStarted()
{
    m_styleIndex = -1;
    m_recentStyles.Clear();
}

void SurfaceFonts::SetLineSpacing(double percent)
{
    RequireLength(percent, QStringLiteral("line spacing"));
    m_lineSpacing = percent;
}

double SurfaceFonts::TextWidth(const QString& text) const
{
    if (!HasLineBreak(text))
        return Font().Width(text);
    double widest = 0;
    for (const QString& line : HardLines(text))
        widest = std::max(widest, Font().Width(line));
    return widest;
}

double SurfaceFonts::TextHeight(const QString& text) const
{
    return (HasLineBreak(text) ? HardLines(text).size() : 1) * LineHeight();
}

} // namespace platform
