#pragma once
// Tables on the print surface: AddTable's format (one "<", "^" or ">" alignment mark and a width in
// twips per column), header row and body rows, printed at EndTable row by row like paragraphs:
// cells wrap within their column, a row that does not fit the rest of the column moves on whole
// (unless it is taller than a column), and the surface pages as for any other output.

#include "platform/printsurface/Document.h"
#include "platform/printsurface/SurfaceExtensions.h"

#include <QMap>
#include <QStringList>
#include <tuple>
#include <vector>

namespace platform::tables {

class SurfaceTable final : public TableBuilder {
public:
    void StartTable(PrintSurface& surface) override;
    void AddTable(PrintSurface& surface, const QString& format, const QString& header, const QString& body) override;
    QVariant TableCell(const PrintSurface& surface, const TableCellRef& cell) const override;
    void SetTableCell(PrintSurface& surface, const TableCellRef& cell, const QVariant& value) override;
    void EndTable(PrintSurface& surface) override;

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

} // namespace platform::tables
