#include "controls/linklabel/Jumpwire.h"
#include "controls/linklabel/MRectMask.h"
#include "controls/shared/Twips.h"

#include <QRegion>
#include <gtest/gtest.h>

using namespace JumpwireKit;

TEST(MRectMask, RoundsEachAxisHalfToEvenWithItsOwnScale)
{
    const struct {
        double width, height, perPixelX, perPixelY;
        QSize expected;
    } cases[] = {
        {1065, 825, 15, 15, {71, 55}},
        {337.5, 352.5, 15, 15, {22, 24}},     // 22.5 -> 22, 23.5 -> 24
        {7, 23, 15, 15, {0, 2}},              // 0.47 -> 0, 1.53 -> 2
        {300, 300, 15, 12, {20, 25}},
        {150, 150, 12, 12, {12, 12}},         // 12.5 -> 12
    };
    for (const auto& c : cases)
        EXPECT_EQ(MRectMask::PixelSize(c.width, c.height, c.perPixelX, c.perPixelY), c.expected)
            << c.width << " x " << c.height;
}

TEST(MRectMask, MaskCoversTheWholeRectangleInScreenPixels)
{
    const QBitmap mask = MRectMask::CreateRectMask(1500, 337.5);
    const QSize size = MRectMask::PixelSize(1500, 337.5, controls::TwipsPerPixelX(), controls::TwipsPerPixelY());
    EXPECT_EQ(mask.size(), size);
    EXPECT_EQ(QRegion(mask), QRegion(QRect(QPoint(0, 0), size)));
}

TEST(MRectMask, TextStyleLabelIsMaskedToItsWholeRectangle)
{
    Jumpwire control;
    control.InitProperties();
    control.show();
    EXPECT_EQ(control.mask(), QRegion(control.rect()));
}
