/*
 * Checks that a rectangle mask sized in twips, and the mask of a shown control, leave no pixel
 * out.
 */
#include "controls/linklabel/Jumpwire.h"
#include "controls/linklabel/MRectMask.h"
#include "platform/vb/Twips.h"

#include <QRegion>
#include <gtest/gtest.h>

using namespace JumpwireKit;

TEST(MRectMask, MaskCoversTheWholeRectangleInScreenPixels)
{
    const QBitmap mask = MRectMask::CreateRectMask(1500, 337.5);
    // At 96 dpi the height is 337.5 / 15 = 22.5 pixels, so rounding matters here.
    const QSize size(platform::TwipsToPixelsX(1500), platform::TwipsToPixelsY(337.5));
    EXPECT_EQ(mask.size(), size);
    // A region built from a bitmap holds only its set pixels, so a single cleared one fails this.
    EXPECT_EQ(QRegion(mask), QRegion(QRect(QPoint(0, 0), size)));
}

TEST(MRectMask, TextStyleLabelIsMaskedToItsWholeRectangle)
{
    Jumpwire control;
    control.InitProperties();
    control.show();
    EXPECT_EQ(control.mask(), QRegion(control.rect()));
}
