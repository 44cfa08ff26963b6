#include "platform/printsurface/ShapedText.h"

#include "platform/printsurface/TextClusters.h"

#include <QTextLayout>

namespace platform {

namespace {

constexpr qsizetype kTextsKept = 256;

} // namespace

const ShapedLine& ShapedTextCache::Shape(QStringView text, const QFont& font, QPaintDevice* device)
{
    // Looked up without copying the text; a text kept is a copy of its own.
    const auto found = m_lines.constFind(QString::fromRawData(text.data(), text.size()));
    if (found != m_lines.constEnd())
        return *found;
    // Frequent words come back at once after a clear.
    if (m_lines.size() >= kTextsKept)
        m_lines.clear();
    const QString kept = text.toString();
    QTextLayout layout(kept, font, device);
    // Kept while the layout lives: without it, reading the runs would shape the text a second time.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedLine shaped;
    // The line's runs come in the order they are drawn; the layout's would come in no fixed order.
    shaped.Runs = line.glyphRuns();
    shaped.Width = line.horizontalAdvance();
    if (m_detail == WithClusters)
        FindClusters(kept, line, shaped);
    for (QGlyphRun& glyphRun : shaped.Runs) {
        QList<QPointF> positions = glyphRun.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        glyphRun.setPositions(positions);
    }
    return *m_lines.emplace(kept, std::move(shaped));
}

} // namespace platform
