/*
 * Checks values meant for the surface's properties and throws a VbError that names the one
 * refused.
 */
#include "platform/printsurface/SurfaceErrors.h"

#include "platform/vb/VbError.h"

#include <cmath>

namespace platform {

namespace {

constexpr qint32 kInvalidPropertyValue = 380;
constexpr double kLargestFontSize = 2048;   // points

} // namespace

void InvalidValue(const QString& what)
{
    throw VbError(kInvalidPropertyValue, QStringLiteral("PrintSurface"),
                  QStringLiteral("Invalid property value: %1").arg(what));
}

void RequireLength(double twips, const QString& what)
{
    // The negated comparison refuses NaN as well, for which >= is false; isfinite is then needed
    // for infinity.
    if (!(twips >= 0) || !std::isfinite(twips))
        InvalidValue(QStringLiteral("%1 %2").arg(what).arg(twips));
}

void RequireFontSize(double points)
{
    if (!(points > 0 && points <= kLargestFontSize))
        InvalidValue(QStringLiteral("font size %1").arg(points));
}

} // namespace platform
