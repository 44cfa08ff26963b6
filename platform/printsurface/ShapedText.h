#pragma once
// Glyph runs of one line of text, positioned from the left end of its baseline, kept per text: source
// code repeats its words, and shaping is the dearest part of drawing text. Bounded, since many runs are
// whole lines seen once and a long output run must keep its memory flat.

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QFont;
class QPaintDevice;

namespace platform {

class ShapedTextCache {
public:
    // font and device must be the same on every call.
    const QList<QGlyphRun>& Shape(QStringView text, const QFont& font, QPaintDevice* device);

private:
    QHash<QString, QList<QGlyphRun>> m_runs;
};

} // namespace platform
