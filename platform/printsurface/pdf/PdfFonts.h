#pragma once
// The fonts of a PDF being written: one embedded composite font per face, glyphs addressed by their
// numbers in the face, with widths and a character map for the glyphs the document draws. The map gives
// a glyph one UTF-16 character at most; any other text a glyph stands for is given where it is drawn.

#include "platform/printsurface/pdf/PdfSyntax.h"
#include "platform/printsurface/pdf/TrueTypeFace.h"

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QStringView>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace platform::pdf {

class PdfFile;

class PdfFont {
public:
    // Raises UnembeddableFont.
    PdfFont(const QRawFont& font, QByteArray resourceName);

    const TrueTypeFace& Face() const { return m_face; }
    const QByteArray& ResourceName() const { return m_resourceName; }
    // The glyph's width as the font's widths give it to readers, in thousandths of the size.
    double WrittenWidth(quint32 glyph) const { return glyph < m_writtenWidth.size() ? m_writtenWidth[glyph] : 0; }
    // The glyph the face's character map gives c; 0 when the face has none.
    quint32 GlyphOf(char16_t c);
    // Records that glyph is drawn.
    void Use(quint32 glyph);
    // Records that glyph is drawn for the character c alone. False when the map gives the glyph another
    // character already (two characters the face draws alike), or cannot give it one: then the
    // character must be given where the glyph is drawn.
    bool UseFor(quint32 glyph, QChar c);
    // Writes the font's objects; returns the number of the one pages refer to.
    int Write(PdfFile& file) const;

private:
    QByteArray Widths() const;
    QByteArray CharacterMap() const;

    QRawFont m_font;
    TrueTypeFace m_face;
    QByteArray m_resourceName;
    // Per UTF-16 code, in blocks of 256 made when a code of theirs is first looked up (a listing uses
    // one or two); kUnknown until looked up.
    using GlyphBlock = std::array<quint32, 256>;
    std::array<std::unique_ptr<GlyphBlock>, 256> m_glyphOf;
    std::vector<bool> m_used;          // per glyph
    std::vector<char16_t> m_characterOf;   // per glyph; 0 while it has none
    std::vector<double> m_writtenWidth;    // per glyph
};

class PdfFontSet {
public:
    // The font for a face. Raises UnembeddableFont.
    PdfFont& FontOf(const QRawFont& face);
    // Writes every font; returns the resource dictionary naming them.
    QByteArray Write(PdfFile& file) const;

private:
    std::map<QString, std::unique_ptr<PdfFont>> m_fonts;   // by face
    QHash<QRawFont, PdfFont*> m_byRawFont;   // the same, found without making the face's key
};

} // namespace platform::pdf
