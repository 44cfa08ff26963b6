#pragma once
// A table collected row by row and printed through the table operations of a print surface.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {
class PrintSurface;
}

class clsGrid {
public:
    void Initialise(platform::PrintSurface& vsPrinter);
    // A format is a width in twips, or an alignment mark, a blank and a width; widths are shares of the
    // text area.
    void SetColumns(const QStringList& szFmts);
    void SetHeader(const QStringList& colHeaders);
    void AddColumns(const QStringList& cells);
    void PrintGrid(const QString& FontStyle, double IndentLevel);

    const QString& FormatText() const { return m_format; }
    const QString& HeaderText() const { return m_header; }
    const QString& BodyText() const { return m_body; }

private:
    QString TerminateRow(const QString& text) const;

    platform::PrintSurface* m_surface = nullptr;
    QString m_format;
    QString m_header;
    QString m_body;
    qint32 m_lastColumn = -1;
    qint32 m_cellsInRow = 0;
};
