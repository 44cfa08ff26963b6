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

LineItem Page::LineOf(const Shape& shape) const
{
    return {m_lengths.Unpack(shape.X1), m_lengths.Unpack(shape.Y1), m_lengths.Unpack(shape.X2),
            m_lengths.Unpack(shape.Y2), m_lengths.Unpack(shape.PenWidth), shape.Color};
}

void Page::SetLine(Shape& shape, const LineItem& line)
{
    shape.X1 = m_lengths.Pack(line.X1);
    shape.Y1 = m_lengths.Pack(line.Y1);
    shape.X2 = m_lengths.Pack(line.X2);
    shape.Y2 = m_lengths.Pack(line.Y2);
    shape.PenWidth = m_lengths.Pack(line.PenWidth);
    shape.Color = line.Color;
}

quint32 Page::AddLine(const LineItem& line)
{
    Shape shape;
    SetLine(shape, line);
    shape.RecordsBefore = quint32(Runs.RecordCount());
    shape.Id = ++m_lastLineId;
    Shapes.push_back(shape);
    return m_lastLineId;
}

void Page::AddPicture(PictureItem picture)
{
    Pictures.push_back(std::move(picture));
    Shape shape;
    shape.RecordsBefore = quint32(Runs.RecordCount());
    shape.Picture = qint32(Pictures.size() - 1);
    Shapes.push_back(shape);
}

bool Page::RedrawLine(quint32 id, const LineItem& line)
{
    // Lines that grow are redrawn over and over, so they are found near the end.
    for (size_t i = Shapes.size(); i-- > 0;) {
        if (Shapes[i].Id != id)
            continue;
        SetLine(Shapes[i], line);
        Shapes[i].RecordsBefore = quint32(Runs.RecordCount());
        std::rotate(Shapes.begin() + std::ptrdiff_t(i), Shapes.begin() + std::ptrdiff_t(i) + 1, Shapes.end());
        return true;
    }
    return false;
}

void Page::Squeeze()
{
    Runs.Squeeze();
    m_lengths.Squeeze();
    if (Shapes.capacity() > Shapes.size())
        Shapes.shrink_to_fit();
}

Page::ItemList Page::Items() const
{
    ItemList items;
    items.Characters = Runs.Characters();
    VisitItems(items.Characters, [&](const auto& item) { items.emplace_back(item); });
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
