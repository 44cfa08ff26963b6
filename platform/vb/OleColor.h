#pragma once
// Colour values as the platform stores them: 0x00BBGGRR, or a system colour when the high bit is set.

#include <QColor>
#include <QtGlobal>

namespace platform {

using OleColor = quint32;

constexpr OleColor kSystemColorFlag = 0x80000000u;

constexpr OleColor RGB(int red, int green, int blue)
{
    return OleColor(red & 0xFF) | (OleColor(green & 0xFF) << 8) | (OleColor(blue & 0xFF) << 16);
}

// The platform's system colour indexes the windows use (button face, window text...).
enum SystemColorIndex : int {
    COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10, COLOR_INACTIVEBORDER = 11, COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23, COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26,
};

constexpr OleColor SystemColor(SystemColorIndex index) { return kSystemColorFlag | OleColor(index); }

constexpr bool IsSystemColor(OleColor color) { return (color & kSystemColorFlag) != 0; }

// System colours resolve through the application palette; an unknown index gives black.
QColor OleToQColor(OleColor color);
// Always an RGB value (never a system colour); alpha is dropped.
OleColor QColorToOle(const QColor& color);

} // namespace platform
