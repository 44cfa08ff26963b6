/*
 * Converts between twips and screen pixels using the primary screen's logical resolution, read
 * afresh on each call and separately for each axis. A missing screen is reported as 0, which
 * KnownDotsPerInch replaces before it can become a divisor.
 */
#include "platform/vb/Twips.h"

#include "platform/vb/VbConvert.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

constexpr double kUnknownDotsPerInch = 96.0;

double ScreenDotsPerInch(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return !screen ? 0.0 : horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

double KnownDotsPerInch(double dotsPerInch) { return dotsPerInch > 0.0 ? dotsPerInch : kUnknownDotsPerInch; }

} // namespace

int TwipsToPixels(double twips, double dotsPerInch)
{
    // At 96 dots per inch, 37.5 twips are exactly 2.5 pixels and give 2.
    return int(RoundHalfEven(twips * KnownDotsPerInch(dotsPerInch) / kTwipsPerInch));
}

double TwipsPerPixelX() { return kTwipsPerInch / KnownDotsPerInch(ScreenDotsPerInch(true)); }
double TwipsPerPixelY() { return kTwipsPerInch / KnownDotsPerInch(ScreenDotsPerInch(false)); }

int TwipsToPixelsX(double twips) { return TwipsToPixels(twips, ScreenDotsPerInch(true)); }
int TwipsToPixelsY(double twips) { return TwipsToPixels(twips, ScreenDotsPerInch(false)); }

int PixelsToTwipsX(double pixels) { return int(RoundHalfEven(pixels * TwipsPerPixelX())); }
int PixelsToTwipsY(double pixels) { return int(RoundHalfEven(pixels * TwipsPerPixelY())); }

QPoint TwipsToPixels(QPoint twips) { return {TwipsToPixelsX(twips.x()), TwipsToPixelsY(twips.y())}; }
QSize TwipsToPixels(QSize twips) { return {TwipsToPixelsX(twips.width()), TwipsToPixelsY(twips.height())}; }
// Corner and size are rounded separately: at 96 dots per inch, x 10 and width 10 give 1 each and
// end at 2, though 20 twips alone give 1.
QRect TwipsToPixels(const QRect& twips) { return {TwipsToPixels(twips.topLeft()), TwipsToPixels(twips.size())}; }

} // namespace platform
