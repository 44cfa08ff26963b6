#pragma once
// A TrueType face as a PDF needs it: its tables, glyph advances, the facts of its font descriptor, and
// the font program cut down to the glyphs a document uses.

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <set>
#include <stdexcept>

namespace platform::pdf {

// A face that cannot be embedded as it stands: no TrueType outlines, or its licence forbids it.
class UnembeddableFont : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TrueTypeFace {
public:
    // Raises UnembeddableFont.
    explicit TrueTypeFace(const QRawFont& font);

    int UnitsPerEm() const { return m_unitsPerEm; }
    int GlyphCount() const { return m_glyphCount; }
    // Advance width in font units.
    int Advance(quint32 glyph) const;
    // In thousandths of the em, as a PDF font's widths are given.
    double Width(quint32 glyph) const { return Advance(glyph) * 1000.0 / m_unitsPerEm; }

    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }
    bool IsFixedPitch() const { return m_fixedPitch; }
    double ItalicAngle() const { return m_italicAngle; }
    // Font units; y up.
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int CapHeight() const { return m_capHeight; }
    int UnderlinePosition() const { return m_underlinePosition; }
    int UnderlineThickness() const { return m_underlineThickness; }
    QByteArray BoundingBox() const;   // "[xMin yMin xMax yMax]" in thousandths of the em
    QByteArray PostScriptName() const { return m_postScriptName; }

    // A font program holding every glyph slot, with outlines only for the glyphs in used (and the
    // glyphs these are built from), so glyph numbers stay as they are.
    QByteArray Subset(const std::set<quint32>& used) const;

private:
    QByteArray Table(const char* tag) const;
    quint32 GlyphOffset(quint32 glyph) const;

    QRawFont m_font;
    QByteArray m_head, m_hhea, m_hmtx, m_loca, m_glyf, m_maxp, m_post, m_os2;
    int m_unitsPerEm = 1000;
    int m_glyphCount = 0;
    int m_horizontalMetrics = 0;
    bool m_longOffsets = false;
    bool m_bold = false;
    bool m_italic = false;
    bool m_fixedPitch = false;
    double m_italicAngle = 0;
    int m_ascent = 0, m_descent = 0, m_capHeight = 0;
    int m_underlinePosition = 0, m_underlineThickness = 0;
    QByteArray m_postScriptName;
};

} // namespace platform::pdf
