#include "platform/printsurface/export/HtmlExporter.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/export/Escaping.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/PageLines.h"

#include <QFileInfo>
#include <bit>
#include <cmath>

namespace platform::exports {

using namespace Qt::StringLiterals;

namespace {

QString Points(double twips)
{
    return QString::number(std::round(twips / 2.0) / 10.0);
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
        ".page{background:#fff;margin:12pt auto;box-sizing:content-box}\n"
        ".l{white-space:pre;overflow:visible}\n"
        ".hf{display:flex;justify-content:space-between;white-space:pre}\n");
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

QString Furniture(const QString& text, int style, int pageNumber)
{
    const QStringList parts = HeaderParts(text, pageNumber);
    if (parts.join(QString()).isEmpty())
        return {};
    QString html = QStringLiteral("<div class=\"hf s%1\">").arg(style);
    for (const QString& part : parts)
        html += u"<span>"_s + HtmlEscaped(part) + u"</span>"_s;
    return html + u"</div>\n"_s;
}

// The markup of a page, into html (emptied first, its room kept: pages of a listing are much alike).
void PageMarkup(const Page& page, int pageNumber, MarkupPieces& pieces, QByteArray& html)
{
    html.resize(0);
    html += QStringLiteral("<div class=\"page\" style=\"width:%1pt;min-height:%2pt;padding:%3pt %4pt %5pt %6pt\">\n")
                .arg(Points(page.Width - page.MarginLeft - page.MarginRight),
                     Points(page.Height - page.MarginTop - page.MarginBottom), Points(page.MarginTop),
                     Points(page.MarginRight), Points(page.MarginBottom), Points(page.MarginLeft))
                .toUtf8();
    html += Furniture(page.Header, page.HeaderStyle, pageNumber).toUtf8();
    double lineEnd = page.BodyTop();
    int column = 0;
    for (const PageLine& line : ReadingOrder(page)) {
        if (line.Column != column) {
            column = line.Column;
            lineEnd = page.BodyTop();
        }
        // Appended piece by piece: formatting with arg() per run was a good part of an export's time.
        html += pieces.LineOpening(line.Height);
        if (line.Top - lineEnd > kTouchingTwips) {
            html += ";margin-top:";
            html += pieces.Points(line.Top - lineEnd);
            html += "pt";
        }
        if (line.Lead() > kTouchingTwips) {
            html += ";padding-left:";
            html += pieces.Points(line.Lead());
            html += "pt";
        }
        html += "\">";
        for (size_t i = 0; i < line.Runs.size(); ++i) {
            html += pieces.SpanOpening(line.Runs[i].Style);
            html += '"';
            if (i > 0 && line.GapBefore(i) > kTouchingTwips) {
                html += " style=\"margin-left:";
                html += pieces.Points(line.GapBefore(i));
                html += "pt\"";
            }
            html += '>';
            AppendHtmlEscaped(html, line.Runs[i].Text);
            html += "</span>";
        }
        html += "</div>\n";
        lineEnd = line.Top + line.Height;
    }
    html += Furniture(page.Footer, page.HeaderStyle, pageNumber).toUtf8();
    html += "</div>\n";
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

HtmlExporter::HtmlExporter(QString target, bool paged)
    : m_target(LocalPath(target)), m_paged(paged), m_body(m_target)
{
}

void HtmlExporter::PageCompleted(const PrintSurface& surface, int page)
{
    const auto& pages = surface.GetDocument().Pages;
    // Pages complete in order, once each.
    if (page != int(m_pageEnds.size()) + 1 || page > int(pages.size()))
        return;
    PageMarkup(pages[size_t(page - 1)], page, m_pieces, m_page);
    m_body.Append(m_page);
    m_pageEnds.push_back(m_body.Size());
}

void HtmlExporter::Finish(const PrintSurface& surface)
{
    if (m_paged)
        WritePaged(surface);
    else
        WriteSingle(surface);
}

void HtmlExporter::WriteSingle(const PrintSurface& surface)
{
    m_body.WriteFile(m_target, {HtmlHead(QFileInfo(m_target).completeBaseName(), surface.GetDocument())}, {kHtmlTail});
}

void HtmlExporter::WritePaged(const PrintSurface& surface)
{
    const int count = int(m_pageEnds.size());
    for (int page = 1; page <= count; ++page) {
        const QString title = QStringLiteral("%1 - %2").arg(QFileInfo(m_target).completeBaseName(), QString::number(page));
        m_body.WriteFile(PageFileName(m_target, page),
                         {HtmlHead(title, surface.GetDocument()),
                          (FilledNavigation(surface.ExportNavigation(0), m_target, page, count) + u'\n').toUtf8()},
                         page > 1 ? m_pageEnds[size_t(page - 2)] : 0, m_pageEnds[size_t(page - 1)],
                         {(FilledNavigation(surface.ExportNavigation(1), m_target, page, count) + u'\n').toUtf8(),
                          kHtmlTail});
    }
}

} // namespace platform::exports
