#pragma once
// The rectangular mask that makes the whole rectangle of a transparent text-style label part of it.

#include <QBitmap>
#include <QSize>

namespace JumpwireKit::MRectMask {

// A monochrome mask of the given size in twips (as whole screen pixels), every pixel set; the caller
// owns it.
QBitmap CreateRectMask(double widthTwips, double heightTwips);

} // namespace JumpwireKit::MRectMask
