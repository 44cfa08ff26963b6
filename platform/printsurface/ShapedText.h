#pragma once
// Glyph runs of one line of text, positioned from the left end of its baseline, kept per text: source
// code repeats its words, and shaping is the dearest part of drawing text. Bounded, since many runs are
// whole lines seen once and a long output run must keep its memory flat.

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <limits>
#include <vector>

class QFont;
class QPaintDevice;

namespace platform {

// The shortest piece of a text whose glyphs stand for no other characters: one character, a surrogate
// pair, a letter with its marks, the letters of a ligature, or text no installed face has (drawn as
// boxes). Left and Right: where the piece begins and ends on the line, when known.
struct TextCluster {
    qsizetype Start = 0;
    qsizetype Length = 0;
    double Left = -std::numeric_limits<double>::infinity();
    double Right = std::numeric_limits<double>::infinity();
};

struct ShapedLine {
    QList<QGlyphRun> Runs;
    // Filled when asked for: the clusters in text order, covering the text, and each glyph's cluster
    // (per run, per glyph).
    bool HasClusters = false;
    std::vector<TextCluster> Clusters;
    std::vector<std::vector<int>> ClusterOf;
};

class ShapedTextCache {
public:
    enum Detail { GlyphsOnly, WithClusters };

    // font and device must be the same on every call.
    const ShapedLine& Shape(QStringView text, const QFont& font, QPaintDevice* device, Detail detail = GlyphsOnly);

private:
    QHash<QString, ShapedLine> m_lines;
};

} // namespace platform
