/*
 * Converts twips to pixels using the primary screen's resolution, read afresh on each call.
 */
#include "Twips.h"

#include "platform/vb/VbConvert.h"

#include <QGuiApplication>
#include <QScreen>

namespace controls {

namespace {

constexpr double kTwipsPerInch = 1440.0;

double DotsPerInch(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = !screen ? 0.0 : horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    // Without a screen, or with a resolution of 0, this avoids a division by zero.
    return dpi > 0.0 ? dpi : 96.0;
}

} // namespace

double TwipsPerPixelX() { return kTwipsPerInch / DotsPerInch(true); }
double TwipsPerPixelY() { return kTwipsPerInch / DotsPerInch(false); }

// At 96 dots per inch, 22.5 twips is 1.5 pixels and gives 2; 37.5 twips is 2.5 and also gives 2.
int TwipsToPixelsX(double twips) { return int(platform::RoundHalfEven(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return int(platform::RoundHalfEven(twips / TwipsPerPixelY())); }

} // namespace controls
