/*
 * Reads a font's TrueType tables, takes the descriptor values from them and builds a smaller font
 * program for embedding. The constructor loads the tables and throws when the required ones are
 * absent or too short, or when the licence bits forbid embedding; the other methods rely on those
 * checks. Subset follows composite glyphs to their parts, rewrites the outlines and their offsets,
 * and assembles a new file whose glyph numbers match the original, so the metrics tables can be
 * copied unchanged.
 */
#include "platform/printsurface/pdf/TrueTypeFace.h"

#include "platform/printsurface/pdf/PdfSyntax.h"

#include <algorithm>
#include <map>
#include <vector>

namespace platform::pdf {

namespace {

// Big-endian numbers; 0 past the end of a damaged table.
quint16 U16(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    return quint16((uchar(data.at(at)) << 8) | uchar(data.at(at + 1)));
}

quint32 U32(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 4 > data.size())
        return 0;
    return (quint32(U16(data, at)) << 16) | U16(data, at + 2);
}

qint16 S16(const QByteArray& data, qsizetype at)
{
    return qint16(U16(data, at));
}

// The caller must have sized data so that the bytes written here already exist.
void PutU16(QByteArray& data, qsizetype at, quint16 value)
{
    data[at] = char(value >> 8);
    data[at + 1] = char(value & 0xFF);
}

void PutU32(QByteArray& data, qsizetype at, quint32 value)
{
    PutU16(data, at, quint16(value >> 16));
    PutU16(data, at + 2, quint16(value & 0xFFFF));
}

// Sums big-endian 32-bit words modulo 2^32, counting missing bytes at the end as zero: 00 00 00 01
// 02 gives 1 + 0x02000000.
quint32 Checksum(const QByteArray& data)
{
    quint32 sum = 0;
    for (qsizetype at = 0; at < data.size(); at += 4) {
        quint32 word = 0;
        for (int i = 0; i < 4; ++i)
            word = (word << 8) | (at + i < data.size() ? uchar(data[at + i]) : 0u);
        sum += word;
    }
    return sum;
}

// Composite glyph flags.
constexpr quint16 kArgsAreWords = 0x0001;
constexpr quint16 kHaveScale = 0x0008;
constexpr quint16 kMoreComponents = 0x0020;
constexpr quint16 kHaveXYScale = 0x0040;
constexpr quint16 kHaveTwoByTwo = 0x0080;

// The glyphs a composite glyph is built from.
std::vector<quint32> Components(const QByteArray& glyph)
{
    std::vector<quint32> parts;
    // A negative contour count marks a composite; the component records start after the 10-byte
    // header.
    if (glyph.size() < 10 || S16(glyph, 0) >= 0)
        return parts;
    qsizetype at = 10;
    // Set beforehand so that the first record is read; after that each record's own flag tells
    // whether another follows.
    quint16 flags = kMoreComponents;
    while ((flags & kMoreComponents) && at + 4 <= glyph.size()) {
        flags = U16(glyph, at);
        parts.push_back(U16(glyph, at + 2));
        // A record's length depends on its flags: word arguments with a single scale take 4 + 4 +
        // 2 = 10 bytes.
        at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
        if (flags & kHaveScale)
            at += 2;
        else if (flags & kHaveXYScale)
            at += 4;
        else if (flags & kHaveTwoByTwo)
            at += 8;
    }
    return parts;
}

// The PostScript name (name 6) from the name table, or empty.
QByteArray PostScriptNameIn(const QByteArray& names)
{
    const int count = U16(names, 2);
    const int strings = U16(names, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + qsizetype(i) * 12;
        if (U16(names, record + 6) != 6)
            continue;
        const int platform = U16(names, record);
        const QByteArray raw = names.mid(strings + U16(names, record + 10), U16(names, record + 8));
        QByteArray name;
        if (platform == 0 || platform == 3) {
            // These platforms store UTF-16BE; only characters with a zero high byte are kept, as
            // single bytes.
            for (qsizetype at = 0; at + 1 < raw.size(); at += 2)
                if (raw[at] == 0)
                    name.append(raw[at + 1]);
        } else {
            name = raw;
        }
        if (!name.isEmpty())
            return name;
    }
    return {};
}

} // namespace

TrueTypeFace::TrueTypeFace(const QRawFont& font) : m_font(font)
{
    m_head = Table("head");
    m_hhea = Table("hhea");
    m_hmtx = Table("hmtx");
    m_loca = Table("loca");
    m_glyf = Table("glyf");
    m_maxp = Table("maxp");
    m_post = Table("post");
    m_os2 = Table("OS/2");
    // These sizes cover the fixed offsets read below. OS/2 and post may be absent, and their
    // fields then read as 0.
    if (m_head.size() < 54 || m_hhea.size() < 36 || m_hmtx.isEmpty() || m_glyf.isEmpty() || m_maxp.size() < 6)
        throw UnembeddableFont("no TrueType outlines");
    m_unitsPerEm = U16(m_head, 18);
    m_longOffsets = S16(m_head, 50) == 1;
    m_glyphCount = U16(m_maxp, 4);
    // Cut to the four-byte entries hmtx really holds, so that Advance stays inside the table.
    m_horizontalMetrics = std::min<int>(U16(m_hhea, 34), int(m_hmtx.size() / 4));
    if (m_unitsPerEm < 16 || m_unitsPerEm > 16384 || m_glyphCount == 0 || m_horizontalMetrics == 0
        || m_loca.size() < (qsizetype(m_glyphCount) + 1) * (m_longOffsets ? 4 : 2))
        throw UnembeddableFont("damaged TrueType tables");
    // Restricted-licence embedding, or bitmaps only.
    const quint16 embedding = U16(m_os2, 8);
    // The low four bits must equal 2 exactly: 0x0006 also carries a more permissive bit and
    // passes.
    if ((embedding & 0x000F) == 0x0002 || (embedding & 0x0200))
        throw UnembeddableFont("the font's licence does not allow embedding");

    const quint16 macStyle = U16(m_head, 44);
    const quint16 selection = U16(m_os2, 62);
    m_bold = (macStyle & 1) || (!m_os2.isEmpty() && U16(m_os2, 4) >= 600);
    m_italic = (macStyle & 2) || (selection & 0x0001) || (selection & 0x0200);
    m_fixedPitch = U32(m_post, 12) != 0;
    // A signed 16.16 fixed-point number: 0xFFF40000 is -12 degrees.
    m_italicAngle = qint32(U32(m_post, 4)) / 65536.0;
    m_underlinePosition = S16(m_post, 8);
    m_underlineThickness = S16(m_post, 10);
    m_ascent = S16(m_hhea, 4);
    m_descent = S16(m_hhea, 6);
    // The cap height exists only from version 2 of OS/2; older tables fall back to the ascent.
    m_capHeight = U16(m_os2, 0) >= 2 && m_os2.size() >= 90 ? S16(m_os2, 88) : m_ascent;
    m_postScriptName = PostScriptNameIn(Table("name"));
    if (m_postScriptName.isEmpty())
        m_postScriptName = QString(font.familyName() + QLatin1Char('-') + font.styleName()).remove(QLatin1Char(' ')).toLatin1();
}

QByteArray TrueTypeFace::Table(const char* tag) const
{
    return m_font.fontTable(tag);
}

int TrueTypeFace::Advance(quint32 glyph) const
{
    // Glyphs beyond the last metric share its advance: with 3 metrics, glyph 10 reads entry 2.
    const int metric = std::min<int>(int(glyph), m_horizontalMetrics - 1);
    return U16(m_hmtx, qsizetype(metric) * 4);
}

QByteArray TrueTypeFace::BoundingBox() const
{
    QByteArray box("[");
    for (int at = 36; at <= 42; at += 2) {
        // Scaled to a 1000-unit em: at 2048 units per em, -1024 becomes -500.
        AppendNumber(box, S16(m_head, at) * 1000.0 / m_unitsPerEm, 1);
        box.append(at < 42 ? ' ' : ']');
    }
    return box;
}

quint32 TrueTypeFace::GlyphOffset(quint32 glyph) const
{
    // Short entries hold half the offset, so 150 means byte 300.
    return m_longOffsets ? U32(m_loca, qsizetype(glyph) * 4) : quint32(U16(m_loca, qsizetype(glyph) * 2)) * 2;
}

QByteArray TrueTypeFace::Subset(const std::set<quint32>& used) const
{
    auto outline = [&](quint32 glyph) {
        // Both ends are clamped to the glyf table and to each other, so a bad offset yields a
        // short or empty outline instead of a read outside it.
        const quint32 start = std::min<quint32>(GlyphOffset(glyph), quint32(m_glyf.size()));
        const quint32 end = std::clamp<quint32>(GlyphOffset(glyph + 1), start, quint32(m_glyf.size()));
        return m_glyf.mid(start, end - start);
    };
    std::vector<bool> keep(size_t(m_glyphCount), false);
    std::vector<quint32> pending(used.begin(), used.end());
    pending.push_back(0);   // the missing-glyph box
    while (!pending.empty()) {
        const quint32 glyph = pending.back();
        pending.pop_back();
        // Skipping glyphs already kept ends the loop even if composites refer to each other in a
        // circle.
        if (glyph >= quint32(m_glyphCount) || keep[glyph])
            continue;
        keep[glyph] = true;
        for (const quint32 part : Components(outline(glyph)))
            pending.push_back(part);
    }

    QByteArray glyf;
    QByteArray loca(qsizetype(m_glyphCount + 1) * 4, '\0');
    for (quint32 glyph = 0; glyph < quint32(m_glyphCount); ++glyph) {
        // Written for dropped glyphs too: their start equals the next glyph's start, which means
        // no outline.
        PutU32(loca, qsizetype(glyph) * 4, quint32(glyf.size()));
        if (keep[glyph]) {
            glyf.append(outline(glyph));
            // Pads to four bytes: a 10-byte outline gets 2 more, and the next one starts at 12.
            glyf.append((4 - glyf.size() % 4) % 4, '\0');
        }
    }
    PutU32(loca, qsizetype(m_glyphCount) * 4, quint32(glyf.size()));

    QByteArray head = m_head;
    // Must be zero before any sum is taken, because both the head table's checksum and the whole
    // font's are computed without it.
    PutU32(head, 8, 0);       // the whole font's checksum adjustment, set below
    PutU16(head, 50, 1);      // long loca offsets
    // The map sorts by tag bytes, the order the table directory requires; OS/2 comes before cvt.
    std::map<QByteArray, QByteArray> tables = {
        {"head", head}, {"hhea", m_hhea}, {"hmtx", m_hmtx}, {"loca", loca}, {"glyf", glyf}, {"maxp", m_maxp},
    };
    for (const char* optional : {"cvt ", "fpgm", "prep", "OS/2", "post", "name"}) {
        const QByteArray table = Table(optional);
        if (!table.isEmpty())
            tables.emplace(optional, table);
    }

    const int count = int(tables.size());
    int power = 1, exponent = 0;
    // Finds the largest power of two not above count, for the directory's search fields: 12 tables
    // give 8 and 3, written as 128, 3 and 64.
    while (power * 2 <= count) {
        power *= 2;
        ++exponent;
    }
    QByteArray font(12 + 16 * count, '\0');
    PutU32(font, 0, 0x00010000);
    PutU16(font, 4, quint16(count));
    PutU16(font, 6, quint16(power * 16));
    PutU16(font, 8, quint16(exponent));
    PutU16(font, 10, quint16(count * 16 - power * 16));
    qsizetype record = 12;
    qsizetype headAt = 0;
    for (const auto& [tag, data] : tables) {
        if (tag == "head")
            headAt = font.size();
        font.replace(record, 4, tag);
        PutU32(font, record + 4, Checksum(data));
        // The table starts at the current end of the font, so this is recorded before the data is
        // appended. The length leaves out the padding.
        PutU32(font, record + 8, quint32(font.size()));
        PutU32(font, record + 12, quint32(data.size()));
        record += 16;
        font.append(data);
        font.append((4 - font.size() % 4) % 4, '\0');
    }
    // Comes last, since the sum covers the finished directory and every table; with the adjustment
    // added, the whole file sums to the constant.
    PutU32(font, headAt + 8, 0xB1B0AFBAu - Checksum(font));
    return font;
}

} // namespace platform::pdf
