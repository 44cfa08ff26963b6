#pragma once
// Where output goes and how text flows there: the current column and position (CurrentX, CurrentY), the
// indent and the space after paragraphs, and the line being filled (its tallest run and ascent;
// ColumnLine counts the lines of the column that received output). Runs are placed on the current page
// and paragraphs wrapped to the column's edges; output that would pass the bottom margin moves on to the
// next column or page first. Measuring a paragraph wraps it the same way without placing it.

#include "platform/printsurface/Document.h"
#include "platform/printsurface/PageLayout.h"
#include "platform/printsurface/SurfaceFonts.h"

#include <functional>

namespace platform {

class TextFlow {
public:
    // Moves output on to the next column, or past the last one to a new page: the surface's NewColumn,
    // which raises its events.
    using NextColumn = std::function<void()>;

    TextFlow(Document& document, SurfaceFonts& fonts, const PageLayout& layout, NextColumn nextColumn)
        : m_document(document), m_fonts(fonts), m_layout(layout), m_nextColumn(std::move(nextColumn))
    {
    }

    int Column() const { return m_column; }
    int ColumnLine() const { return m_columnLine; }
    void SetColumnLine(int line) { m_columnLine = line; }
    double CurrentX() const { return m_currentX; }
    void SetCurrentX(double twips) { m_currentX = twips; }
    double CurrentY() const { return m_currentY; }
    void SetCurrentY(double twips) { m_currentY = twips; }
    double IndentLeft() const { return m_indentLeft; }
    void SetIndentLeft(double twips) { m_indentLeft = twips; }
    double SpaceAfter() const { return m_spaceAfter; }
    void SetSpaceAfter(double twips) { m_spaceAfter = twips; }
    double MeasuredHeight() const { return m_measuredHeight; }
    // The current column's edges.
    ColumnSpan TextArea() const { return m_layout.Column(m_column); }

    // A new page (the last of the document) is open: output starts at the top of its first column.
    void StartPage();
    // The next column of the page: the line ends, output starts at the column's top.
    void StartNextColumn();
    // Ends the current line's runs on their common baseline.
    void FinishLine();
    // The current page is closed: no line of it is left to end.
    void PageClosed() { m_pageOpen = false; }

    void Text(const QString& text);       // at the current position; line breaks in it end lines
    void Paragraph(const QString& text);  // wrapped from the current position; ends the line, then SpaceAfter
    void MeasureText(const QString& text);
    void MeasureParagraph(const QString& text);

private:
    Page& CurrentPage() { return m_document.Pages.back(); }
    void StartColumn();
    void PlaceRun(const QString& text);
    void BreakIfPastBottom(double height);
    void EndLine();
    void WrapParagraph(const QString& text, bool measureOnly, double* height);

    Document& m_document;
    SurfaceFonts& m_fonts;
    const PageLayout& m_layout;
    NextColumn m_nextColumn;

    bool m_pageOpen = false;
    int m_column = 1;
    int m_columnLine = 1;
    double m_currentX = 1440, m_currentY = 1440;
    double m_indentLeft = 0, m_spaceAfter = 0;
    double m_measuredHeight = 0;
    bool m_lineHasOutput = false;
    double m_lineHeight = 0;              // tallest run on the current line
    double m_lineAscent = 0;
};

} // namespace platform
