/*
 * Hashes the same six fields that the style's equality compares, and builds the font a style is
 * drawn with.
 */
#include "platform/printsurface/RunStyle.h"

#include <QHashFunctions>
#include <algorithm>
#include <cmath>

namespace platform {

size_t qHash(const RunStyle& style, size_t seed) noexcept
{
    return qHashMulti(seed, style.FontName, style.FontSize, style.Bold, style.Italic, style.Underline,
                      style.Color);
}

QFont RenderFont(const RunStyle& style)
{
    QFont font(style.FontName);
    // 10 points give 200 pixels; Qt takes no pixel size below 1, so tiny sizes are held there.
    font.setPixelSize(std::max(1, int(std::lround(style.FontSize * 20))));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace platform
