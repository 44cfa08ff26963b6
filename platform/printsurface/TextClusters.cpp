#include "platform/printsurface/TextClusters.h"

#include <QMultiHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <numeric>

namespace platform {

namespace {

// Longer texts become one cluster: each grapheme's glyphs are looked up along the whole line.
constexpr qsizetype kLongestTextMapped = 2000;

class DisjointSets {
public:
    explicit DisjointSets(size_t count) : m_parent(count) { std::iota(m_parent.begin(), m_parent.end(), 0); }

    int Root(int item)
    {
        while (m_parent[size_t(item)] != item)
            item = m_parent[size_t(item)] = m_parent[size_t(m_parent[size_t(item)])];
        return item;
    }
    void Join(int a, int b) { m_parent[size_t(Root(a))] = Root(b); }

private:
    std::vector<int> m_parent;
};

void OneClusterEach(ShapedLine& shaped, qsizetype count)
{
    shaped.Clusters.resize(size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        shaped.Clusters[size_t(i)] = {i, 1};
}

// The common case: one glyph for each character, the face's own for it, left to right.
bool IsOneGlyphPerCharacter(QStringView text, const ShapedLine& shaped)
{
    if (shaped.Runs.size() != 1 || shaped.Runs.front().isRightToLeft())
        return false;
    const QGlyphRun& run = shaped.Runs.front();
    if (run.glyphIndexes().size() != text.size() || shaped.InBoxFace.front())
        return false;
    for (const QChar c : text)
        if (c.isSurrogate())
            return false;
    return run.rawFont().glyphIndexesForString(text.toString()) == run.glyphIndexes();
}

// Asks the line for the glyphs of each grapheme and finds them among the runs; graphemes that share a
// glyph (a ligature) join, and so do the graphemes of a run of boxes, which stand for nothing one by one.
// False when a glyph is not found again.
bool MapGraphemes(QStringView text, const QTextLine& line, ShapedLine& shaped)
{
    std::vector<qsizetype> bounds{0};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary())
        bounds.push_back(at);
    if (bounds.back() != text.size())
        bounds.push_back(text.size());
    const int count = int(bounds.size()) - 1;

    QMultiHash<quint32, std::pair<int, int>> placesOf;   // glyph -> (run, index)
    std::vector<std::vector<int>> owner(size_t(shaped.Runs.size()));
    std::vector<QList<QPointF>> placed(size_t(shaped.Runs.size()));
    for (qsizetype r = 0; r < shaped.Runs.size(); ++r) {
        placed[size_t(r)] = shaped.Runs[r].positions();
        const QList<quint32> glyphs = shaped.Runs[r].glyphIndexes();
        owner[size_t(r)].assign(size_t(glyphs.size()), -1);
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            placesOf.insert(glyphs[i], {int(r), int(i)});
    }

    DisjointSets sets{size_t(count)};
    std::vector<bool> drawn(static_cast<size_t>(count), false);
    for (int g = 0; g < count; ++g) {
        for (const QGlyphRun& part : line.glyphRuns(int(bounds[size_t(g)]), int(bounds[size_t(g) + 1] - bounds[size_t(g)]))) {
            const QList<quint32> glyphs = part.glyphIndexes();
            const QList<QPointF> positions = part.positions();
            for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
                int* found = nullptr;
                for (auto place = placesOf.constFind(glyphs[k]); place != placesOf.constEnd() && place.key() == glyphs[k]; ++place) {
                    const auto [r, i] = *place;
                    const QPointF delta = placed[size_t(r)][i] - positions[k];
                    if (std::abs(delta.x()) < kSamePlace && std::abs(delta.y()) < kSamePlace
                        && shaped.Runs[r].rawFont() == part.rawFont()) {
                        found = &owner[size_t(r)][size_t(i)];
                        break;
                    }
                }
                if (!found)
                    return false;
                if (*found < 0)
                    *found = g;
                else
                    sets.Join(*found, g);
                drawn[size_t(g)] = true;
            }
        }
    }
    for (const auto& glyphs : owner)
        for (const int g : glyphs)
            if (g < 0)
                return false;
    // A grapheme drawn with no glyph of its own (a tab, a joiner) goes with its neighbour.
    for (int g = 0; g < count; ++g)
        if (!drawn[size_t(g)] && count > 1)
            sets.Join(g, g > 0 ? g - 1 : g + 1);
    for (qsizetype r = 0; r < shaped.Runs.size(); ++r)
        if (shaped.InBoxFace[size_t(r)])
            for (const int g : owner[size_t(r)])
                sets.Join(g, owner[size_t(r)].front());

    // Clusters are unbroken pieces of the text: a set that leaves gaps takes what lies between.
    std::vector<int> last(static_cast<size_t>(count), 0);
    for (int g = 0; g < count; ++g)
        last[size_t(sets.Root(g))] = std::max(last[size_t(sets.Root(g))], g);
    std::vector<int> clusterOf(static_cast<size_t>(count));
    for (int first = 0; first < count;) {
        int end = first;
        for (int g = first; g <= end; ++g)
            end = std::max(end, last[size_t(sets.Root(g))]);
        for (int g = first; g <= end; ++g)
            clusterOf[size_t(g)] = int(shaped.Clusters.size());
        const qsizetype start = bounds[size_t(first)];
        const qsizetype after = bounds[size_t(end) + 1];
        shaped.Clusters.push_back(
            {start, after - start, std::max(line.cursorToX(int(start)), line.cursorToX(int(after)))});
        first = end + 1;
    }
    for (size_t r = 0; r < owner.size(); ++r)
        for (size_t i = 0; i < owner[r].size(); ++i)
            shaped.ClusterOf[r][i] = clusterOf[size_t(owner[r][i])];
    return true;
}

} // namespace

bool IsBoxFace(const QRawFont& face)
{
    return !face.isValid() || face.fontTable("head").isEmpty();
}

void FindClusters(QStringView text, const QTextLine& line, ShapedLine& shaped)
{
    shaped.Clusters.clear();
    shaped.ClusterOf.assign(size_t(shaped.Runs.size()), {});
    shaped.InBoxFace.assign(size_t(shaped.Runs.size()), false);
    for (qsizetype r = 0; r < shaped.Runs.size(); ++r) {
        shaped.ClusterOf[size_t(r)].assign(size_t(shaped.Runs[r].glyphIndexes().size()), 0);
        shaped.InBoxFace[size_t(r)] = IsBoxFace(shaped.Runs[r].rawFont());
    }
    shaped.OneGlyphEach = IsOneGlyphPerCharacter(text, shaped);
    if (shaped.OneGlyphEach) {
        OneClusterEach(shaped, text.size());
        std::iota(shaped.ClusterOf.front().begin(), shaped.ClusterOf.front().end(), 0);
        return;
    }
    if (text.size() <= kLongestTextMapped && MapGraphemes(text, line, shaped))
        return;
    // The whole text stands for all its glyphs.
    shaped.Clusters.assign(1, {0, text.size(), line.naturalTextWidth()});
    for (auto& glyphs : shaped.ClusterOf)
        std::fill(glyphs.begin(), glyphs.end(), 0);
}

} // namespace platform
