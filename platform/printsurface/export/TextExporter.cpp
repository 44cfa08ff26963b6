/*
 * Lays each completed page out in blanks and appends it to a spool, which Finish writes to the
 * target. Distances between runs are divided by the width of a blank in the run's own font, so the
 * spacing only approximates the printed one. Header and footer are placed by the same kind of
 * measure in a single style for the page. The pages are spooled as they come, so they must be
 * completed in order.
 */
#include "platform/printsurface/export/TextExporter.h"

#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/PageLines.h"

#include <QFontMetricsF>
#include <cmath>

namespace platform::exports {

using namespace Qt::StringLiterals;

namespace {

double BlankWidth(const Document& document, FontMetricsCache& metrics, int style)
{
    return metrics.Metrics(document.Styles.at(size_t(style))).horizontalAdvance(u' ');
}

// Blanks standing for a distance in the given style; a visible gap is never less than one blank.
QString Blanks(const Document& document, FontMetricsCache& metrics, int style, double twips)
{
    if (twips <= kTouchingTwips)
        return {};
    const double blank = BlankWidth(document, metrics, style);
    // With a blank 120 wide, a distance of 600 gives 5 blanks; one of 50 would round to 0 and is
    // raised to 1. A font without a usable blank width also gives 1.
    const int count = blank > 0 ? std::max(1, int(std::lround(twips / blank))) : 1;
    return QString(count, u' ');
}

// Left, centre and right parts placed on one line as wide as the text area, in blanks of the style.
QString FurnitureLine(const Document& document, FontMetricsCache& metrics, const Page& page, const QString& text,
                      int pageNumber, int style)
{
    const QStringList parts = HeaderParts(text, pageNumber);
    if (parts.join(QString()).isEmpty())
        return {};
    const double blank = BlankWidth(document, metrics, style);
    // The text area's width counted in blanks. If it is 0, the test below fails and the parts are
    // simply joined.
    const qsizetype width = blank > 0 ? qsizetype((page.Width - page.MarginLeft - page.MarginRight) / blank) : 0;
    const QString &left = parts[0], &centre = parts[1], &right = parts[2];
    const qsizetype centreAt = (width - centre.size()) / 2;
    const qsizetype rightAt = width - right.size();
    // At least one blank must stay between the parts. With width 80, a centre of 10 and a right
    // part of 6, they start at 35 and 74, so the left part may have up to 34 characters. If they
    // do not fit, the parts that are not empty follow each other two blanks apart.
    if (centreAt < left.size() + 1 || rightAt < centreAt + centre.size() + 1) {
        QStringList given;
        for (const QString& part : parts) {
            if (!part.isEmpty())
                given << part;
        }
        return given.join(u"  "_s) + u'\n';
    }
    QString line = left.leftJustified(centreAt) + centre;
    return line.leftJustified(rightAt) + right + u'\n';
}

} // namespace

TextExporter::TextExporter(const QString& target) : m_target(LocalPath(target)), m_text(m_target) {}

void TextExporter::PageCompleted(const Document& document, int pageNumber, const QString& /*rtfHeader*/)
{
    const auto& pages = document.Pages;
    if (pageNumber < 1 || pageNumber > int(pages.size()))
        return;
    const Page& page = pages[size_t(pageNumber - 1)];
    const PageLines lines = ReadingOrder(page);
    // Header and footer are laid out in the listing's blanks, so they line up with it.
    const int layoutStyle = lines.empty() ? page.HeaderStyle : lines.front().Runs.front().Style;
    // The form feed stands in front of each page but the first, so none is left over at the end.
    QString text = pageNumber > 1 ? u"\f"_s : QString();
    const QString header = FurnitureLine(document, m_metrics, page, page.Header, pageNumber, layoutStyle);
    // The header ends its own line already; the second line feed leaves an empty line before the
    // listing.
    if (!header.isEmpty())
        text += header + u'\n';
    for (const PageLine& line : lines) {
        text += Blanks(document, m_metrics, line.Runs.front().Style, line.Lead());
        for (size_t i = 0; i < line.Runs.size(); ++i) {
            // A gap is measured in the style of the run before it, the indentation in that of the
            // line's first run.
            if (i > 0)
                text += Blanks(document, m_metrics, line.Runs[i - 1].Style, line.GapBefore(i));
            text += line.Runs[i].Text;
        }
        text += u'\n';
    }
    const QString footer = FurnitureLine(document, m_metrics, page, page.Footer, pageNumber, layoutStyle);
    if (!footer.isEmpty())
        text += u'\n' + footer;
    m_text.Append(text.toUtf8());
}

void TextExporter::Finish(const Document&)
{
    m_text.WriteFile(m_target, {}, {});
}

} // namespace platform::exports
