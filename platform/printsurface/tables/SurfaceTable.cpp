/*
 * Collects a table's columns, header, body rows and cell settings, and prints nothing until
 * EndTable. AddTable can be called repeatedly: a new format or header replaces the earlier one,
 * while body rows add up. Settings are looked up when a row is laid out, so they may be made
 * before or after the rows they concern. EndTable prints the header as row 0 and the body from row
 * 1 through PrintRow, which wraps the cells first and then sets them line by line across the
 * columns. It then clears everything through StartTable.
 */
#include "platform/printsurface/tables/SurfaceTable.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/rtf/LineBreaking.h"
#include "platform/printsurface/tables/TableSettings.h"

#include <algorithm>

namespace platform::tables {

using namespace Qt::StringLiterals;

using namespace platform::flow;

namespace {

constexpr double kCellPadding = 45;       // twips on either side of a cell's text
constexpr double kDefaultColumnWidth = 1440;

struct Separators {
    QChar Column = u'|';
    QChar Row = u';';
};

Separators SeparatorsOf(const PrintSurface& surface)
{
    const QString text = surface.TableSeparators();
    Separators separators;
    // Each character counts on its own: a text of one character changes the column separator and
    // leaves ; between rows.
    if (text.size() > 0)
        separators.Column = text[0];
    if (text.size() > 1)
        separators.Row = text[1];
    return separators;
}

// Rows end with the row separator; text after the last one is a row too.
QStringList Rows(const QString& text, QChar separator)
{
    // Empty text splits into one empty piece, which is dropped, so it gives no rows; "a|b;c|d;"
    // gives two. Only one trailing piece goes, so "a;;" keeps an empty second row.
    QStringList rows = text.split(separator);
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

bool AllEmpty(const QStringList& cells)
{
    // Also true when there are no cells, so a missing header is not printed.
    return std::all_of(cells.begin(), cells.end(), [](const QString& cell) { return cell.isEmpty(); });
}

} // namespace

void SurfaceTable::StartTable(PrintSurface&)
{
    m_columns.clear();
    m_header.clear();
    m_rows.clear();
    m_settings.clear();
}

void SurfaceTable::AddTable(PrintSurface& surface, const QString& format, const QString& header, const QString& body)
{
    const Separators separators = SeparatorsOf(surface);
    const QStringList formatRows = Rows(format, separators.Row);
    // An empty format keeps the columns from before. Only the first row counts: "<1440|>2000"
    // makes a left-aligned column of 1440 twips and a right-aligned one of 2000.
    if (!formatRows.isEmpty()) {
        m_columns.clear();
        for (const QString& field : formatRows.first().split(separators.Column)) {
            QString width = field.trimmed();
            Column column;
            if (!width.isEmpty() && QStringView(u"<^>="_s).contains(width[0])) {
                column.Align = width[0];
                width = width.mid(1).trimmed();
            }
            bool ok = false;
            column.Width = width.toDouble(&ok);
            if (!ok || column.Width <= 0)
                column.Width = kDefaultColumnWidth;
            m_columns.push_back(column);
        }
    }
    const QStringList headerRows = Rows(header, separators.Row);
    if (!headerRows.isEmpty())
        m_header = headerRows.first().split(separators.Column);
    for (const QString& row : Rows(body, separators.Row))
        m_rows.push_back(row.split(separators.Column));
}

QVariant SurfaceTable::Setting(int setting, int row, int column) const
{
    // The most exact key wins, whatever the order they were set in: cell, row, column, then table.
    // With bold on for row 2 and off for column 1, cell (2, 1) is bold.
    for (const CellKey& key : {CellKey{setting, row, column}, CellKey{setting, row, -1}, CellKey{setting, -1, column},
                               CellKey{setting, -1, -1}}) {
        const auto found = m_settings.constFind(key);
        if (found != m_settings.constEnd())
            return *found;
    }
    return {};
}

QVariant SurfaceTable::TableCell(const PrintSurface&, const TableCellRef& cell) const
{
    if (cell.Setting == tcRows)
        return int(m_rows.size());
    return Setting(cell.Setting, cell.Row1, cell.Col1);
}

void SurfaceTable::SetTableCell(PrintSurface&, const TableCellRef& cell, const QVariant& value)
{
    // The row count comes from the body rows and cannot be set.
    if (cell.Setting == tcRows)
        return;
    // A missing or smaller end means just the first row or column. At -1 the loop runs once and
    // stores the "any" key; rows 2 to 4 without a column store three keys.
    const int lastRow = cell.Row1 >= 0 && cell.Row2 >= cell.Row1 ? cell.Row2 : cell.Row1;
    const int lastColumn = cell.Col1 >= 0 && cell.Col2 >= cell.Col1 ? cell.Col2 : cell.Col1;
    for (int row = cell.Row1; row <= lastRow; ++row) {
        for (int column = cell.Col1; column <= lastColumn; ++column)
            m_settings.insert(CellKey{cell.Setting, row, column}, value);
    }
}

void SurfaceTable::EndTable(PrintSurface& surface)
{
    if (m_columns.empty()) {
        // No format: the widest row's cells share the text area.
        size_t count = m_header.size();
        for (const QStringList& row : m_rows)
            count = std::max(count, size_t(row.size()));
        // Three cells on a free width of 9000 get 3000 each; the 1 keeps a table without cells
        // from dividing by zero.
        const double width = (surface.TextAreaRight() - surface.TextAreaLeft() - surface.IndentLeft())
            / double(std::max<size_t>(1, count));
        m_columns.assign(count, Column{u'<', width});
    }
    const RunStyle base = surface.CurrentStyle();
    if (!AllEmpty(m_header))
        PrintRow(surface, 0, m_header, base);
    for (size_t row = 0; row < m_rows.size(); ++row)
        PrintRow(surface, int(row + 1), m_rows[row], base);
    surface.SetCurrentStyle(base);
    StartTable(surface);
}

void SurfaceTable::PrintRow(PrintSurface& surface, int row, const QStringList& cells, const RunStyle& base)
{
    struct Cell {
        RunStyle Style;
        QStringList Lines;
    };
    // All cells are wrapped before any is printed, since the row's height decides whether it moves
    // to a new column.
    std::vector<Cell> laidOut;
    double rowHeight = 0;
    // Starts at 1 so that a row of empty cells still ends with a paragraph below.
    int lineCount = 1;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        Cell cell{base, {}};
        const int column = int(c);
        if (const QVariant v = Setting(tcFontName, row, column); v.isValid() && !v.toString().isEmpty())
            cell.Style.FontName = v.toString();
        if (const QVariant v = Setting(tcFontSize, row, column); v.isValid() && v.toDouble() > 0)
            cell.Style.FontSize = v.toDouble();
        if (const QVariant v = Setting(tcFontBold, row, column); v.isValid())
            cell.Style.Bold = v.toBool();
        if (const QVariant v = Setting(tcTextColor, row, column); v.isValid())
            cell.Style.Color = OleColor(v.toLongLong());
        // TextWidth is given no style, so the cell's must be current while its text is measured. A
        // column of 1440 leaves 1440 - 90 = 1350 for text.
        surface.SetCurrentStyle(cell.Style);
        const QString text = c < size_t(cells.size()) ? cells[qsizetype(c)] : QString();
        cell.Lines = WrapLines(text, m_columns[c].Width - 2 * kCellPadding,
                               [&surface](const QString& piece) { return surface.TextWidth(piece); });
        rowHeight = std::max(rowHeight, cell.Lines.size() * surface.LineHeight(cell.Style));
        lineCount = std::max(lineCount, int(cell.Lines.size()));
        laidOut.push_back(std::move(cell));
    }

    // A row stays in one column when it can.
    const double bottom = surface.PageHeight() - surface.MarginBottom();
    const double columnHeight = bottom - surface.MarginTop();
    // With the bottom at 14400 and a top margin of 1440, a row 600 high at 14000 would reach 14600
    // and moves on; one higher than 12960 fits no column and starts where it stands.
    if (surface.ColumnLine() >= 2 && surface.CurrentY() + rowHeight > bottom && rowHeight <= columnHeight)
        surface.NewColumn();

    const double indent = Setting(tcIndent, 0, -1).toDouble();
    for (int line = 0; line < lineCount; ++line) {
        // Read per line: the surface may have moved to another column.
        double left = surface.TextAreaLeft() + surface.IndentLeft() + indent;
        for (size_t c = 0; c < laidOut.size(); ++c) {
            const Cell& cell = laidOut[c];
            const double cellLeft = left;
            // Moved on before the skip below, so an empty cell still keeps its place.
            left += m_columns[c].Width;
            if (line >= cell.Lines.size() || cell.Lines[line].isEmpty())
                continue;
            surface.SetCurrentStyle(cell.Style);
            const QString& text = cell.Lines[line];
            const double ink = InkWidth(text, [&surface](const QString& piece) { return surface.TextWidth(piece); });
            const double room = m_columns[c].Width - 2 * kCellPadding;
            // With 500 of ink in a room of 1350, ">" adds 850 to the padding and "^" adds 425.
            double x = cellLeft + kCellPadding;
            if (m_columns[c].Align == u'>')
                x += room - ink;
            else if (m_columns[c].Align == u'^')
                x += (room - ink) / 2;
            surface.SetCurrentX(x);
            surface.Text(text);
        }
        if (line + 1 < lineCount)
            BreakLine(surface);
        else
            surface.Paragraph(QString());
    }
}

} // namespace platform::tables
