/*
 * Collects a table as column format, header and body strings and hands all three to the print
 * surface in one go, then styles the rows there. In each string a tab parts the cells and a
 * carriage return ends a row, as the surface is told when it is bound. Bind the surface first and
 * set the columns before adding cells, because the column count decides where the cells break into
 * rows. Printing empties the body but keeps format and header, so another table of the same shape
 * needs only new cells.
 */
#include "program/engine/clsGrid.h"

#include "program/common/IgnoringErrors.h"
#include "program/engine/FontStyles.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"

namespace {

const QString kTab = QStringLiteral("\t");
const QString kCr = QStringLiteral("\r");

// Table cell settings of the surface.
enum TableCellSetting : int {
    tcColWidth = 0, tcRows = 1, tcColShade = 11, tcFontColor = 21, tcFontName = 23, tcFontSize = 24, tcFontBold = 25,
};

platform::PrintSurface& Bound(platform::PrintSurface* surface)
{
    if (!surface)
        throw platform::VbError(platform::vbErrObjectNotSet);
    return *surface;
}

platform::OleColor PrintColour(qint32 colour) { return SettingsInForce().ColorMode == 1 ? 0 : platform::OleColor(colour); }

} // namespace

// The surface is held by pointer and not owned, so it must outlive the printing. Format and header
// from earlier use stay until they are set again.
void clsGrid::Initialise(platform::PrintSurface& vsPrinter)
{
    IgnoringErrors([&] {
        m_surface = &vsPrinter;
        vsPrinter.SetTableSeparators(kTab + kCr);
        m_body.clear();
        m_cellsInRow = 0;
    });
}

void clsGrid::SetColumns(const QStringList& szFmts)
{
    IgnoringErrors([&] {
        platform::PrintSurface& surface = Bound(m_surface);
        m_lastColumn = qint32(szFmts.size()) - 1;
        QStringList alignments, widths;
        for (const QString& format : szFmts) {
            // A bare number means left aligned. Otherwise the text before the first blank is the
            // alignment and the rest is the width: "> 1000" gives ">" and "1000".
            if (platform::ParseNumber(format.trimmed())) {
                alignments << QStringLiteral("<");
                widths << format.trimmed();
            } else {
                const qsizetype blank = format.indexOf(QLatin1Char(' '));
                alignments << (blank < 0 ? format : format.left(blank)).trimmed();
                widths << (blank < 0 ? QString() : format.mid(blank + 1)).trimmed();
            }
        }
        const auto font = SettingsInForce().Fonts.Item(QStringLiteral("Identifiers"));
        basCommonRoutines::SetPrinterFont(font->Name, 8, SettingsInForce().ColorMode == 2 ? font->Color : 0, font->Bold, false, false);
        qint64 total = 0;
        for (const QString& width : widths)
            total += platform::CLng(width);
        // Doubles divide by zero without failing, so this stops before a format is built from
        // infinite or undefined widths.
        if (total == 0)
            throw platform::VbError(platform::vbErrDivisionByZero);
        surface.RefreshTextArea();
        const double room = surface.TextAreaRight() - surface.TextAreaLeft() - 360;
        // Each column takes its share of the room: widths 2000 and 1000 in a text area 6360 wide
        // leave 6000, so the columns get 4000 and 2000.
        QStringList fields;
        for (qsizetype i = 0; i < widths.size(); ++i)
            fields << alignments[i] + platform::CStr(platform::CDbl(widths[i]) * room / double(total));
        m_format = fields.join(kTab) + kCr;
        m_body.clear();
        m_cellsInRow = 0;
    });
}

void clsGrid::SetHeader(const QStringList& colHeaders)
{
    IgnoringErrors([&] {
        QString titles;
        for (const QString& title : colHeaders)
            titles += title + kTab;
        m_header = TerminateRow(titles);
        m_cellsInRow = 0;
    });
}

void clsGrid::AddColumns(const QStringList& cells)
{
    IgnoringErrors([&] {
        for (const QString& cell : cells) {
            if (m_cellsInRow > 0)
                m_body += kTab;
            m_body += cell;
            // m_lastColumn is a zero-based index: with three columns it is 2, and the third cell
            // ends the row. The count lives on between calls, so a row may arrive in pieces.
            if (++m_cellsInRow > m_lastColumn) {
                m_body += kCr;
                m_cellsInRow = 0;
            }
        }
    });
}

void clsGrid::PrintGrid(const QString& FontStyle, double IndentLevel)
{
    IgnoringErrors([&] {
        platform::PrintSurface& surface = Bound(m_surface);
        surface.SetTableMode(0);
        surface.SetSpaceAfter(20);
        const double indentLeft = surface.IndentLeft();
        surface.SetIndentLeft(0);
        surface.StartTable();
        surface.AddTable(m_format, m_header, m_body);
        surface.SetTableCell(tcColShade, false);
        surface.SetTableCell(tcColWidth, 180 * IndentLevel, 0);
        const auto font = SettingsInForce().Fonts.Item(FontStyle);
        const auto styleRows = [&](int firstRow, int lastRow, bool bold) {
            surface.SetTableCell(tcFontName, font->Name, firstRow, -1, lastRow);
            surface.SetTableCell(tcFontSize, font->Size, firstRow, -1, lastRow);
            surface.SetTableCell(tcFontBold, bold, firstRow, -1, lastRow);
            surface.SetTableCell(tcFontColor, PrintColour(font->Color), firstRow, -1, lastRow);
        };
        styleRows(0, 0, true);
        // Row 0 is the header and body rows count from 1. With no body rows the range would run
        // backwards, from 1 to 0.
        const int rows = surface.TableCell(tcRows).toInt();
        if (rows >= 1)
            styleRows(1, rows, false);
        surface.EndTable();
        surface.SetSpaceAfter(10);
        surface.SetIndentLeft(indentLeft);
        surface.SetCurrentX(surface.IndentLeft());
        m_body.clear();
        m_cellsInRow = 0;
    });
}

// Puts the row end in place of the tab that SetHeader leaves behind the last title; no titles give
// a bare row end.
QString clsGrid::TerminateRow(const QString& text) const
{
    return text.size() > 2 ? text.left(text.size() - 1) + kCr : kCr;
}
