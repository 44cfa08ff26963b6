#pragma once
// Screen lengths in twips, 1440 to the inch, as window and control designs keep them: the screen's own
// resolution decides the pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

constexpr double kTwipsPerInch = 1440.0;

// Twips as whole pixels at a resolution in dots per inch, rounded half to even; a resolution that is
// not known counts as 96.
int TwipsToPixels(double twips, double dotsPerInch);

// Twips per pixel of the screen (15 at 96 dots per inch), horizontally and vertically.
double TwipsPerPixelX();
double TwipsPerPixelY();

// Twips as whole screen pixels, and screen pixels as whole twips.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
int PixelsToTwipsX(double pixels);
int PixelsToTwipsY(double pixels);

// A design's point, size and rectangle in twips as screen pixels.
QPoint TwipsToPixels(QPoint twips);
QSize TwipsToPixels(QSize twips);
QRect TwipsToPixels(const QRect& twips);

} // namespace platform
