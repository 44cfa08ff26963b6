#include "platform/printsurface/PageCanvas.h"

#include "platform/printsurface/FontMetricsCache.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kBorderGap = 90;      // between the text area and the border
constexpr double kBorderWidth = 15;
constexpr OleColor kBorderColor = 0;

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

void ComposeFurniture(const Document& document, const Page& page, int pageNumber, FontMetricsCache& metrics,
                      PageCanvas& canvas)
{
    if (page.Header.isEmpty() && page.Footer.isEmpty())
        return;
    const RunStyle& style = document.Styles.at(size_t(page.HeaderStyle));
    const QFontMetricsF& fontMetrics = metrics.Metrics(style);
    const double left = page.MarginLeft;
    const double right = page.Width - page.MarginRight;
    auto drawParts = [&](const QString& text, double top) {
        const QStringList parts = HeaderParts(text, pageNumber);
        const double baseline = top + fontMetrics.ascent();
        canvas.DrawText(page.HeaderStyle, QPointF(left, baseline), parts[0]);
        const double centreWidth = metrics.Width(style, parts[1]);
        canvas.DrawText(page.HeaderStyle, QPointF((left + right - centreWidth) / 2, baseline), parts[1]);
        canvas.DrawText(page.HeaderStyle, QPointF(right - metrics.Width(style, parts[2]), baseline), parts[2]);
    };
    // Each stands in the middle of its margin.
    if (!page.Header.isEmpty())
        drawParts(page.Header, std::max(0.0, (page.MarginTop - fontMetrics.height()) / 2));
    if (!page.Footer.isEmpty())
        drawParts(page.Footer,
                  page.Height - page.MarginBottom + std::max(0.0, (page.MarginBottom - fontMetrics.height()) / 2));
}

void ComposeBorder(const Page& page, PageCanvas& canvas)
{
    const bool top = page.Border == pbTop || page.Border == pbTopBottom || page.Border == pbColumnsTopBottom;
    const bool bottom = page.Border == pbBottom || page.Border == pbTopBottom || page.Border == pbColumnsTopBottom;
    const bool box = page.Border == pbBox || page.Border == pbAll;
    const bool columns = page.Border == pbColumns || page.Border == pbColumnsTopBottom || page.Border == pbAll;
    const QRectF frame(QPointF(page.MarginLeft - kBorderGap, page.MarginTop - kBorderGap),
                       QPointF(page.Width - page.MarginRight + kBorderGap, page.Height - page.MarginBottom + kBorderGap));
    if (box)
        canvas.DrawFrame(frame, kBorderWidth, kBorderColor);
    if (top)
        canvas.DrawLine(frame.topLeft(), frame.topRight(), kBorderWidth, kBorderColor);
    if (bottom)
        canvas.DrawLine(frame.bottomLeft(), frame.bottomRight(), kBorderWidth, kBorderColor);
    if (columns) {
        for (int column = 1; column < page.Columns; ++column) {
            const double x = (page.Column(column).Right + page.Column(column + 1).Left) / 2;
            canvas.DrawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()), kBorderWidth, kBorderColor);
        }
    }
}

} // namespace

void ComposePage(const Document& document, int pageNumber, FontMetricsCache& metrics, PageCanvas& canvas)
{
    const Page& page = document.Pages.at(size_t(pageNumber - 1));
    page.VisitItems(Overloaded{
        [&](const TextRun& run) { canvas.DrawText(run.Style, QPointF(run.X, run.Baseline), run.Text); },
        [&](const LineItem& line) {
            canvas.DrawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2), line.PenWidth, line.Color);
        },
        [&](const PictureItem& picture) {
            canvas.DrawPicture(QRectF(picture.X, picture.Y, picture.Width, picture.Height), picture.Image);
        },
    });
    ComposeFurniture(document, page, pageNumber, metrics, canvas);
    ComposeBorder(page, canvas);
}

} // namespace platform
