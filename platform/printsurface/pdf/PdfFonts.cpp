/*
 * Gathers the glyphs that page contents draw from each face and then writes each face as an
 * embedded composite font. While pages are composed, character lookups go through a cache, and
 * drawn glyphs are marked together with the first character they stood for. Writing comes last:
 * those marks decide the subset, the width array and the character map, so a glyph marked
 * afterwards would be absent from all three.
 */
#include "platform/printsurface/pdf/PdfFonts.h"

#include "platform/printsurface/pdf/PdfFile.h"
#include "platform/printsurface/pdf/PdfSyntax.h"

#include <QCryptographicHash>
#include <limits>
#include <set>

namespace platform::pdf {

namespace {

// Cannot be 0, which is a valid answer: the face lacks the character.
constexpr quint32 kUnknown = std::numeric_limits<quint32>::max();
constexpr int kCharacterMapBlock = 100;   // entries a bfchar block may hold

// The pixel size is left out, so one face drawn at several sizes is embedded once; pages give the
// size when they select the font.
QString FaceKey(const QRawFont& face)
{
    return face.familyName() + QLatin1Char('\n') + face.styleName() + QLatin1Char('\n')
           + QString::number(face.weight()) + QLatin1Char('\n') + QString::number(int(face.style()));
}

// The six capital letters that name a subset ("ABCDEF+Face"), as the format asks of subset fonts: made from
// the glyphs kept, so a file is the same each time it is written and different subsets differ.
QByteArray SubsetTag(const std::set<quint32>& glyphs, const QByteArray& faceName)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(faceName);
    // The set iterates in ascending order, so the order in which glyphs were drawn does not change
    // the tag.
    for (const quint32 glyph : glyphs)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&glyph), sizeof glyph));
    const QByteArray digest = hash.result();
    QByteArray tag;
    // A digest byte of 28 gives 28 % 26 = 2, a 'C'. Without the cast, a negative char would give a
    // remainder below zero and a character before 'A'.
    for (int i = 0; i < 6; ++i)
        tag.append(char('A' + quint8(digest[i]) % 26));
    return tag + '+';
}

} // namespace

PdfFont::PdfFont(const QRawFont& font, QByteArray resourceName)
    : m_font(font), m_face(font), m_resourceName(std::move(resourceName)),
      m_used(size_t(m_face.GlyphCount()), false), m_characterOf(size_t(m_face.GlyphCount()), 0),
      m_writtenWidth(size_t(m_face.GlyphCount()))
{
    // Rounded once to the one decimal that Widths() writes, so the pen position the page content
    // tracks advances exactly as a reader's does.
    for (quint32 glyph = 0; glyph < m_writtenWidth.size(); ++glyph)
        m_writtenWidth[glyph] = AsWritten(m_face.Width(glyph), 1);
}

quint32 PdfFont::GlyphOf(char16_t c)
{
    // The high byte picks the block and the low byte the entry: U+0416 is entry 0x16 of block 4.
    std::unique_ptr<GlyphBlock>& block = m_glyphOf[c >> 8];
    if (!block) {
        block = std::make_unique<GlyphBlock>();
        block->fill(kUnknown);
    }
    // A reference into the cache: the lookup below stores its answer here, and a failure is kept
    // as 0, so neither is looked up again.
    quint32& glyph = (*block)[c & 0xFF];
    if (glyph == kUnknown) {
        const QChar character(c);
        int count = 1;
        if (!m_font.glyphIndexesForChars(&character, 1, &glyph, &count) || count != 1
            || glyph >= quint32(m_face.GlyphCount()))
            glyph = 0;
    }
    return glyph;
}

void PdfFont::Use(quint32 glyph)
{
    if (glyph < m_used.size())
        m_used[glyph] = true;
}

bool PdfFont::UseFor(quint32 glyph, QChar c)
{
    // The missing glyph stands for whatever a face lacks; a lone surrogate or a nul is no text.
    if (glyph == 0 || glyph >= m_used.size() || c.isSurrogate() || c.isNull())
        return false;
    // Marked even when the result is false, since the caller still draws the glyph, with its text
    // given beside it. The early return above marks nothing; a caller that draws such a glyph must
    // call Use().
    m_used[glyph] = true;
    char16_t& known = m_characterOf[glyph];
    // The first character claims the glyph for good. If a face draws U+0020 and U+00A0 with one
    // glyph and the space comes first, the other gets false.
    if (known == 0)
        known = c.unicode();
    return known == c.unicode();
}

// Consecutive glyph numbers share one bracketed list after the first number: glyphs 3, 4 and 7
// with widths 500, 600 and 250 give [3 [500 600] 7 [250]]. With no glyph used the result is [].
QByteArray PdfFont::Widths() const
{
    QByteArray widths("[");
    quint32 previous = kUnknown;
    for (quint32 glyph = 0; glyph < m_used.size(); ++glyph) {
        if (!m_used[glyph])
            continue;
        if (previous == kUnknown || glyph != previous + 1) {
            if (previous != kUnknown)
                widths.append("] ");
            AppendInteger(widths, glyph);
            widths.append(" [");
        } else {
            widths.append(' ');
        }
        AppendNumber(widths, WrittenWidth(glyph), 1);
        previous = glyph;
    }
    if (previous != kUnknown)
        widths.append(']');
    widths.append(']');
    return widths;
}

QByteArray PdfFont::CharacterMap() const
{
    QByteArray entries;
    int inBlock = 0;
    int blocks = 0;
    QByteArray map("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                   "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    // A block states its entry count ahead of the entries, so they are gathered apart first. 250
    // entries make blocks of 100, 100 and 50; an empty block is not written.
    auto flush = [&] {
        if (inBlock == 0)
            return;
        AppendInteger(map, inBlock);
        map.append(" beginbfchar\n").append(entries).append("endbfchar\n");
        entries.clear();
        inBlock = 0;
        ++blocks;
    };
    for (quint32 glyph = 0; glyph < m_characterOf.size(); ++glyph) {
        if (!m_used[glyph] || m_characterOf[glyph] == 0)
            continue;
        entries.append('<');
        AppendHex16(entries, quint16(glyph));
        entries.append("> <");
        AppendHex16(entries, m_characterOf[glyph]);
        entries.append(">\n");
        if (++inBlock == kCharacterMapBlock)
            flush();
    }
    flush();
    map.append("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return map;
}

int PdfFont::Write(PdfFile& file) const
{
    // Numbers are reserved up front because the bodies refer to objects that are written after
    // them.
    const int type0 = file.Reserve();
    const int descendant = file.Reserve();
    const int descriptor = file.Reserve();
    const int program = file.Reserve();
    const int characterMap = file.Reserve();
    // Scales face units to thousandths of the size: at 2048 units per em, an ascent of 1854
    // becomes 905.3.
    const double perUnit = 1000.0 / m_face.UnitsPerEm();
    std::set<quint32> used;
    for (quint32 glyph = 0; glyph < m_used.size(); ++glyph)
        if (m_used[glyph])
            used.insert(glyph);
    QByteArray name;
    AppendName(name, SubsetTag(used, m_face.PostScriptName()) + m_face.PostScriptName());

    QByteArray body("<< /Type /Font /Subtype /Type0 /BaseFont ");
    body.append(name).append(" /Encoding /Identity-H /DescendantFonts [").append(Reference(descendant));
    body.append("] /ToUnicode ").append(Reference(characterMap)).append(" >>");
    file.WriteObject(type0, body);

    body = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont ";
    body.append(name).append(" /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>");
    // With Identity-H and this identity map, the two-byte codes in page contents are glyph
    // numbers, so the subset has to keep the face's numbering. A glyph missing from /W gets width
    // 0.
    body.append(" /FontDescriptor ").append(Reference(descriptor)).append(" /CIDToGIDMap /Identity /DW 0 /W ");
    body.append(Widths()).append(" >>");
    file.WriteObject(descendant, body);

    int flags = 32;   // uses the standard Latin characters
    if (m_face.IsFixedPitch())
        flags |= 1;
    if (m_face.IsItalic())
        flags |= 64;
    body = "<< /Type /FontDescriptor /FontName ";
    body.append(name).append(" /Flags ");
    AppendInteger(body, flags);
    body.append(" /FontBBox ").append(m_face.BoundingBox()).append(" /ItalicAngle ");
    AppendNumber(body, m_face.ItalicAngle(), 1);
    body.append(" /Ascent ");
    AppendNumber(body, m_face.Ascent() * perUnit, 1);
    body.append(" /Descent ");
    AppendNumber(body, m_face.Descent() * perUnit, 1);
    body.append(" /CapHeight ");
    AppendNumber(body, m_face.CapHeight() * perUnit, 1);
    body.append(" /StemV ");
    // A nominal stem width by weight, not measured from the outlines.
    AppendInteger(body, m_face.IsBold() ? 120 : 80);
    body.append(" /FontFile2 ").append(Reference(program)).append(" >>");
    file.WriteObject(descriptor, body);

    const QByteArray subset = m_face.Subset(used);
    // /Length1 is the size of the font program before compression; WriteStream adds the compressed
    // size as /Length.
    QByteArray length("/Length1 ");
    AppendInteger(length, subset.size());
    file.WriteStream(program, subset, length);
    file.WriteStream(characterMap, CharacterMap());
    return type0;
}

PdfFont& PdfFontSet::FontOf(const QRawFont& face)
{
    // If making the font raises, this entry stays null and the next call tries again. The pointers
    // stay valid because m_fonts owns each font through its own allocation.
    PdfFont*& known = m_byRawFont[face];
    if (known)
        return *known;
    const QString key = FaceKey(face);
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        QByteArray resource("F");
        // The count is taken before the insertion, so names run F1, F2 and so on.
        AppendInteger(resource, qint64(m_fonts.size()) + 1);
        found = m_fonts.emplace(key, std::make_unique<PdfFont>(face, resource)).first;
    }
    known = found->second.get();
    return *known;
}

// To be called once the last page's content is composed, because each font writes just the glyphs
// marked so far.
QByteArray PdfFontSet::Write(PdfFile& file) const
{
    QByteArray resources("<<");
    for (const auto& [key, font] : m_fonts) {
        const int object = font->Write(file);
        resources.append(' ');
        AppendName(resources, font->ResourceName());
        resources.append(' ').append(Reference(object));
    }
    resources.append(" >>");
    return resources;
}

} // namespace platform::pdf
