#pragma once
// The rectangular mask that makes the whole rectangle of a transparent text-style label part of it.

#include <QBitmap>
#include <QSize>

namespace JumpwireKit::MRectMask {

// A size in twips as whole screen pixels, each axis rounded half to even with its own twips per pixel.
QSize PixelSize(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY);

// A monochrome mask of the given size in twips, every pixel set; the caller owns it.
QBitmap CreateRectMask(double widthTwips, double heightTwips);

} // namespace JumpwireKit::MRectMask
