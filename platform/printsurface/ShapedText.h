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
// boxes). Right: where the piece ends on the line, when known.
struct TextCluster {
    qsizetype Start = 0;
    qsizetype Length = 0;
    double Right = std::numeric_limits<double>::infinity();
};

struct ShapedLine {
    QList<QGlyphRun> Runs;
    // The text's advance, as the font's metrics measure it.
    double Width = 0;
    // Filled by a cache that keeps clusters: the clusters in text order, covering the text, each glyph's
    // cluster (per run, per glyph), and per run whether it is drawn in the box face.
    std::vector<TextCluster> Clusters;
    std::vector<std::vector<int>> ClusterOf;
    std::vector<bool> InBoxFace;
    // One run, left to right, in a face with outlines, its glyphs one for each character in text order.
    bool OneGlyphEach = false;
};

class ShapedTextCache {
public:
    enum Detail { GlyphsOnly, WithClusters };

    explicit ShapedTextCache(Detail detail = GlyphsOnly) : m_detail(detail) {}

    // font and device must be the same on every call.
    const ShapedLine& Shape(QStringView text, const QFont& font, QPaintDevice* device);

private:
    Detail m_detail;
    QHash<QString, ShapedLine> m_lines;
};

} // namespace platform
