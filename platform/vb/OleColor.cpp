/*
 * Translates between packed colour values and QColor. A plain value is unpacked byte by byte; a
 * system colour has its low 16 bits mapped to a palette role and group, which the palette then
 * resolves. The way back yields plain RGB, so a system colour does not survive a round trip.
 */
#include "OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {

// NColorRoles means that the index has no palette counterpart, as with 25. The group is written in
// every case, so the caller may pass it uninitialised.
QPalette::ColorRole RoleOf(int index, QPalette::ColorGroup* group)
{
    *group = QPalette::Active;
    switch (index) {
    case COLOR_WINDOW: case COLOR_INFOBK: return index == COLOR_INFOBK ? QPalette::ToolTipBase : QPalette::Base;
    case COLOR_WINDOWTEXT: case COLOR_MENUTEXT: case COLOR_CAPTIONTEXT: return QPalette::WindowText;
    case COLOR_INFOTEXT: return QPalette::ToolTipText;
    case COLOR_BTNFACE: case COLOR_MENU: case COLOR_SCROLLBAR: case COLOR_ACTIVEBORDER:
    case COLOR_INACTIVEBORDER: case COLOR_APPWORKSPACE: case COLOR_BACKGROUND: return QPalette::Button;
    case COLOR_BTNTEXT: return QPalette::ButtonText;
    case COLOR_BTNSHADOW: return QPalette::Mid;
    case COLOR_3DDKSHADOW: case COLOR_WINDOWFRAME: return QPalette::Shadow;
    case COLOR_BTNHIGHLIGHT: return QPalette::Light;
    case COLOR_3DLIGHT: return QPalette::Midlight;
    case COLOR_HIGHLIGHT: case COLOR_ACTIVECAPTION: return QPalette::Highlight;
    case COLOR_HIGHLIGHTTEXT: return QPalette::HighlightedText;
    case COLOR_HOTLIGHT: return QPalette::Link;
    case COLOR_GRAYTEXT: case COLOR_INACTIVECAPTIONTEXT:
        *group = QPalette::Disabled;
        return QPalette::WindowText;
    case COLOR_INACTIVECAPTION: *group = QPalette::Inactive; return QPalette::Highlight;
    default: return QPalette::NColorRoles;
    }
}

} // namespace

QColor OleToQColor(OleColor color)
{
    // Red sits in the lowest byte: 0x000000FF gives (255, 0, 0).
    if (!IsSystemColor(color))
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    QPalette::ColorGroup group;
    const QPalette::ColorRole role = RoleOf(int(color & 0xFFFF), &group);
    if (role == QPalette::NColorRoles)
        return QColor(Qt::black);
    // Without a GUI application there is no application palette to ask, so a default-constructed
    // one stands in.
    const QPalette palette = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::palette() : QPalette();
    return palette.color(group, role);
}

OleColor QColorToOle(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace platform
