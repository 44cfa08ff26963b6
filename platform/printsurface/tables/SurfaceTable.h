#pragma once
// Tables on the print surface: AddTable's format (one "<", "^" or ">" alignment mark and a width in
// twips per column), header row and body rows, printed at EndTable row by row like paragraphs:
// cells wrap within their column, a row that does not fit the rest of the column moves on whole
// (unless it is taller than a column), and the surface pages as for any other output.

#include "platform/printsurface/Document.h"
#include <QVariant>

#include <QMap>
#include <QStringList>
#include <tuple>
#include <vector>

namespace platform {

class PrintSurface;

namespace tables {

// The cells a TableCell setting addresses; -1 means "not given".
struct TableCellRef {
    int Setting = 0;
    int Row1 = -1, Col1 = -1, Row2 = -1, Col2 = -1;
};

// The table members of the surface (StartTable ... TableMode) forward here.
class SurfaceTable {
public:
    void StartTable(PrintSurface& surface);
    void AddTable(PrintSurface& surface, const QString& format, const QString& header, const QString& body);
    QVariant TableCell(const PrintSurface& surface, const TableCellRef& cell) const;
    void SetTableCell(PrintSurface& surface, const TableCellRef& cell, const QVariant& value);
    void EndTable(PrintSurface& surface);

private:
    struct Column {
        QChar Align = u'<';
        double Width = 0;
    };
    using CellKey = std::tuple<int, int, int>;    // setting, row (-1 any), column (-1 any)

    QVariant Setting(int setting, int row, int column) const;
    void PrintRow(PrintSurface& surface, int row, const QStringList& cells, const RunStyle& base);

    std::vector<Column> m_columns;
    QStringList m_header;
    std::vector<QStringList> m_rows;
    QMap<CellKey, QVariant> m_settings;
};

} // namespace tables

} // namespace platform
