#pragma once
// Controls keep their geometry in twips, as their hosts' designs do; the screen decides the pixels.

namespace controls {

// Twips per screen pixel (15 at 96 dots per inch), horizontally and vertically.
double TwipsPerPixelX();
double TwipsPerPixelY();

// Twips as whole screen pixels, rounded half to even.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);

} // namespace controls
