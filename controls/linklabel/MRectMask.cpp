#include "MRectMask.h"

#include "controls/shared/Twips.h"
#include "platform/vb/VbConvert.h"

namespace JumpwireKit::MRectMask {

QSize PixelSize(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY)
{
    return QSize(int(platform::RoundHalfEven(widthTwips / twipsPerPixelX)),
                 int(platform::RoundHalfEven(heightTwips / twipsPerPixelY)));
}

QBitmap CreateRectMask(double widthTwips, double heightTwips)
{
    const QSize size = PixelSize(widthTwips, heightTwips, controls::TwipsPerPixelX(), controls::TwipsPerPixelY());
    QBitmap mask(size.expandedTo(QSize(0, 0)));
    mask.fill(Qt::color1);
    return mask;
}

} // namespace JumpwireKit::MRectMask
