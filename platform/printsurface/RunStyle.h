#pragma once
// Font and colour of text, as documents keep them and every output draws them.

#include "platform/vb/OleColor.h"

#include <QFont>
#include <QString>

namespace platform {

// Font and colour of text. Documents keep each distinct one once; runs refer to it by index.
struct RunStyle {
    QString FontName;
    double FontSize = 10.0;   // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    OleColor Color = 0;

    bool operator==(const RunStyle&) const = default;
};

size_t qHash(const RunStyle& style, size_t seed = 0) noexcept;

// Equality with the name compared last: styles that differ mostly differ in colour or weight.
inline bool SameStyle(const RunStyle& a, const RunStyle& b)
{
    return a.Color == b.Color && a.FontSize == b.FontSize && a.Bold == b.Bold && a.Italic == b.Italic
        && a.Underline == b.Underline && a.FontName == b.FontName;
}

// A font for drawing in twips coordinates (pixel size = points x 20), hinting off.
QFont RenderFont(const RunStyle& style);

} // namespace platform
