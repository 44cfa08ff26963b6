#include "platform/printsurface/PrintSurface.h"

#include "platform/printsurface/FontMetricsCache.h"
#include "platform/printsurface/LineBreaker.h"
#include "platform/printsurface/PaperTable.h"
#include "platform/printsurface/export/Exporters.h"
#include "platform/printsurface/rtf/RichTextFlow.h"
#include "platform/printsurface/tables/SurfaceTable.h"
#include "platform/vb/VbError.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kColumnSpacing = 360;   // a quarter inch between columns

} // namespace

PrintSurface::PrintSurface(QObject* parent)
    : QObject(parent), m_styles(*this), m_metrics(std::make_unique<FontMetricsCache>())
{
}

namespace {

PrintSurface::DestroyedHook& DestroyedHookSlot()
{
    static PrintSurface::DestroyedHook hook;
    return hook;
}

} // namespace

PrintSurface::~PrintSurface()
{
    if (const DestroyedHook& hook = DestroyedHookSlot())
        hook(this);
}

void PrintSurface::SetDestroyedHook(DestroyedHook hook)
{
    DestroyedHookSlot() = std::move(hook);
}

// ---- document ----

void PrintSurface::StartDoc()
{
    m_errorCode = errNone;
    if (m_documentState == docOpen || m_documentState == docPrinting) {
        RaiseError(errAlreadyOpen);
        return;
    }
    const QString name = m_document.Name;
    m_document.Clear();
    m_document.Name = name;
    m_document.ScaleOutput = m_scaleOutput;
    m_styleIndex = -1;
    m_recentStyles.Clear();   // their indexes were the last document's
    m_currentPage = 0;
    m_previewPage = 1;
    m_documentState = docOpen;
    m_exporter.reset();
    m_exportFailure.clear();
    m_exportRtfHeader.clear();   // set per source file: an earlier document's must not head this one
    if (!m_exportFile.isEmpty())
        Exporting([this] { m_exporter = exports::CreateExporter({m_exportFormat, m_exportFile, m_exportNavigation}); });
    BeginPage();
}

void PrintSurface::EndDoc()
{
    if (m_documentState != docOpen)
        return;
    ClosePage();
    m_documentState = docEnded;
    if (m_exporter) {
        Exporting([this] { m_exporter->Finish(m_document); });
        m_exporter.reset();
    }
    m_exportFile.clear();   // an export ends with its document: later previews and prints write no file
    emit ViewChanged();
    if (!m_preview)
        PrintDoc(false, 0, 0);
}

void PrintSurface::EnsureDocumentOpen()
{
    if (m_documentState != docOpen)
        StartDoc();
}

bool PrintSurface::HasOpenPage() const
{
    return m_documentState == docOpen && !m_document.Pages.empty();
}

Page& PrintSurface::CurrentPageRecord()
{
    return m_document.Pages.back();
}

Page PrintSurface::NewPageRecord() const
{
    Page page;
    page.Width = PageWidth();
    page.Height = PageHeight();
    page.PaperSize = m_paperSize;
    page.Orientation = m_orientation;
    page.ColumnSpacing = kColumnSpacing;
    return page;
}

void PrintSurface::PageRecordChanged()
{
    if (!HasOpenPage())
        return;
    Page& page = CurrentPageRecord();
    page.MarginLeft = m_marginLeft;
    page.MarginTop = m_marginTop;
    page.MarginRight = m_marginRight;
    page.MarginBottom = m_marginBottom;
    page.Columns = m_columns;
    page.Border = m_pageBorder;
    page.Header = m_header;
    page.Footer = m_footer;
    page.HeaderStyle = m_document.StyleIndex(m_headerStyle);
    page.HeaderFlag = m_headerFlag;
}

void PrintSurface::BeginPage()
{
    m_document.Pages.push_back(NewPageRecord());
    m_document.Pages.back().BuildIn(m_pageRoom);
    PageRecordChanged();
    m_currentPage = PageCount();
    m_currentColumn = 1;
    m_columnLine = 1;
    m_lineHasOutput = false;
    m_lineHeight = 0;
    m_lineAscent = 0;
    m_currentX = TextAreaLeft() + m_indentLeft;
    m_currentY = m_marginTop;
    emit NewPageEvent();
}

void PrintSurface::ClosePage()
{
    FinishLineBaselines();
    if (HasOpenPage())
        CurrentPageRecord().Finish(m_pageRoom);
    if (m_exporter)
        Exporting([this] { m_exporter->PageCompleted(m_document, m_currentPage, m_exportRtfHeader); });
}

template <typename Step>
void PrintSurface::Exporting(Step step)
{
    try {
        step();
    } catch (const VbError& error) {
        m_exporter.reset();   // removes what it had written
        m_exportFailure = error.Description;
        RaiseError(errCannotOpenFile);
    }
}

// ---- pages and columns ----

void PrintSurface::NewPage()
{
    if (m_documentState != docOpen) {
        StartDoc();
        return;
    }
    ClosePage();
    BeginPage();
}

void PrintSurface::NewColumn()
{
    if (m_documentState != docOpen || m_currentColumn >= m_columns) {
        NewPage();
        return;
    }
    FinishLineBaselines();
    m_lineHasOutput = false;
    m_lineHeight = 0;
    m_lineAscent = 0;
    ++m_currentColumn;
    m_columnLine = 1;
    m_currentX = TextAreaLeft() + m_indentLeft;
    m_currentY = m_marginTop;
    emit NewColumnEvent();
}

void PrintSurface::SetPreviewPage(int page)
{
    m_previewPage = std::clamp(page, 1, std::max(1, PageCount()));
    emit ViewChanged();
}

// ---- page layout ----

void PrintSurface::SetPaperSize(int code)
{
    if (code == kPaperCustom) {
        m_paperSize = code;
        return;
    }
    const std::optional<QPageSize> paper = StandardPaper(code);
    if (!paper)
        InvalidValue(QStringLiteral("paper size %1").arg(code));
    const QSizeF twips = PaperSizeTwips(*paper);
    m_paperSize = code;
    m_paperWidth = twips.width();
    m_paperHeight = twips.height();
}

void PrintSurface::SetPageOrientation(int orientation)
{
    if (orientation != orPortrait && orientation != orLandscape)
        InvalidValue(QStringLiteral("orientation %1").arg(orientation));
    m_orientation = orientation;
}

double PrintSurface::PageWidth() const
{
    return m_orientation == orLandscape ? m_paperHeight : m_paperWidth;
}

double PrintSurface::PageHeight() const
{
    return m_orientation == orLandscape ? m_paperWidth : m_paperHeight;
}

void PrintSurface::SetPageWidth(double twips)
{
    RequireLength(twips, QStringLiteral("page width"));
    if (twips == 0)
        InvalidValue(QStringLiteral("page width 0"));
    m_paperSize = kPaperCustom;
    (m_orientation == orLandscape ? m_paperHeight : m_paperWidth) = twips;
}

void PrintSurface::SetPageHeight(double twips)
{
    RequireLength(twips, QStringLiteral("page height"));
    if (twips == 0)
        InvalidValue(QStringLiteral("page height 0"));
    m_paperSize = kPaperCustom;
    (m_orientation == orLandscape ? m_paperWidth : m_paperHeight) = twips;
}

void PrintSurface::SetColumns(int columns)
{
    if (columns < 1)
        InvalidValue(QStringLiteral("columns %1").arg(columns));
    m_columns = columns;
    PageRecordChanged();
}

void PrintSurface::SetMarginLeft(double twips)
{
    RequireLength(twips, QStringLiteral("margin"));
    m_marginLeft = twips;
    PageRecordChanged();
}

void PrintSurface::SetMarginTop(double twips)
{
    RequireLength(twips, QStringLiteral("margin"));
    m_marginTop = twips;
    PageRecordChanged();
}

void PrintSurface::SetMarginRight(double twips)
{
    RequireLength(twips, QStringLiteral("margin"));
    m_marginRight = twips;
    PageRecordChanged();
}

void PrintSurface::SetMarginBottom(double twips)
{
    RequireLength(twips, QStringLiteral("margin"));
    m_marginBottom = twips;
    PageRecordChanged();
}

void PrintSurface::SetLineSpacing(double percent)
{
    RequireLength(percent, QStringLiteral("line spacing"));
    m_lineSpacing = percent;
}

void PrintSurface::SetScaleOutput(int percent)
{
    if (percent < 0)
        InvalidValue(QStringLiteral("scale %1").arg(percent));
    m_scaleOutput = percent;
    m_document.ScaleOutput = percent;
}

void PrintSurface::SetPageBorder(int style)
{
    m_pageBorder = style;
    PageRecordChanged();
}

// ---- preview ----

void PrintSurface::SetZoom(double percent)
{
    if (!(percent > 0) || !std::isfinite(percent))
        InvalidValue(QStringLiteral("zoom %1").arg(percent));
    m_zoom = std::clamp(percent, std::min(m_zoomMin, m_zoomMax), std::max(m_zoomMin, m_zoomMax));
    emit ViewChanged();
}

void PrintSurface::SetZoomMin(double percent)
{
    if (!(percent > 0) || !std::isfinite(percent))
        InvalidValue(QStringLiteral("zoom %1").arg(percent));
    m_zoomMin = percent;
    SetZoom(m_zoom);
}

void PrintSurface::SetZoomMax(double percent)
{
    if (!(percent > 0) || !std::isfinite(percent))
        InvalidValue(QStringLiteral("zoom %1").arg(percent));
    m_zoomMax = percent;
    SetZoom(m_zoom);
}

void PrintSurface::SetZoomMode(int mode)
{
    if (mode < zmPercentage || mode > zmStretch)
        InvalidValue(QStringLiteral("zoom mode %1").arg(mode));
    m_zoomMode = mode;
    emit ViewChanged();
}

void PrintSurface::SetBackColor(OleColor color)
{
    m_backColor = color;
    emit ViewChanged();
}

void PrintSurface::SetEmptyColor(OleColor color)
{
    m_emptyColor = color;
    emit ViewChanged();
}

void PrintSurface::UserZoom(double zoom, int mode)
{
    emit BeforeUserZoom(zoom);
    m_zoomMode = mode;
    SetZoom(zoom);
    emit AfterUserZoom();
}

void PrintSurface::UserPage(int page)
{
    page = std::clamp(page, 1, std::max(1, PageCount()));
    if (page == m_previewPage)
        return;
    emit BeforeUserPage(page);
    SetPreviewPage(page);
    emit AfterUserPage();
}

// ---- output ----

void PrintSurface::BreakIfPastBottom(double height)
{
    const bool atColumnTop = !m_lineHasOutput && m_currentY <= m_marginTop + kSamePosition;
    if (atColumnTop || m_currentY + height <= PageHeight() - m_marginBottom + kSamePosition)
        return;
    if (m_currentColumn < m_columns)
        NewColumn();
    else
        NewPage();
}

void PrintSurface::PlaceRun(const QString& text)
{
    if (text.isEmpty())
        return;
    const double height = CurrentLineHeight();
    BreakIfPastBottom(height);
    FontMetricsCache::Font& font = CurrentFont();
    const double ascent = font.Ascent();
    const double width = font.Width(text);
    if (m_styleIndex < 0)
        m_styleIndex = m_document.StyleIndex(m_style);

    CurrentPageRecord().PlaceText(text, m_styleIndex, m_currentX, m_currentY, ascent, width, height);
    m_lineHeight = std::max(m_lineHeight, height);
    m_lineAscent = std::max(m_lineAscent, ascent);
    m_currentX += width;
    if (!m_lineHasOutput) {
        m_lineHasOutput = true;
        ++m_columnLine;
    }
}

void PrintSurface::FinishLineBaselines()
{
    if (HasOpenPage())
        CurrentPageRecord().Runs.EndLine(m_lineAscent);
}

void PrintSurface::EndLine()
{
    FinishLineBaselines();
    // At the top of a fresh column there is no line to end yet.
    const bool atColumnTop = !m_lineHasOutput && m_columnLine < 2 && m_currentY <= m_marginTop + kSamePosition;
    if (m_lineHasOutput)
        m_currentY += m_lineHeight;
    else if (!atColumnTop)
        m_currentY += CurrentLineHeight();
    m_lineHasOutput = false;
    m_lineHeight = 0;
    m_lineAscent = 0;
    m_currentX = TextAreaLeft() + m_indentLeft;
}

void PrintSurface::Text(const QString& text)
{
    EnsureDocumentOpen();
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

void PrintSurface::Paragraph(const QString& text)
{
    EnsureDocumentOpen();
    if (!text.isEmpty())
        WrapParagraph(text, false, nullptr);
    EndLine();
    m_currentY += m_spaceAfter;
}

// Lines as full as the text area takes them, from the current position on; the last stays open.
void PrintSurface::WrapParagraph(const QString& text, bool measureOnly, double* height)
{
    // Placing text may move to another column, so the edges are read afresh.
    auto lineStart = [this] { return TextAreaLeft() + m_indentLeft; };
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
    const platform::MeasureText measure = [this](const QString& piece) { return CurrentFont().Width(piece); };

    const QStringList hardLines = HardLines(text);
    for (qsizetype h = 0; h < hardLines.size(); ++h) {
        LineBreaker breaker(hardLines[h], measure);
        QString line;
        while (!breaker.AtEnd()) {
            line = breaker.Next(TextAreaRight() - x(), x() <= lineStart() + kSamePosition);
            if (breaker.AtEnd())
                break;
            endLine(line);
        }
        if (h + 1 < hardLines.size())
            endLine(line);
        else if (!measureOnly)
            PlaceRun(line);
    }
    if (height)
        *height = (endedLines + 1) * CurrentLineHeight();
}

void PrintSurface::TextRTF(const QString& rtf)
{
    EnsureDocumentOpen();
    flow::FlowRichText(*this, rtf);
}

void PrintSurface::RefreshTextArea()
{
}

double PrintSurface::TextAreaLeft() const
{
    return TextArea().Left;
}

double PrintSurface::TextAreaRight() const
{
    return TextArea().Right;
}

ColumnSpan PrintSurface::TextArea() const
{
    // Asked several times per token, while the layout it follows seldom changes.
    const TextAreaLayout layout{PageWidth(), m_marginLeft, m_marginRight, m_columns, m_currentColumn};
    if (!(layout == m_textAreaLayout)) {
        m_textArea = ColumnEdges(layout.SheetWidth, layout.MarginLeft, layout.MarginRight, layout.Columns,
                                 kColumnSpacing, layout.Column);
        m_textAreaLayout = layout;
    }
    return m_textArea;
}

// ---- measuring ----

double PrintSurface::TextWidth(const QString& text) const
{
    if (!HasLineBreak(text))
        return CurrentFont().Width(text);
    double widest = 0;
    for (const QString& line : HardLines(text))
        widest = std::max(widest, CurrentFont().Width(line));
    return widest;
}

double PrintSurface::TextHeight(const QString& text) const
{
    return (HasLineBreak(text) ? HardLines(text).size() : 1) * CurrentLineHeight();
}

void PrintSurface::MeasureText(const QString& text)
{
    m_measuredHeight = TextHeight(text);
}

void PrintSurface::MeasureParagraph(const QString& text)
{
    double height = 0;
    WrapParagraph(text, true, &height);
    m_measuredHeight = height;
}

double PrintSurface::LineHeight(const RunStyle& style) const
{
    const double spacing = m_lineSpacing > 0 ? m_lineSpacing : 100;
    return m_metrics->LineSpacing(style) * spacing / 100.0;
}

FontMetricsCache::Font& PrintSurface::CurrentFont() const
{
    if (!m_font)
        m_font = &m_metrics->FontOf(m_style);
    return *m_font;
}

double PrintSurface::CurrentLineHeight() const
{
    const double spacing = m_lineSpacing > 0 ? m_lineSpacing : 100;
    return CurrentFont().LineSpacing() * spacing / 100.0;
}

const QFontMetricsF& PrintSurface::Metrics(const RunStyle& style) const
{
    return m_metrics->Metrics(style);
}

// ---- font ----

void PrintSurface::FontChanged()
{
    m_styleIndex = -1;
    m_font = nullptr;
}

void PrintSurface::SetFontName(const QString& name)
{
    m_style.FontName = name;
    FontChanged();
}

void PrintSurface::SetFontSize(double points)
{
    RequireFontSize(points);
    m_style.FontSize = points;
    FontChanged();
}

void PrintSurface::SetFontBold(bool bold)
{
    m_style.Bold = bold;
    FontChanged();
}

void PrintSurface::SetFontItalic(bool italic)
{
    m_style.Italic = italic;
    FontChanged();
}

void PrintSurface::SetFontUnderline(bool underline)
{
    m_style.Underline = underline;
    FontChanged();
}

void PrintSurface::SetTextColor(OleColor color)
{
    m_style.Color = color;
    m_styleIndex = -1;
}

void PrintSurface::SetCurrentStyle(const RunStyle& style)
{
    // Styles are applied per token; the same one again keeps the font's metrics and document entry.
    if (SameStyle(style, m_style))
        return;
    // A few styles take turns: each keeps its document entry and font for when it comes back (once: a
    // style remembered twice would push another out).
    const auto remembered = [&](const RunStyle& wanted) {
        return m_recentStyles.Find([&](const RecentStyle& entry) { return SameStyle(entry.Style, wanted); });
    };
    if (m_styleIndex >= 0 && !remembered(m_style))
        m_recentStyles.Remember({m_style, m_styleIndex, m_font});
    m_style = style;
    FontChanged();
    if (const RecentStyle* recent = remembered(style)) {
        m_styleIndex = recent->Index;
        m_font = recent->Font;
    }
}

// ---- header and footer ----

void PrintSurface::SetHeader(const QString& text)
{
    SetPageField(m_header, text);
}

void PrintSurface::SetFooter(const QString& text)
{
    SetPageField(m_footer, text);
}

void PrintSurface::SetHeaderFontName(const QString& name)
{
    SetPageField(m_headerStyle.FontName, name);
}

void PrintSurface::SetHeaderFontSize(double points)
{
    RequireFontSize(points);
    SetPageField(m_headerStyle.FontSize, points);
}

void PrintSurface::SetHeaderFontBold(bool bold)
{
    SetPageField(m_headerStyle.Bold, bold);
}

void PrintSurface::SetHeaderFontItalic(bool italic)
{
    SetPageField(m_headerStyle.Italic, italic);
}

void PrintSurface::SetHeaderFontUnderline(bool underline)
{
    SetPageField(m_headerStyle.Underline, underline);
}

void PrintSurface::SetHeaderColor(OleColor color)
{
    SetPageField(m_headerStyle.Color, color);
}

void PrintSurface::SetHeaderFlag(bool flag)
{
    SetPageField(m_headerFlag, flag);
}

// ---- drawing ----

PrintSurface::LineMark PrintSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    EnsureDocumentOpen();
    return {m_currentPage, CurrentPageRecord().AddLine(LineItem{x1, y1, x2, y2, m_penWidth, m_penColor})};
}

bool PrintSurface::RedrawLine(const LineMark& mark, double x1, double y1, double x2, double y2)
{
    if (!HasOpenPage() || mark.Page != m_currentPage || mark.Id == 0)
        return false;
    return CurrentPageRecord().RedrawLine(mark.Id, LineItem{x1, y1, x2, y2, m_penWidth, m_penColor});
}

namespace {

double DotsPerInch(int dotsPerMeter)
{
    return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
}

} // namespace

double PrintSurface::PictureWidth(const QImage& picture)
{
    return picture.width() * 1440.0 / DotsPerInch(picture.dotsPerMeterX());
}

double PrintSurface::PictureHeight(const QImage& picture)
{
    return picture.height() * 1440.0 / DotsPerInch(picture.dotsPerMeterY());
}

void PrintSurface::DrawPicture(const QImage& picture, double x, double y, double width, double height)
{
    EnsureDocumentOpen();
    if (picture.isNull())
        return;
    PictureItem item;
    item.Image = picture;
    item.X = x;
    item.Y = y;
    item.Width = width >= 0 ? width : PictureWidth(picture);
    item.Height = height >= 0 ? height : PictureHeight(picture);
    CurrentPageRecord().AddPicture(std::move(item));
}

// ---- errors ----

void PrintSurface::RaiseError(int code, const QString& description)
{
    m_errorCode = code;
    m_errorDescription = description;
    emit Error();
}

// ---- export ----

QString PrintSurface::ExportNavigation(int index) const
{
    if (index < 0 || index > 1)
        InvalidValue(QStringLiteral("navigation bar %1").arg(index));
    return m_exportNavigation[index];
}

void PrintSurface::SetExportNavigation(int index, const QString& html)
{
    if (index < 0 || index > 1)
        InvalidValue(QStringLiteral("navigation bar %1").arg(index));
    m_exportNavigation[index] = html;
}

// ---- tables ----

tables::SurfaceTable& PrintSurface::Tables() const
{
    if (!m_tables)
        m_tables = std::make_unique<tables::SurfaceTable>();
    return *m_tables;
}

void PrintSurface::StartTable()
{
    EnsureDocumentOpen();
    Tables().StartTable(*this);
}

void PrintSurface::AddTable(const QString& format, const QString& header, const QString& body)
{
    EnsureDocumentOpen();
    Tables().AddTable(*this, format, header, body);
}

QVariant PrintSurface::TableCell(int setting, int row1, int col1, int row2, int col2) const
{
    return Tables().TableCell(*this, tables::TableCellRef{setting, row1, col1, row2, col2});
}

void PrintSurface::SetTableCell(int setting, const QVariant& value, int row1, int col1, int row2, int col2)
{
    Tables().SetTableCell(*this, tables::TableCellRef{setting, row1, col1, row2, col2}, value);
}

void PrintSurface::EndTable()
{
    EnsureDocumentOpen();
    Tables().EndTable(*this);
}

} // namespace platform
