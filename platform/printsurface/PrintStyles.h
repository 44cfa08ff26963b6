#pragma once
// Named text styles of a print surface: a style keeps a font and a text colour under a name; applying
// one makes them the surface's current font and colour.

#include "platform/printsurface/RecentEntries.h"
#include "platform/printsurface/RunStyle.h"

#include <QHash>
#include <QString>

namespace platform {

class SurfaceFonts;

class PrintStyles {
public:
    explicit PrintStyles(SurfaceFonts& fonts) : m_fonts(fonts) {}

    // What Add keeps: the font (name, size, bold, italic, underline) and the text colour.
    static constexpr int kFontAndColor = 1;

    void Clear();
    // Stores the surface's current font and colour under the name (names ignore case); replaces a
    // style of the same name.
    void Add(const QString& name, int what = kFontAndColor);
    // Makes the style's font and colour the surface's current ones; an unknown name raises VbError 5.
    void Apply(const QString& name);
    int Count() const { return int(m_styles.size()); }
    bool Contains(const QString& name) const { return m_styles.contains(name.toCaseFolded()); }
    // The stored style; a default style for an unknown name.
    RunStyle Style(const QString& name) const { return m_styles.value(name.toCaseFolded()); }

private:
    SurfaceFonts& m_fonts;
    QHash<QString, RunStyle> m_styles;
    // Styles found by the name as it was asked for: callers apply a few names per token, and folding
    // the case of each would cost a new string every time.
    QHash<QString, RunStyle> m_byAskedName;
    // The names applied last, compared before any hashing.
    struct Recent {
        QString Name;
        RunStyle Style;
    };
    RecentEntries<Recent, 8> m_recent;
};

} // namespace platform
