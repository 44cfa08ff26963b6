/*
 * Builds a fully set bitmap from a size in twips.
 */
#include "MRectMask.h"

#include "platform/vb/Twips.h"

namespace JumpwireKit::MRectMask {

QBitmap CreateRectMask(double widthTwips, double heightTwips)
{
    const QSize size(platform::TwipsToPixelsX(widthTwips), platform::TwipsToPixelsY(heightTwips));
    // A negative width or height is raised to 0, which yields a null bitmap.
    QBitmap mask(size.expandedTo(QSize(0, 0)));
    mask.fill(Qt::color1);
    return mask;
}

} // namespace JumpwireKit::MRectMask
