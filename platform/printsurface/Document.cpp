/*
 * Records what is drawn on each page and keeps it compact. Text goes to Runs, lines and pictures
 * go to Shapes, and the RecordsBefore of each shape ties the two lists into one drawing order. A
 * page borrows its lists with BuildIn, is drawn on, and gives them back with Finish, keeping exact
 * copies. Lines stay reachable by id through m_lineIndex, which a finished page lacks until a line
 * is added or redrawn.
 */
#include "platform/printsurface/Document.h"

#include "platform/printsurface/PageStore.h"

#include <algorithm>

namespace platform {

ColumnGrid ColumnGrid::Of(double sheetWidth, double marginLeft, double marginRight, int columns, double spacing)
{
    const int count = std::max(1, columns);
    // A 12240 wide sheet with margins of 1440 and two columns 360 apart gives (12240 - 2880 - 360)
    // / 2 = 4500 for each. Margins too wide for the sheet give a width of 0, not a negative one.
    const double width = std::max(0.0, (sheetWidth - marginLeft - marginRight - (count - 1) * spacing) / count);
    return {marginLeft, width, spacing, count};
}

ColumnSpan Page::Column(int column) const
{
    return ColumnGrid::Of(Width, MarginLeft, MarginRight, Columns, ColumnSpacing).Column(column);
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

void Page::PlaceText(QStringView text, int style, double x, double y, double ascent, double width, double height)
{
    // A last shape whose RecordsBefore equals the record count was drawn after the newest text.
    // Joining that text would put the new characters beneath the shape in drawing order.
    const bool joinable = Shapes.empty() || Shapes.back().RecordsBefore < Runs.RecordCount();
    Runs.Place(text, style, x, y, ascent, width, height, joinable);
}

quint32 Page::AddLine(const LineItem& line)
{
    Shape shape;
    SetLine(shape, line);
    shape.RecordsBefore = quint32(Runs.RecordCount());
    // Must run before m_lines is raised: the index counts as complete when its size equals
    // m_lines, and the new entry is appended to it.
    IndexLines();
    m_lineIndex.push_back(quint32(Shapes.size()));
    shape.Id = ++m_lines;
    Shapes.push_back(shape);
    return shape.Id;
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
    if (id == 0 || id > m_lines)
        return false;
    IndexLines();
    quint32& index = m_lineIndex[id - 1];
    // A line that is already the last shape is changed where it stands; only an earlier one has to
    // move to the end.
    if (index + 1 < Shapes.size()) {
        // It is drawn now, after everything drawn so far: its old place stays behind, marked.
        Shape moved = Shapes[index];
        Shapes[index].Picture = Shape::kRedrawnLater;
        ++m_redrawnPlaces;
        index = quint32(Shapes.size());
        Shapes.push_back(moved);
    }
    Shape& shape = Shapes[index];
    SetLine(shape, line);
    shape.RecordsBefore = quint32(Runs.RecordCount());
    // With 129 shapes, 65 marked places are enough, since 129 / 2 is 64. Waiting for that many
    // spreads the cost of a sweep over many redraws, and the floor of 64 spares short lists. The
    // sweep moves shapes, so the reference above must not be used after it.
    if (m_redrawnPlaces > 64 && m_redrawnPlaces > Shapes.size() / 2)
        DropRedrawnPlaces();
    return true;
}

void Page::DropRedrawnPlaces()
{
    if (m_redrawnPlaces == 0)
        return;
    // Erasing shifts the shapes behind each gap, so the position of every line is entered anew.
    std::erase_if(Shapes, [](const Shape& shape) { return !shape.IsDrawn(); });
    for (size_t i = 0; i < Shapes.size(); ++i)
        if (Shapes[i].Picture == Shape::kLine)
            m_lineIndex[Shapes[i].Id - 1] = quint32(i);
    m_redrawnPlaces = 0;
}

void Page::IndexLines()
{
    if (m_lineIndex.size() == m_lines)
        return;
    // A finished page's lines stand each in one place, none left behind by a redrawn one.
    m_lineIndex.assign(m_lines, 0);
    for (size_t i = 0; i < Shapes.size(); ++i)
        if (Shapes[i].Picture == Shape::kLine)
            m_lineIndex[Shapes[i].Id - 1] = quint32(i);
}

void Page::BuildIn(PageRoom& room)
{
    Q_ASSERT(IsEmpty() && m_lineIndex.empty());
    Runs.BuildIn(room.Runs);
    std::swap(Shapes, room.Shapes);
    std::swap(m_lineIndex, room.LineIndex);
}

void Page::Finish(PageRoom& room)
{
    // Comes first so that the exact copy holds no marked places and a later IndexLines finds one
    // shape for each id.
    DropRedrawnPlaces();
    Runs.Finish(room.Runs, room.Store);
    m_lengths.Squeeze();
    KeepExact(Shapes, room.Shapes);
    // Found again from the shapes if a line of the page is ever redrawn.
    HandOver(m_lineIndex, room.LineIndex);
}

Page::ItemList Page::Items() const
{
    ItemList items;
    // The items' text points into this string, so the list carries it along and the visit reads
    // from this very copy.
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
    // The number goes in before the split: "List|Page %d" on page 7 becomes "List", "Page 7" and
    // an empty part.
    QString expanded = text;
    expanded.replace(QStringLiteral("%d"), QString::number(pageNumber));
    QStringList parts = expanded.split(QLatin1Char('|'));
    while (parts.size() < 3)
        parts.append(QString());
    return parts.mid(0, 3);
}

} // namespace platform
