#include "platform/printsurface/export/HtmlExporter.h"

#include "platform/printsurface/PageCanvas.h"
#include "platform/printsurface/export/Escaping.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/PageLines.h"

#include <QFileInfo>
#include <bit>
#include <cmath>

namespace platform::exports {

using namespace Qt::StringLiterals;

namespace {

// A length as the markup writes it (to a tenth of a point), in twips.
double WrittenTwips(double twips)
{
    return std::round(twips / 2.0) * 2.0;
}

QString Points(double twips)
{
    return QString::number(WrittenTwips(twips) / 20.0);
}

} // namespace

const QByteArray& MarkupPieces::Points(double twips)
{
    // Keyed by the exact value written, so that -0 keeps its own text.
    const quint64 key = std::bit_cast<quint64>(std::round(twips / 2.0));
    auto found = m_points.constFind(key);
    if (found == m_points.constEnd())
        found = m_points.insert(key, platform::exports::Points(twips).toUtf8());
    return *found;
}

const QByteArray& MarkupPieces::LineOpening(double height)
{
    const quint64 key = std::bit_cast<quint64>(std::round(height / 2.0));
    auto found = m_lines.constFind(key);
    if (found == m_lines.constEnd()) {
        const QByteArray& points = Points(height);
        found = m_lines.insert(key, "<div class=\"l\" style=\"height:" + points + "pt;line-height:" + points + "pt");
    }
    return *found;
}

const QByteArray& MarkupPieces::SpanOpening(int style)
{
    if (m_spans.size() <= size_t(style))
        m_spans.resize(size_t(style) + 1);
    QByteArray& opening = m_spans[size_t(style)];
    if (opening.isEmpty())
        opening = "<span class=\"s" + QByteArray::number(style);
    return opening;
}

namespace {

// A text as a double-quoted CSS string inside a <style> element.
QString CssString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\' || c == u'<' || c == u'>' || c == u'&')
            out += QStringLiteral("\\%1 ").arg(int(c.unicode()), 0, 16);
        else if (c.unicode() >= 0x20)
            out += c;
    }
    return out + u'"';
}

QString StyleSheet(const Document& document)
{
    QString css = QStringLiteral(
        "body{background:#e0e0e0;margin:0}\n"
        ".page{position:relative;background:#fff;margin:12pt auto}\n"
        ".c,.hf{position:absolute}\n"
        ".l,.hf{white-space:pre}\n"
        "@media print{body{background:none}.page{margin:0}.page+.page{break-before:page}}\n");
    // Printed from a browser, the sheets come out as the pages.
    if (!document.Pages.empty()) {
        const Page& first = document.Pages.front();
        css += QStringLiteral("@page{size:%1pt %2pt;margin:0}\n").arg(Points(first.Width), Points(first.Height));
    }
    for (size_t i = 0; i < document.Styles.size(); ++i) {
        const RunStyle& style = document.Styles[i];
        css += QStringLiteral(".s%1{font-family:%2;font-size:%3pt;")
                   .arg(QString::number(i), CssString(style.FontName), QString::number(style.FontSize));
        if (style.Bold)
            css += u"font-weight:bold;"_s;
        if (style.Italic)
            css += u"font-style:italic;"_s;
        if (style.Underline)
            css += u"text-decoration:underline;"_s;
        css += QStringLiteral("color:%1}\n").arg(OleToQColor(style.Color).name());
    }
    return css;
}

// The header or footer parts where the page shows them, cut short as the page cuts them. The right part
// is set from the right edge and the centre one centred, so that a browser's own measures of the text
// cannot move them off their places.
void AppendFurniture(const Page& page, const FurnitureLine& line, MarkupPieces& pieces, ByteAppender& html)
{
    for (size_t i = 0; i < line.Parts.size(); ++i) {
        if (line.Parts[i].Text.isEmpty())
            continue;
        html << "<div class=\"hf s";
        html.Integer(page.HeaderStyle);
        html << "\" style=\"top:" << pieces.Points(line.Top) << "pt;";
        switch (i) {
        case 0:
            html << "left:" << pieces.Points(line.Parts[0].X) << "pt";
            break;
        case 1:
            html << "left:" << pieces.Points(page.MarginLeft) << "pt;width:"
                 << pieces.Points(page.Width - page.MarginLeft - page.MarginRight) << "pt;text-align:center";
            break;
        default:
            html << "right:" << pieces.Points(page.MarginRight) << "pt";
        }
        html << "\">";
        AppendHtmlEscaped(html, line.Parts[i].Text);
        html << "</div>\n";
    }
}

// The markup of a page, into html (emptied first, its room kept: pages of a listing are much alike). The
// page box has the sheet's size; header, footer and each column of text stand where the page has them.
void PageMarkup(const Document& document, int pageNumber, FontMetricsCache& metrics, MarkupPieces& pieces,
                ByteAppender& html)
{
    const Page& page = document.Pages[size_t(pageNumber - 1)];
    html.Clear();
    html << "<div class=\"page\" style=\"width:";
    html << pieces.Points(page.Width);
    html << "pt;height:";
    html << pieces.Points(page.Height);
    html << "pt\">\n";
    const PageFurnitureLines furniture = PageFurniture(document, pageNumber, metrics);
    if (furniture.Header)
        AppendFurniture(page, *furniture.Header, pieces, html);
    // Where the flow of lines stands as written: lengths go out to a tenth of a point, so each line's
    // gap makes up for the rounding of those above it instead of letting a column drift.
    double flowEnd = page.BodyTop();
    int column = 0;
    for (const PageLine& line : ReadingOrder(page)) {
        if (line.Column != column) {
            if (column != 0)
                html << "</div>\n";
            column = line.Column;
            flowEnd = page.BodyTop();
            const ColumnSpan span = page.Column(column);
            html << "<div class=\"c\" style=\"top:";
            html << pieces.Points(page.BodyTop());
            html << "pt;left:";
            html << pieces.Points(span.Left);
            html << "pt;width:";
            html << pieces.Points(span.Right - span.Left);
            html << "pt\">\n";
        }
        // Appended piece by piece: formatting with arg() per run was a good part of an export's time.
        html << pieces.LineOpening(line.Height);
        const double gap = line.Top - flowEnd;
        if (std::abs(gap) > kTouchingTwips) {
            html << ";margin-top:";
            html << pieces.Points(gap);
            html << "pt";
            flowEnd += WrittenTwips(gap);
        }
        if (line.Lead() > kTouchingTwips) {
            html << ";padding-left:";
            html << pieces.Points(line.Lead());
            html << "pt";
        }
        html << "\">";
        for (size_t i = 0; i < line.Runs.size(); ++i) {
            html << pieces.SpanOpening(line.Runs[i].Style);
            html << '"';
            if (i > 0 && line.GapBefore(i) > kTouchingTwips) {
                html << " style=\"margin-left:";
                html << pieces.Points(line.GapBefore(i));
                html << "pt\"";
            }
            html << '>';
            AppendHtmlEscaped(html, line.Runs[i].Text);
            html << "</span>";
        }
        html << "</div>\n";
        flowEnd += WrittenTwips(line.Height);
    }
    if (column != 0)
        html << "</div>\n";
    if (furniture.Footer)
        AppendFurniture(page, *furniture.Footer, pieces, html);
    html << "</div>\n";
}

QByteArray HtmlHead(const QString& title, const Document& document)
{
    return (u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>"_s + HtmlEscaped(title)
            + u"</title>\n<style>\n"_s + StyleSheet(document) + u"</style>\n</head>\n<body>\n"_s)
        .toUtf8();
}

constexpr QByteArrayView kHtmlTail = "</body>\n</html>\n";

QString LinkAttribute(const QString& target, int page)
{
    const QString name = QFileInfo(PageFileName(target, page)).fileName();
    return u" href=\""_s + HtmlEscaped(PercentEncoded(name)) + u'"';
}

} // namespace

QString FilledNavigation(const QString& bar, const QString& target, int page, int pageCount)
{
    const QString none;
    const QStringList links{
        page > 1 ? LinkAttribute(target, 1) : none,
        page > 1 ? LinkAttribute(target, page - 1) : none,
        page < pageCount ? LinkAttribute(target, page + 1) : none,
        page < pageCount ? LinkAttribute(target, pageCount) : none,
    };
    const QStringList numbers{QString::number(page), QString::number(pageCount)};
    QString out;
    qsizetype link = 0, number = 0;
    for (qsizetype i = 0; i < bar.size(); ++i) {
        if (bar[i] == u'%' && i + 1 < bar.size() && (bar[i + 1] == u's' || bar[i + 1] == u'd')) {
            out += bar[i + 1] == u's' ? links.value(link++) : numbers.value(number++);
            ++i;
        } else {
            out += bar[i];
        }
    }
    return out;
}

HtmlExporter::HtmlExporter(const QString& target, bool paged, const std::array<QString, 2>& navigation)
    : m_target(LocalPath(target)), m_paged(paged), m_navigation(navigation), m_body(m_target)
{
}

void HtmlExporter::PageCompleted(const Document& document, int page, const QString& /*rtfHeader*/)
{
    // Pages complete in order, once each.
    if (page != int(m_pageEnds.size()) + 1 || page > int(document.Pages.size()))
        return;
    PageMarkup(document, page, m_metrics, m_pieces, m_page);
    m_body.Append(m_page.Bytes());
    m_pageEnds.push_back(m_body.Size());
}

void HtmlExporter::Finish(const Document& document)
{
    if (m_paged)
        WritePaged(document);
    else
        WriteSingle(document);
}

void HtmlExporter::WriteSingle(const Document& document)
{
    m_body.WriteFile(m_target, {HtmlHead(QFileInfo(m_target).completeBaseName(), document)}, {kHtmlTail});
}

void HtmlExporter::WritePaged(const Document& document)
{
    const int count = int(m_pageEnds.size());
    SideFiles pages;
    pages.reserve(size_t(count));
    for (int page = 1; page <= count; ++page) {
        const QString title = QStringLiteral("%1 - %2").arg(QFileInfo(m_target).completeBaseName(), QString::number(page));
        pages.push_back(m_body.Written(PageFileName(m_target, page),
                                       {HtmlHead(title, document),
                                        (FilledNavigation(m_navigation[0], m_target, page, count) + u'\n').toUtf8()},
                                       page > 1 ? m_pageEnds[size_t(page - 2)] : 0, m_pageEnds[size_t(page - 1)],
                                       {(FilledNavigation(m_navigation[1], m_target, page, count) + u'\n').toUtf8(),
                                        kHtmlTail},
                                       SideFile::Sync::WithItsSet));
    }
    PutInPlace(pages);
    RemoveLaterPages(m_target, count);
}

} // namespace platform::exports
