/*
 * Lays out a recorded page and hands its parts to a PageCanvas: the recorded items first, then the
 * header and footer, and the border last, over the rest. PageFurniture chooses font, measure and
 * height of the header and footer lines, and PlaceFurniture shares out each line's width among its
 * three parts. Measuring goes through the canvas when that can tell a width, so that parts are
 * placed by the widths they are drawn with.
 */
#include "platform/printsurface/PageCanvas.h"

#include "platform/printsurface/FontMetricsCache.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {

namespace {

constexpr double kBorderGap = 90;      // between the text area and the border
constexpr double kBorderWidth = 15;
constexpr OleColor kBorderColor = 0;
constexpr double kFurnitureGap = 144;   // between two parts of a header line

const QString kEllipsis = QStringLiteral("...");

// Joins several lambdas into one callable, so that the type of the visited item picks the one to
// run.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// text itself when it is no wider than room, else its longest beginning (whole graphemes) that fits
// with "..." behind it; nothing when not even that fits.
QString Elided(const QString& text, double room, const std::function<double(const QString&)>& measure)
{
    if (measure(text) <= room)
        return text;
    // The whole text has already been refused, so its own end is left out of the candidates.
    std::vector<qsizetype> ends;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = graphemes.toNextBoundary(); at > 0 && at < text.size(); at = graphemes.toNextBoundary())
        ends.push_back(at);
    const auto fits = [&](qsizetype end) { return measure(text.left(end) + kEllipsis) <= room; };
    // Halving needs widths that grow with the text; a long path then takes a handful of
    // measurements instead of one per grapheme.
    const auto firstTooLong = std::partition_point(ends.begin(), ends.end(), fits);
    if (firstTooLong == ends.begin())
        return measure(kEllipsis) <= room ? kEllipsis : QString();
    return text.left(*(firstTooLong - 1)) + kEllipsis;
}

// A part that shows nothing: empty, or blanks only ("{Blank}" is one blank).
bool IsBlank(const QString& text)
{
    // An empty text passes as well, since all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Separator_Space; });
}

bool Overlap(const FurniturePart& a, const FurniturePart& b)
{
    // Strict comparisons: parts whose edges merely touch do not overlap.
    return a.X < b.X + b.Width && b.X < a.X + a.Width;
}

void ComposeBorder(const Page& page, PageCanvas& canvas)
{
    const bool top = page.Border == pbTop || page.Border == pbTopBottom || page.Border == pbColumnsTopBottom;
    const bool bottom = page.Border == pbBottom || page.Border == pbTopBottom || page.Border == pbColumnsTopBottom;
    const bool box = page.Border == pbBox || page.Border == pbAll;
    const bool columns = page.Border == pbColumns || page.Border == pbColumnsTopBottom || page.Border == pbAll;
    // The frame lies outside the text area. A sheet of 12240 by 15840 with margins of 1440 gets
    // one from (1350, 1350) to (10890, 14490).
    const QRectF frame(QPointF(page.MarginLeft - kBorderGap, page.MarginTop - kBorderGap),
                       QPointF(page.Width - page.MarginRight + kBorderGap, page.Height - page.MarginBottom + kBorderGap));
    if (box)
        canvas.DrawFrame(frame, kBorderWidth, kBorderColor);
    if (top)
        canvas.DrawLine(frame.topLeft(), frame.topRight(), kBorderWidth, kBorderColor);
    if (bottom)
        canvas.DrawLine(frame.bottomLeft(), frame.bottomRight(), kBorderWidth, kBorderColor);
    if (columns) {
        // Rules stand midway between neighbouring columns, one fewer than there are columns, so a
        // single column gets none.
        for (int column = 1; column < page.Columns; ++column) {
            const double x = (page.Column(column).Right + page.Column(column + 1).Left) / 2;
            canvas.DrawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()), kBorderWidth, kBorderColor);
        }
    }
}

} // namespace

// The order matters: the right part is placed first because it is never cut, the centre next
// within what that leaves, and the left part last, up to whichever follows it. Missing entries of
// parts count as empty, as value() returns an empty text for them.
std::array<FurniturePart, 3> PlaceFurniture(const QStringList& parts, double left, double right,
                                            const std::function<double(const QString&)>& measure)
{
    std::array<FurniturePart, 3> placed;
    FurniturePart& leftPart = placed[0];
    FurniturePart& centre = placed[1];
    FurniturePart& rightPart = placed[2];
    // Only a part that shows something is a neighbour to keep clear of.
    const bool leftShows = !IsBlank(parts.value(0));
    const bool rightShows = !IsBlank(parts.value(2));
    rightPart.Text = parts.value(2);
    rightPart.Width = measure(rightPart.Text);
    rightPart.X = right - rightPart.Width;
    // The centre stays centred, clear of the right part, and leaves a left part a quarter of the line.
    const double middle = (left + right) / 2;
    // Room is twice the shorter half, because the centre grows to both sides of the middle. On a
    // line from 1440 to 10800 the middle is 6120; a right part 2000 wide starts at 8800 and leaves
    // 2 * (8800 - 144 - 6120) = 5072. A left part lowers that to 2 * (6120 - 2340 - 144 - 1440) =
    // 4392, and a centre of that width leaves the left part exactly 2340, a quarter of the line.
    double centreRoom = right - left;
    if (rightShows)
        centreRoom = std::min(centreRoom, 2 * (rightPart.X - kFurnitureGap - middle));
    if (leftShows)
        centreRoom = std::min(centreRoom, 2 * (middle - (right - left) / 4 - kFurnitureGap - left));
    centre.Text = Elided(parts.value(1), centreRoom, measure);
    centre.Width = measure(centre.Text);
    centre.X = middle - centre.Width / 2;
    // The left part ends before whichever comes next.
    const double leftEnd = !IsBlank(centre.Text) ? centre.X - kFurnitureGap
                         : rightShows            ? rightPart.X - kFurnitureGap
                                                 : right;
    leftPart.Text = Elided(parts.value(0), leftEnd - left, measure);
    leftPart.Width = measure(leftPart.Text);
    leftPart.X = left;
    // Blanks that a neighbour runs over are left out, so that nothing is drawn over its text.
    const double anchors[] = {left, middle, right};
    // Only parts with visible text can push a blank one out, so two blanks leave each other alone
    // and a part is not compared with itself to any effect. The emptied part keeps its place in
    // the array, with no width, at its anchor.
    for (size_t i = 0; i < placed.size(); ++i) {
        const FurniturePart& part = placed[i];
        if (part.Text.isEmpty() || !IsBlank(part.Text))
            continue;
        if (std::any_of(placed.begin(), placed.end(),
                        [&](const FurniturePart& other) { return !IsBlank(other.Text) && Overlap(part, other); }))
            placed[i] = FurniturePart{QString(), anchors[i], 0};
    }
    return placed;
}

PageFurnitureLines PageFurniture(const Document& document, int pageNumber, FontMetricsCache& metrics,
                                 PageCanvas* canvas)
{
    const Page& page = document.Pages.at(size_t(pageNumber - 1));
    PageFurnitureLines lines;
    // Returning here also spares looking up a style and font that nothing would use.
    if (page.Header.isEmpty() && page.Footer.isEmpty())
        return lines;
    const RunStyle& style = document.Styles.at(size_t(page.HeaderStyle));
    FontMetricsCache::Font& font = metrics.FontOf(style);
    const double height = font.Metrics().height();
    // The canvas is asked with the same style index the parts are later drawn in; without a
    // canvas, or when it gives no width, the cached font metrics answer.
    const auto measure = [&](const QString& text) {
        const std::optional<double> drawn = canvas ? canvas->DrawnWidth(page.HeaderStyle, text) : std::nullopt;
        return drawn ? *drawn : font.Width(text);
    };
    const auto line = [&](const QString& text, double top) {
        return FurnitureLine{top, font.Ascent(),
                             PlaceFurniture(HeaderParts(text, pageNumber), page.MarginLeft,
                                            page.Width - page.MarginRight, measure)};
    };
    // Each stands in the middle of its margin.
    if (!page.Header.isEmpty())
        lines.Header = line(page.Header, std::max(0.0, (page.MarginTop - height) / 2));
    if (!page.Footer.isEmpty())
        lines.Footer = line(page.Footer, page.Height - page.MarginBottom + std::max(0.0, (page.MarginBottom - height) / 2));
    return lines;
}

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
    // Passing the canvas on lets it measure the very texts it is about to draw.
    const PageFurnitureLines furniture = PageFurniture(document, pageNumber, metrics, &canvas);
    for (const std::optional<FurnitureLine>* line : {&furniture.Header, &furniture.Footer}) {
        if (!*line)
            continue;
        // Top plus ascent gives the baseline DrawText expects. Parts left empty are passed on too,
        // so a canvas has to accept an empty text.
        for (const FurniturePart& part : (*line)->Parts)
            canvas.DrawText(page.HeaderStyle, QPointF(part.X, (*line)->Top + (*line)->Ascent), part.Text);
    }
    ComposeBorder(page, canvas);
}

} // namespace platform
