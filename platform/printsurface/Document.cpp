#include "platform/printsurface/Document.h"

#include <QHashFunctions>
#include <algorithm>

namespace platform {

size_t qHash(const RunStyle& style, size_t seed) noexcept
{
    return qHashMulti(seed, style.FontName, style.FontSize, style.Bold, style.Italic, style.Underline,
                      style.Color);
}

ColumnSpan ColumnEdges(double sheetWidth, double marginLeft, double marginRight, int columns, double spacing,
                       int column)
{
    const int count = std::max(1, columns);
    const int index = std::clamp(column, 1, count) - 1;
    const double width = std::max(0.0, (sheetWidth - marginLeft - marginRight - (count - 1) * spacing) / count);
    const double left = marginLeft + index * (width + spacing);
    return {left, left + width};
}

ColumnSpan Page::Column(int column) const
{
    return ColumnEdges(Width, MarginLeft, MarginRight, Columns, ColumnSpacing, column);
}

std::vector<DisplayItem> Page::Items() const
{
    std::vector<DisplayItem> items;
    VisitItems([&](const auto& item) { items.emplace_back(item); });
    return items;
}

int Document::StyleIndex(const RunStyle& style)
{
    const auto found = m_styleIndex.constFind(style);
    if (found != m_styleIndex.constEnd())
        return *found;
    const int index = int(Styles.size());
    Styles.push_back(style);
    m_styleIndex.insert(style, index);
    return index;
}

void Document::Clear()
{
    Pages.clear();
    Styles.clear();
    m_styleIndex.clear();
}

QStringList HeaderParts(const QString& text, int pageNumber)
{
    QString expanded = text;
    expanded.replace(QStringLiteral("%d"), QString::number(pageNumber));
    QStringList parts = expanded.split(QLatin1Char('|'));
    while (parts.size() < 3)
        parts.append(QString());
    return parts.mid(0, 3);
}

} // namespace platform
