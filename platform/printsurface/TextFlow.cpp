/*
 * Places text run by run on the document's last page, moving right by each run's width and down by
 * each ended line's height. Plain text is split at its hard breaks and paragraphs are also wrapped
 * by LineBreaker; both end in PlaceRun, which makes room before it places anything. Making room
 * calls back to the owner, which may start another column or page, so position and line state can
 * change in the middle of a text. A page must be open before text is placed.
 */
#include "platform/printsurface/TextFlow.h"

#include "platform/printsurface/LineBreaker.h"

#include <algorithm>

namespace platform {

void TextFlow::StartPage()
{
    // The line of the former page is not ended here: FinishLine has to run before the new page is
    // added, because CurrentPage is by now the new one.
    m_pageOpen = true;
    m_column = 1;
    StartColumn();
}

void TextFlow::StartNextColumn()
{
    // Comes before StartColumn, which clears the ascent the line's baseline needs.
    FinishLine();
    ++m_column;
    StartColumn();
}

void TextFlow::StartColumn()
{
    m_columnLine = 1;
    m_lineHasOutput = false;
    m_lineHeight = 0;
    m_lineAscent = 0;
    m_currentX = TextArea().Left + m_indentLeft;
    m_currentY = m_layout.MarginTop();
}

void TextFlow::FinishLine()
{
    // With no page open the document may have no pages at all, and taking the last one would be
    // undefined.
    if (m_pageOpen)
        CurrentPage().Runs.EndLine(m_lineAscent);
}

void TextFlow::BreakIfPastBottom(double height)
{
    // At the top of a column a run is placed even if it is taller than the column; moving on would
    // never find room for it. Elsewhere, on a page 15840 high with a bottom margin of 1440, a run
    // of 240 fits at 14160 but not at 14390.
    const bool atColumnTop = !m_lineHasOutput && m_currentY <= m_layout.MarginTop() + kSamePosition;
    if (atColumnTop || m_currentY + height <= m_layout.Height() - m_layout.MarginBottom() + kSamePosition)
        return;
    m_nextColumn();
}

void TextFlow::PlaceRun(const QString& text)
{
    if (text.isEmpty())
        return;
    const double height = m_fonts.LineHeight();
    // Must precede the reading of position and page below, as it may change both.
    BreakIfPastBottom(height);
    FontMetricsCache::Font& font = m_fonts.Font();
    const double ascent = font.Ascent();
    const double width = font.Width(text);
    const int style = m_fonts.StyleIndex(m_document);

    CurrentPage().PlaceText(text, style, m_currentX, m_currentY, ascent, width, height);
    m_lineHeight = std::max(m_lineHeight, height);
    m_lineAscent = std::max(m_lineAscent, ascent);
    m_currentX += width;
    // Only the first run of a line counts it, so three runs side by side add one.
    if (!m_lineHasOutput) {
        m_lineHasOutput = true;
        ++m_columnLine;
    }
}

void TextFlow::EndLine()
{
    FinishLine();
    // At the top of a fresh column there is no line to end yet.
    const bool atColumnTop = !m_lineHasOutput && m_columnLine < 2 && m_currentY <= m_layout.MarginTop() + kSamePosition;
    // A line with output is as high as its tallest run; an empty one takes the current font's
    // height. At a column's top an empty line takes none, so "\nabc" puts "abc" on the first line.
    if (m_lineHasOutput)
        m_currentY += m_lineHeight;
    else if (!atColumnTop)
        m_currentY += m_fonts.LineHeight();
    m_lineHasOutput = false;
    m_lineHeight = 0;
    m_lineAscent = 0;
    m_currentX = TextArea().Left + m_indentLeft;
}

void TextFlow::Text(const QString& text)
{
    if (!HasLineBreak(text)) {
        PlaceRun(text);
        return;
    }
    const QStringList lines = HardLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            EndLine();
        PlaceRun(lines[i]);
    }
}

void TextFlow::Paragraph(const QString& text)
{
    if (!text.isEmpty())
        WrapParagraph(text, false, nullptr);
    // Empty text still ends the line and adds the space. Neither is checked against the bottom
    // margin; the next run placed is.
    EndLine();
    m_currentY += m_spaceAfter;
}

void TextFlow::MeasureText(const QString& text)
{
    m_measuredHeight = m_fonts.TextHeight(text);
}

void TextFlow::MeasureParagraph(const QString& text)
{
    double height = 0;
    WrapParagraph(text, true, &height);
    m_measuredHeight = height;
}

// Lines as full as the text area takes them, from the current position on; the last stays open.
void TextFlow::WrapParagraph(const QString& text, bool measureOnly, double* height)
{
    // Placing text may move to another column, so the edges are read afresh.
    auto lineStart = [this] { return TextArea().Left + m_indentLeft; };
    // Stands in for m_currentX while measuring, so that the real position stays put.
    double measuredX = m_currentX;
    auto x = [&] { return measureOnly ? measuredX : m_currentX; };
    int endedLines = 0;
    auto endLine = [&](const QString& line) {
        if (!measureOnly) {
            PlaceRun(line);
            EndLine();
        }
        ++endedLines;
        measuredX = lineStart();
    };
    const platform::MeasureText measure = [this](const QString& piece) { return m_fonts.Font().Width(piece); };

    const QStringList hardLines = HardLines(text);
    for (qsizetype h = 0; h < hardLines.size(); ++h) {
        LineBreaker breaker(hardLines[h], measure);
        QString line;
        while (!breaker.AtEnd()) {
            // The first line gets only what is left of the column: from 4000 to a right edge of
            // 10800 that is 6800. Later lines start at the indent.
            line = breaker.Next(TextArea().Right - x(), x() <= lineStart() + kSamePosition);
            if (breaker.AtEnd())
                break;
            endLine(line);
        }
        // The last piece of a hard line ends only if another hard line follows.
        if (h + 1 < hardLines.size())
            endLine(line);
        else if (!measureOnly)
            PlaceRun(line);
    }
    // The open last line counts too: three ended lines at 240 each give 960.
    if (height)
        *height = (endedLines + 1) * m_fonts.LineHeight();
}

} // namespace platform
