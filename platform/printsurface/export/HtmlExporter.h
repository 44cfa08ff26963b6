#pragma once
// HTML export: one UTF-8 file, or one file per page with the navigation bars of ExportNavigation
// above and below each page. Each page is a box of the sheet's size with its header, columns and footer
// where the page has them. Text keeps the fonts and colours of its runs. Pages are written as they
// complete; the style sheet, which needs every style of the document, goes in front at the end.

#include "platform/printsurface/ByteAppender.h"
#include "platform/printsurface/FontMetricsCache.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/Exporters.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace platform::exports {

// Pieces of markup that recur on every page, made once: lengths (points to a tenth; a page has a handful
// of distinct ones), the opening of a line by its height and of a run's span by its style.
class MarkupPieces {
public:
    const QByteArray& Points(double twips);
    const QByteArray& LineOpening(double height);   // <div class="l" style="height:Hpt;line-height:Hpt
    const QByteArray& SpanOpening(int style);       // <span class="sN"

private:
    QHash<quint64, QByteArray> m_points;
    QHash<quint64, QByteArray> m_lines;
    std::vector<QByteArray> m_spans;
};

class HtmlExporter final : public DocumentExporter {
public:
    // navigation: the bars above and below each page of a paged export.
    HtmlExporter(const QString& target, bool paged, const std::array<QString, 2>& navigation);

    void PageCompleted(const Document& document, int page, const QString& rtfHeader) override;
    void Finish(const Document& document) override;

private:
    void WriteSingle(const Document& document);
    // Every page under a name of its own first; then all in place, and the rest of a longer old set gone.
    void WritePaged(const Document& document);

    QString m_target;
    bool m_paged;
    std::array<QString, 2> m_navigation;
    ExportSpool m_body;                     // each page's markup (UTF-8), in page order
    std::vector<qint64> m_pageEnds;         // where each page's markup ends in m_body
    ByteAppender m_page;                    // the page being made; its room serves the next
    MarkupPieces m_pieces;
    FontMetricsCache m_metrics;             // for header and footer parts cut short as the page cuts them
};

// The bar with its "%s" slots filled, in order, by the attributes of the first, previous, next and
// last page links (empty where there is no such page) and its "%d" slots by page and page count.
QString FilledNavigation(const QString& bar, const QString& target, int page, int pageCount);

} // namespace platform::exports
