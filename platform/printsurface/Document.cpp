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

quint32 Page::AddLine(const LineItem& line)
{
    Shapes.push_back({line, Runs.RecordCount(), ++m_lastLineId});
    return m_lastLineId;
}

bool Page::RedrawLine(quint32 id, const LineItem& line)
{
    // Lines that grow are redrawn over and over, so they are found near the end.
    for (size_t i = Shapes.size(); i-- > 0;) {
        if (Shapes[i].Id != id || !std::holds_alternative<LineItem>(Shapes[i].Item))
            continue;
        Shapes[i].Item = line;
        Shapes[i].RecordsBefore = Runs.RecordCount();
        std::rotate(Shapes.begin() + std::ptrdiff_t(i), Shapes.begin() + std::ptrdiff_t(i) + 1, Shapes.end());
        return true;
    }
    return false;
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
