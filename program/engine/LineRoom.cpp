/*
 * Checks that the page area between the margins can hold one line and one wide character, and
 * words the message for the user when it cannot. The largest values over all font classes count,
 * so the styles must already exist on the surface.
 */
#include "program/engine/LineRoom.h"

#include "program/settings/MarginRoom.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PrintSurface.h"

#include <algorithm>

namespace basCommonRoutines {

QString NoRoomForALine(platform::PrintSurface& surface)
{
    double lineHeight = 0;
    double characterWidth = 0;
    for (const QString& fontClass : SettingsInForce().Fonts.Keys()) {
        const platform::RunStyle style = surface.Styles().Style(fontClass);
        lineHeight = std::max(lineHeight, surface.LineHeight(style));
        characterWidth = std::max(characterWidth, surface.Metrics(style).horizontalAdvance(QLatin1Char('W')));
    }
    const double height = surface.PageHeight() - surface.MarginTop() - surface.MarginBottom();
    const double width = surface.PageWidth() - surface.MarginLeft() - surface.MarginRight();
    // An exact fit is enough. On a page 15840 high, margins of 8000 and 7700 leave 140, too little
    // for a line of 200.
    if (height >= lineHeight && width >= characterWidth)
        return {};
    using marginroom::Way;
    // When both directions are too small, the message speaks of the height alone.
    const Way way = height < lineHeight ? Way::Height : Way::Width;
    const QString unit = SettingsInForce().MeasuringSystem;
    return marginroom::Named(marginroom::Margins::Of(SettingsInForce()), way) + QStringLiteral(" leave no room for a line on a page ")
        + marginroom::Length(way == Way::Height ? surface.PageHeight() : surface.PageWidth(), unit)
        + (way == Way::Height ? QStringLiteral(" high") : QStringLiteral(" wide"))
        + QStringLiteral(", so no pages were made.\n\nPlease make them smaller in the Page Layout Preferences.");
}

} // namespace basCommonRoutines
