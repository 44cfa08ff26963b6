// Page furniture drawn from the page record: the border styles and the header in its margin.

#include "platform/printsurface/PageRenderer.h"
#include "platform/printsurface/PrintSurface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr double kScale = 0.1;   // 144 dpi

QImage RenderFirstPage(const Document& document)
{
    const Page& page = document.Pages.front();
    QImage image(int(page.Width * kScale), int(page.Height * kScale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    PageRenderer(document).Render(painter, 1);
    return image;
}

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
        surface.StartDoc();
        surface.EndDoc();
        const Page& page = surface.GetDocument().Pages.front();
        const QImage image = RenderFirstPage(surface.GetDocument());
        const double middleX = page.Width / 2;
        const double middleY = page.Height / 2;
        const double quarterX = page.Width / 4;
        // Between the two columns, halfway down; the frame 90 twips outside the text area.
        const double divider = (page.Column(1).Right + page.Column(2).Left) / 2;
        EXPECT_EQ(DarkAt(image, quarterX, 1440 - 90), c.Top) << c.Style;
        EXPECT_EQ(DarkAt(image, quarterX, page.Height - 1440 + 90), c.Bottom) << c.Style;
        EXPECT_EQ(DarkAt(image, 1440 - 90, middleY), c.Sides) << c.Style;
        EXPECT_EQ(DarkAt(image, page.Width - 1440 + 90, middleY), c.Sides) << c.Style;
        EXPECT_EQ(DarkAt(image, divider, middleY), c.Divider) << c.Style;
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
    surface.SetHeader(QStringLiteral("WWWW||"));
    surface.SetFooter(QStringLiteral("||WWWW"));
    surface.StartDoc();
    surface.EndDoc();
    const QImage image = RenderFirstPage(surface.GetDocument());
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
    EXPECT_GT(redIn(QRect(width * 2 / 3, image.height() - margin, width / 3 - margin, margin - 1)), 50);
    EXPECT_EQ(redIn(QRect(0, margin, width - 1, image.height() - 2 * margin)), 0);        // body empty
}

} // namespace
