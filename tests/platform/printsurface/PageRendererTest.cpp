// Page furniture drawn from the page record: the border styles and the header in its margin.

#include "platform/printsurface/FontMetricsCache.h"
#include "platform/printsurface/PageCanvas.h"
#include "platform/printsurface/PageRenderer.h"
#include "platform/printsurface/PrintSurface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A twip is 1/1440 inch, so a margin of 1440 twips becomes 144 pixels.
constexpr double kScale = 0.1;   // 144 dpi

// Paints page 1 at kScale. The document must hold at least one page, as front() on an empty list
// is undefined; the renderer counts pages from 1, so its page 1 is this front page.
QImage RenderFirstPage(const Document& document)
{
    const Page& page = document.Pages.front();
    QImage image(int(page.Width * kScale), int(page.Height * kScale), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the tests read untouched places as white paper.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The renderer goes on drawing in twips; the painter alone turns them into pixels.
    painter.scale(kScale, kScale);
    PageRenderer(document).Render(painter, 1);
    return image;
}

// Looks at the 3 by 3 pixels around the point, because rounding can put a thin line one pixel
// aside: 1350 twips is pixel 135, and 134 to 136 are tried. The point must lie at least one pixel
// inside the image, since the neighbours are read without a bounds check.
bool DarkAt(const QImage& image, double xTwips, double yTwips)
{
    const int x = int(xTwips * kScale);
    const int y = int(yTwips * kScale);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(image.pixel(x + dx, y + dy)) < 128)
                return true;
    return false;
}

TEST(PageRenderer, EachBorderStyleDrawsItsLines)
{
    struct Case {
        int Style;
        // Which lines the style must show. The sides share one flag because both are expected
        // together.
        bool Top, Bottom, Sides, Divider;
    };
    const Case cases[] = {
        {pbNone, false, false, false, false},       {pbBottom, false, true, false, false},
        {pbTop, true, false, false, false},         {pbTopBottom, true, true, false, false},
        {pbBox, true, true, true, false},           {pbColumns, false, false, false, true},
        {pbColumnsTopBottom, true, true, false, true}, {pbAll, true, true, true, true},
    };
    for (const Case& c : cases) {
        PrintSurface surface;
        surface.SetMarginLeft(1440);
        surface.SetMarginRight(1440);
        surface.SetMarginTop(1440);
        surface.SetMarginBottom(1440);
        surface.SetColumns(2);
        surface.SetPageBorder(c.Style);
        // No text is printed, yet the document still has a page with its border, so whatever is
        // dark belongs to the border.
        surface.StartDoc();
        surface.EndDoc();
        const Page& page = surface.GetDocument().Pages.front();
        const QImage image = RenderFirstPage(surface.GetDocument());
        const double middleX = page.Width / 2;
        const double middleY = page.Height / 2;
        // A quarter across stays clear of the side lines and the divider: on a page 12240 wide it
        // is 3060, well inside the first column. The top and bottom checks therefore see only
        // horizontal lines.
        const double quarterX = page.Width / 4;
        // Between the two columns, halfway down; the frame 90 twips outside the text area.
        const double divider = (page.Column(1).Right + page.Column(2).Left) / 2;
        EXPECT_EQ(DarkAt(image, quarterX, 1440 - 90), c.Top) << c.Style;
        EXPECT_EQ(DarkAt(image, quarterX, page.Height - 1440 + 90), c.Bottom) << c.Style;
        // Halfway down, far from the top and bottom lines, only a vertical line can be dark here.
        EXPECT_EQ(DarkAt(image, 1440 - 90, middleY), c.Sides) << c.Style;
        EXPECT_EQ(DarkAt(image, page.Width - 1440 + 90, middleY), c.Sides) << c.Style;
        EXPECT_EQ(DarkAt(image, divider, middleY), c.Divider) << c.Style;
        // Within a column nothing may be drawn in any style; 400 twips is 40 pixels off the
        // middle, far enough from the divider.
        EXPECT_FALSE(DarkAt(image, middleX - 400, middleY)) << c.Style;
    }
}

TEST(PageRenderer, HeaderAndFooterStandInTheirMarginsInTheHeaderColour)
{
    PrintSurface surface;
    surface.SetMarginTop(1440);
    surface.SetMarginBottom(1440);
    surface.SetHeaderFontSize(24);
    surface.SetHeaderColor(RGB(255, 0, 0));
    // Bars split the text into left, centre and right parts: here only the left one is filled, in
    // the footer only the right one.
    surface.SetHeader(QStringLiteral("WWWW||"));
    surface.SetFooter(QStringLiteral("||WWWW"));
    surface.StartDoc();
    surface.EndDoc();
    const QImage image = RenderFirstPage(surface.GetDocument());
    // Counts pixels that are clearly red. White fails on its green value, and so do the pale edges
    // of smoothed letters, so the count stands for solid strokes.
    auto redIn = [&](QRect area) {
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                red += QColor(image.pixel(x, y)).red() > 200 && QColor(image.pixel(x, y)).green() < 100;
        return red;
    };
    const int width = image.width();
    const int margin = int(1440 * kScale);
    EXPECT_GT(redIn(QRect(margin, 0, width / 3, margin)), 50);                            // header, left
    EXPECT_EQ(redIn(QRect(width / 2, 0, width / 2 - 1, margin)), 0);                      // nothing right
    // The height is one less than the margin so that the area ends inside the image.
    EXPECT_GT(redIn(QRect(width * 2 / 3, image.height() - margin, width / 3 - margin, margin - 1)), 50);
    EXPECT_EQ(redIn(QRect(0, margin, width - 1, image.height() - 2 * margin)), 0);        // body empty
}

TEST(PageFurniture, PartsThatWouldRunIntoEachOtherAreCutShortAndTheRightOneStaysWhole)
{
    // 100 twips a character between 0 and 10000: a line of 100 characters.
    const auto measure = [](const QString& text) { return 100.0 * text.size(); };
    struct Case {
        QStringList Parts;
        QStringList Shown;
    };
    // 11 + 90 + 4 = 105 characters, or 10500 twips: more than the whole line.
    const QString path = QStringLiteral("C:\\Scripts\\") + QString(90, u'x') + QStringLiteral(".vbs");
    // The cuts leave more than one character's width between parts. "Page 12" starts at 9300, and
    // 88 characters with the dots end at 9100; one more would end at 9200 and leave only 100.
    // "Listing", centred, starts at 4650, so the left part stops at 42 characters and the dots, at
    // 4500.
    const Case cases[] = {
        {{QStringLiteral("left"), QStringLiteral("centre"), QStringLiteral("Page 1")},
         {QStringLiteral("left"), QStringLiteral("centre"), QStringLiteral("Page 1")}},
        // The left part up to the right one.
        {{path, QString(), QStringLiteral("Page 12")}, {path.left(88) + QStringLiteral("..."), QString(), QStringLiteral("Page 12")}},
        // Up to the centre.
        {{path, QStringLiteral("Listing"), QStringLiteral("Page 3")},
         {path.left(42) + QStringLiteral("..."), QStringLiteral("Listing"), QStringLiteral("Page 3")}},
        // A long centre in the middle half, clear of the right part.
        {{QStringLiteral("a"), path, QStringLiteral("Page 3")},
         {QStringLiteral("a"), path.left(44) + QStringLiteral("..."), QStringLiteral("Page 3")}},
        {{QString(), path, QStringLiteral("Page 3")}, {QString(), path.left(82) + QStringLiteral("..."), QStringLiteral("Page 3")}},
        {{path, path, QString()}, {path.left(22) + QStringLiteral("..."), path.left(44) + QStringLiteral("..."), QString()}},
    };
    for (const Case& c : cases) {
        const auto placed = PlaceFurniture(c.Parts, 0, 10000, measure);
        QStringList shown;
        for (const FurniturePart& part : placed)
            shown << part.Text;
        EXPECT_EQ(shown, c.Shown);
        // The anchors hold even for cut or empty parts: the left one starts at the left edge, the
        // right one ends at the right edge, and the centre stays centred on the line, not on the
        // room left over.
        EXPECT_EQ(placed[0].X, 0);
        EXPECT_EQ(placed[2].X + placed[2].Width, 10000);
        EXPECT_NEAR(placed[1].X + placed[1].Width / 2, 5000, 0.01);
        // In order, apart.
        for (int i = 0; i < 2; ++i)
            for (int j = i + 1; j < 3; ++j)
                if (!placed[i].Text.isEmpty() && !placed[j].Text.isEmpty()) {
                    EXPECT_LT(placed[i].X + placed[i].Width, placed[j].X) << c.Parts.join(u'|').toStdString();
                }
    }
}

TEST(PageFurniture, BlankPartsLeaveTheirRoomToTheOthers)
{
    // 100 twips a character between 0 and 10000: a line of 100 characters.
    const auto measure = [](const QString& text) { return 100.0 * text.size(); };
    const QString name = QStringLiteral("/home/someone/Scripts/") + QString(54, u'n') + QStringLiteral(".vbs");   // 80
    const QString tooLong = name + QString(25, u'o');                                                               // 105
    const QString blank = QStringLiteral(" ");
    struct Case {
        QStringList Parts;
        QStringList Shown;
    };
    // Centred, the 80 characters run from 1000 to 9000, beyond the middle half of 2500 to 7500,
    // and stay whole since no visible part is in the way. On the left they end at 8000 and cover
    // the centre blank at 4950 to 5050, which is dropped, while the right blank at 9900 stays. Of
    // the 105 characters, 97 and three dots fill the line exactly.
    const Case cases[] = {
        // Blank neighbours: whole wherever the line has room for it.
        {{blank, name, blank}, {blank, name, blank}},
        {{QString(), name, QString()}, {QString(), name, QString()}},
        {{blank, name, QStringLiteral("Page 3")}, {blank, name, QStringLiteral("Page 3")}},
        {{name, blank, blank}, {name, QString(), blank}},   // the blank it runs over is left out
        {{name, QStringLiteral("  "), QString()}, {name, QString(), QString()}},
        // Wider than the line: cut at its ends.
        {{blank, tooLong, blank}, {QString(), tooLong.left(97) + QStringLiteral("..."), QString()}},
        {{tooLong, blank, blank}, {tooLong.left(97) + QStringLiteral("..."), QString(), QString()}},
        // A neighbour that shows: cut as before, to the middle half or up to the neighbour.
        {{QStringLiteral("Listing"), name, blank}, {QStringLiteral("Listing"), name.left(44) + QStringLiteral("..."), blank}},
        {{name, QStringLiteral("Listing"), blank}, {name.left(42) + QStringLiteral("..."), QStringLiteral("Listing"), blank}},
        {{name, blank, QStringLiteral("Page 12")}, {name, QString(), QStringLiteral("Page 12")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parts.join(u'|').toStdString());
        const auto placed = PlaceFurniture(c.Parts, 0, 10000, measure);
        QStringList shown;
        for (const FurniturePart& part : placed)
            shown << part.Text;
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(placed[0].X, 0);
        EXPECT_EQ(placed[2].X + placed[2].Width, 10000);
        EXPECT_NEAR(placed[1].X + placed[1].Width / 2, 5000, 0.01);
        for (const FurniturePart& part : placed) {
            // A part wider than the line would keep its anchor and still stick out at the other
            // end, which the checks above would not notice.
            EXPECT_GE(part.X, 0);
            EXPECT_LE(part.X + part.Width, 10000);
        }
        // Nothing drawn over another part.
        for (int i = 0; i < 2; ++i) {
            for (int j = i + 1; j < 3; ++j) {
                if (!placed[i].Text.isEmpty() && !placed[j].Text.isEmpty()) {
                    EXPECT_LE(placed[i].X + placed[i].Width, placed[j].X);
                }
            }
        }
    }
}

TEST(PageFurniture, ALongPartIsCutAfterTheLongestBeginningThatFitsHoweverItsWidthsAddUp)
{
    // Widths as shaping gives them: characters of their own widths, pairs drawn closer or further apart,
    // so that the characters measured alone say only about where the cut falls.
    const auto alone = [](QChar c) { return 60.0 + (c.unicode() % 7) * 15; };
    // Makes a measure in which two unequal neighbours are moved by pairs. Code 97, "a", is 60 + 6
    // * 15 = 150 wide and "b" is 60, so with -8 "ab" measures 202, while "aa" stays at 300. The
    // width of a joined text is thus not the sum of its pieces, the dots included.
    const auto kerned = [&](double pairs) {
        // Captures by value, because the returned function outlives the parameter pairs.
        return [=](const QString& text) {
            double width = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                width += alone(text[i]);
                if (i > 0 && text[i - 1] != text[i])
                    width += pairs;
            }
            return width;
        };
    };
    const std::function<double(const QString&)> measures[] = {kerned(0), kerned(-8), kerned(8), kerned(-25), kerned(40)};
    // A decomposed e with its accent is one grapheme: never cut apart.
    const QString text = QStringLiteral("/home/someone/Scripts/Logon and inventory/cafe\u0301 pre\u0301s/setup.vbs");
    for (const auto& measure : measures) {
        // From no room to more than enough, in steps smaller than any character, so that the empty
        // result, the bare dots, the cuts and the whole text all come up.
        for (double room = 0; room < measure(text) + 200; room += 9) {
            // The longest beginning that fits, tried one by one.
            QString expected = measure(QStringLiteral("...")) <= room ? QStringLiteral("...") : QString();
            // The whole text wins if it fits. Otherwise every end is tried and the last that fits
            // is kept, with no early stop, so the expectation rests on no assumption about how
            // widths grow. An end just before a combining mark is passed over, as it would part
            // the accent from its letter.
            if (measure(text) <= room)
                expected = text;
            else
                for (qsizetype end = 1; end < text.size(); ++end)
                    if (!text[end].isMark() && measure(text.left(end) + QStringLiteral("...")) <= room)
                        expected = text.left(end) + QStringLiteral("...");
            // A list of one part is accepted; with nothing beside it, the left part may use all
            // the room.
            EXPECT_EQ(PlaceFurniture({text}, 0, room, measure)[0].Text, expected) << room;
        }
    }
}

// The header as a page draws it: the texts in the order drawn, with where they start and end.
class RecordingCanvas : public PageCanvas {
public:
    struct Drawn {
        QString Text;
        double Left, Right;
    };
    // Keeps references only, so document and metrics must outlive the canvas. The test hands the
    // same metrics to ComposePage, so recorded widths agree with those used for placing.
    RecordingCanvas(const Document& document, FontMetricsCache& metrics) : m_document(document), m_metrics(metrics) {}
    // The right edge is not passed in; it is the origin plus the text's width in its style. Empty
    // texts are skipped, so the header's empty centre part leaves no entry.
    void DrawText(int style, QPointF origin, QStringView text) override
    {
        if (!text.isEmpty())
            Texts.push_back({text.toString(), origin.x(),
                             origin.x() + m_metrics.Width(m_document.Styles.at(size_t(style)), text.toString())});
    }
    void DrawLine(QPointF, QPointF, double, OleColor) override {}
    void DrawFrame(const QRectF&, double, OleColor) override {}
    void DrawPicture(const QRectF&, const QImage&) override {}

    std::vector<Drawn> Texts;

private:
    const Document& m_document;
    FontMetricsCache& m_metrics;
};

TEST(PageFurniture, ALongPathInTheHeaderLeavesThePageNumberWholeAndClear)
{
    PrintSurface surface;
    surface.SetHeaderFontName(QStringLiteral("Arial"));
    surface.SetHeaderFontSize(10);
    surface.SetHeader(QStringLiteral("C:\\Users\\someone\\Documents\\Projects\\Administration\\Nightly "
                                     "maintenance\\scripts that run every night\\cleanup of old backups.vbs||Page %d"));
    surface.StartDoc();
    surface.EndDoc();
    FontMetricsCache metrics;
    RecordingCanvas canvas(surface.GetDocument(), metrics);
    // Composes page 1 straight onto the recording canvas, which gives the exact positions in twips
    // without reading pixels.
    ComposePage(surface.GetDocument(), 1, metrics, canvas);
    // Fatal on failure, because the lines below index both entries.
    ASSERT_EQ(canvas.Texts.size(), 2u);
    EXPECT_TRUE(canvas.Texts[0].Text.startsWith(QStringLiteral("C:\\Users\\someone")));
    EXPECT_TRUE(canvas.Texts[0].Text.endsWith(QStringLiteral("...")));
    EXPECT_EQ(canvas.Texts[1].Text, QStringLiteral("Page 1"));
    EXPECT_LT(canvas.Texts[0].Right, canvas.Texts[1].Left);
    EXPECT_NEAR(canvas.Texts[1].Right, surface.PageWidth() - surface.MarginRight(), 0.01);
}

} // namespace

namespace {

// Printing in black draws every colour, of text, lines and pictures, in its shade of grey.
TEST(PageRenderer, InGreyEveryColourIsItsShadeOfGrey)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.SetFontSize(48);
    // The low byte is red, as in an OLE colour, so 0x0000FF is red and not blue.
    surface.SetTextColor(0x0000FF);   // red
    surface.Paragraph(QStringLiteral("Red text"));
    surface.SetPenWidth(60);
    surface.SetPenColor(0x00FF00);    // green
    surface.DrawLine(1440, 4000, 8000, 4000);
    QImage blue(40, 40, QImage::Format_ARGB32);
    blue.fill(QColor(0, 0, 255, 255));
    surface.DrawPicture(blue, 1440, 5000);
    surface.EndDoc();
    const Page& page = surface.GetDocument().Pages.front();

    const auto render = [&](PageRenderer::Colours colours) {
        QImage image(int(page.Width * kScale), int(page.Height * kScale), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(kScale, kScale);
        PageRenderer(surface.GetDocument(), colours).Render(painter, 1);
        return image;
    };
    // Counts pixels whose three channels differ; grey, black and white have them equal.
    const auto coloured = [](const QImage& image) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                pixels += qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel);
            }
        return pixels;
    };
    const QImage asRecorded = render(PageRenderer::Colours::AsRecorded);
    const QImage grey = render(PageRenderer::Colours::Grey);
    // Proves that the page has colour in the first place; without it the zero below would hold for
    // an empty page too.
    EXPECT_GT(coloured(asRecorded), 100);
    EXPECT_EQ(coloured(grey), 0);
    // Drawn where the colours were, in their shades: nothing is lost.
    for (const auto& [x, y] : {std::pair{1440.0 + 20, 4000.0}, std::pair{1440.0 + 200, 5000.0 + 200}}) {
        // The points lie on the green line and in the blue picture. By qGray's weights pure green
        // is 127 and pure blue 39, and both drawings must agree on that.
        EXPECT_EQ(qGray(grey.pixel(int(x * kScale), int(y * kScale))), qGray(asRecorded.pixel(int(x * kScale), int(y * kScale))));
        // White is 255, so this rules out that the two agree merely because nothing was drawn.
        EXPECT_LT(qGray(grey.pixel(int(x * kScale), int(y * kScale))), 200);
    }
}

} // namespace
