#pragma once
// The page layout: the sheet (its paper code and portrait size, the orientation), the margins, the
// columns and the border. The columns' edges are worked out once per change, as text placement asks for
// them with every token. A page records the sheet as it begins and follows margins, columns and border
// while it is the current one.

#include "platform/printsurface/Document.h"
#include "platform/printsurface/PrinterCodes.h"

class QPageLayout;

namespace platform {

class PageLayout {
public:
    static constexpr double kColumnSpacing = 360;   // a quarter inch between columns

    PageLayout() { Regrid(); }

    int PaperSize() const { return m_paperSize; }
    void SetPaperSize(int code);          // a code the paper table does not know raises VbError
    int Orientation() const { return m_orientation; }
    void SetOrientation(int orientation);
    // Of the sheet, orientation applied.
    double Width() const { return m_orientation == orLandscape ? m_paperHeight : m_paperWidth; }
    double Height() const { return m_orientation == orLandscape ? m_paperWidth : m_paperHeight; }
    void SetWidth(double twips);          // makes the paper custom (256)
    void SetHeight(double twips);

    double MarginLeft() const { return m_marginLeft; }
    double MarginTop() const { return m_marginTop; }
    double MarginRight() const { return m_marginRight; }
    double MarginBottom() const { return m_marginBottom; }
    void SetMarginLeft(double twips);
    void SetMarginTop(double twips);
    void SetMarginRight(double twips);
    void SetMarginBottom(double twips);

    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    // column from 1
    ColumnSpan Column(int column) const { return m_grid.Column(column); }

    int Border() const { return m_border; }
    void SetBorder(int style) { m_border = style; }

    // The sheet a printed page is drawn on.
    QPageLayout Sheet() const;
    // A page beginning on this sheet.
    Page NewPage() const;
    // What the current page follows: margins, columns and border.
    void WriteTo(Page& page) const;

private:
    void Regrid();

    int m_paperSize = kPaperLetter;
    double m_paperWidth = 12240;          // portrait sheet of the paper code (or the custom size)
    double m_paperHeight = 15840;
    int m_orientation = orPortrait;
    double m_marginLeft = 1440, m_marginTop = 1440, m_marginRight = 1440, m_marginBottom = 1440;
    int m_columns = 1;
    int m_border = pbNone;
    ColumnGrid m_grid;
};

} // namespace platform
