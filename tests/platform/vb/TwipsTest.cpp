/*
 * Checks that twips become pixels as twips * dpi / 1440, with halves going to the even neighbour:
 * 337.5 at 96 dpi is 22.5 and gives 22, while 352.5 is 23.5 and gives 24.
 */
#include "platform/vb/Twips.h"

#include <gtest/gtest.h>

namespace {

TEST(TwipsToPixels, RoundsHalfToEvenAtTheGivenResolution)
{
    const struct {
        double Twips, Dpi;
        int Pixels;
    } cases[] = {
        {1440, 96, 96}, {1440, 144, 144}, {345, 96, 23}, {345, 144, 34},   // 34.5 -> 34
        {375, 144, 38},                                                    // 37.5 -> 38
        {337.5, 96, 22}, {352.5, 96, 24}, {7, 96, 0}, {23, 96, 2},
        {300, 120, 25}, {150, 120, 12},                                    // 12.5 -> 12
        {100, 0, 7},                                                       // unknown: 96
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::TwipsToPixels(c.Twips, c.Dpi), c.Pixels) << c.Twips << " at " << c.Dpi;
}

} // namespace
