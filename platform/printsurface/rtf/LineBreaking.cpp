/*
 * Wraps text into lines for a given width and ends a surface's line without paragraph spacing.
 */
#include "platform/printsurface/rtf/LineBreaking.h"

#include "platform/printsurface/PrintSurface.h"

namespace platform::flow {

QStringList WrapLines(const QString& text, double width, const MeasureText& measure)
{
    QStringList lines;
    for (const QString& hardLine : HardLines(text)) {
        LineBreaker breaker(hardLine, measure);
        // An empty hard line gives the breaker nothing to return, so its blank line is added here.
        if (breaker.AtEnd())
            lines << QString();
        while (!breaker.AtEnd())
            lines << breaker.Next(width, true);
    }
    return lines;
}

void BreakLine(PrintSurface& surface)
{
    const double spaceAfter = surface.SpaceAfter();
    // Zero only for this paragraph; the caller's spacing is put back afterwards.
    surface.SetSpaceAfter(0);
    surface.Paragraph(QString());
    surface.SetSpaceAfter(spaceAfter);
}

} // namespace platform::flow
