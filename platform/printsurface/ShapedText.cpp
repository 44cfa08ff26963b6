#include "platform/printsurface/ShapedText.h"

#include <QTextLayout>

namespace platform {

namespace {

constexpr qsizetype kTextsKept = 256;

} // namespace

const QList<QGlyphRun>& ShapedTextCache::Shape(QStringView text, const QFont& font, QPaintDevice* device)
{
    // Looked up without copying the text; a text kept is a copy of its own.
    auto found = m_runs.constFind(QString::fromRawData(text.data(), text.size()));
    if (found != m_runs.constEnd())
        return *found;
    // Frequent words come back at once after a clear.
    if (m_runs.size() >= kTextsKept)
        m_runs.clear();
    const QString kept = text.toString();
    QTextLayout layout(kept, font, device);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> glyphs = layout.glyphRuns();
    for (QGlyphRun& glyphRun : glyphs) {
        QList<QPointF> positions = glyphRun.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        glyphRun.setPositions(positions);
    }
    return *m_runs.insert(kept, std::move(glyphs));
}

} // namespace platform
