#include "platform/printsurface/pdf/PdfPageContent.h"

#include "platform/printsurface/RunStyle.h"
#include "platform/printsurface/TextClusters.h"
#include "platform/printsurface/pdf/PdfFonts.h"
#include "platform/printsurface/pdf/PdfImages.h"
#include "platform/printsurface/pdf/PdfSyntax.h"

namespace platform::pdf {

namespace {

constexpr double kTwipsPerPoint = 20;

// Characters whose drawing may depend on their neighbours or on Qt's choices: controls, combining
// marks, scripts that join or reorder, direction and joiner controls, surrogates and presentation forms.
bool NeedsShaping(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x0300 && c < 0x0370)
           || (c >= 0x0483 && c < 0x048A) || (c >= 0x0590 && c < 0x1E00) || (c >= 0x200B && c < 0x2010)
           || (c >= 0x2028 && c < 0x2030) || (c >= 0x205F && c < 0x2070) || (c >= 0x20D0 && c < 0x2100)
           || c >= 0xD800;
}

// "r g b <setter>\n"
QByteArray ColourOperator(OleColor color, const char* setter)
{
    const QColor rgb = OleToQColor(color);
    QByteArray colour;
    for (const double part : {rgb.redF(), rgb.greenF(), rgb.blueF()}) {
        AppendNumber(colour, part, 3);
        colour.append(' ');
    }
    return colour.append(setter).append('\n');
}

bool IsBlanks(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

} // namespace

PdfPageContent::PdfPageContent(const Document& document, PdfFontSet& fonts, PdfImages& images)
    : m_document(document), m_fonts(fonts), m_images(images)
{
}

QByteArray PdfPageContent::Content(int pageNumber)
{
    const Page& page = m_document.Pages.at(size_t(pageNumber - 1));
    m_styles.resize(m_document.Styles.size());
    // Pages of a listing are much alike.
    m_out.Start(m_lastSize + m_lastSize / 4);
    m_font = nullptr;
    m_fillSet = false;
    m_strokeSet = false;
    m_inText = false;
    m_show = ShowKind::None;
    // Twips from the top left corner, as the document records them; butt caps and mitred corners.
    m_out << "q 0.05 0 0 -0.05 0 ";
    m_out.Number(page.Height / kTwipsPerPoint) << " cm 0 J 0 j\n";
    ComposePage(m_document, pageNumber, m_metrics, *this);
    CloseText();
    m_out << "Q\n";
    QByteArray content = m_out.Take();
    m_lastSize = content.size();
    return content;
}

PdfPageContent::StyleFonts& PdfPageContent::FontsOf(int style)
{
    StyleFonts& fonts = m_styles[size_t(style)];
    if (!fonts.Made) {
        const RunStyle& runStyle = m_document.Styles[size_t(style)];
        fonts.Font = QFont(RenderFont(runStyle), &TwipsDevice());
        fonts.Size = fonts.Font.pixelSize();
        fonts.Color = runStyle.Color;
        fonts.Fill = ColourOperator(runStyle.Color, "rg");
        fonts.Underline = runStyle.Underline;
        const QRawFont face = QRawFont::fromFont(fonts.Font);
        if (!IsBoxFace(face)) {
            PdfFont& font = m_fonts.FontOf(face);
            // A bold or italic the family lacks is made up by the painter; only Qt's writer does that.
            if ((runStyle.Bold && !font.Face().IsBold()) || (runStyle.Italic && !font.Face().IsItalic()))
                throw UnembeddableFont("a synthesized bold or italic face");
            fonts.Primary = &font;
            if (!ShapesByContext(face))
                fonts.Direct = &font;
        }
        fonts.Made = true;
    }
    return fonts;
}

void PdfPageContent::DrawText(int style, QPointF origin, QStringView text)
{
    if (text.isEmpty())
        return;
    StyleFonts& fonts = FontsOf(style);
    if (!WriteBlanks(fonts, origin, text) && !WriteDirect(fonts, origin, text))
        WriteShaped(fonts, origin, text);
}

std::optional<double> PdfPageContent::DrawnWidth(int style, const QString& text)
{
    // A face written glyph by glyph has its widths in the metrics already.
    StyleFonts& fonts = FontsOf(style);
    if (fonts.Direct || text.isEmpty())
        return std::nullopt;
    return fonts.Shaped.Shape(text, fonts.Font, &TwipsDevice()).Width;
}

bool PdfPageContent::WriteBlanks(const StyleFonts& fonts, QPointF origin, QStringView text)
{
    // A quarter of a listing's runs are blanks between tokens; their font and colour show nowhere.
    if (fonts.Underline || !m_font || !IsBlanks(text))
        return false;
    PdfFont& font = *m_font;
    const quint32 blank = font.GlyphOf(u' ');
    if (!font.UseFor(blank, QLatin1Char(' ')))
        return false;
    m_glyphs.assign(size_t(text.size()), blank);
    ShowGlyphs(font, m_fontSize, origin, m_glyphs);
    return true;
}

bool PdfPageContent::WriteDirect(StyleFonts& fonts, QPointF origin, QStringView text)
{
    if (!fonts.Direct)
        return false;
    PdfFont& font = *fonts.Direct;
    m_glyphs.clear();
    for (const QChar c : text) {
        if (NeedsShaping(c.unicode()))
            return false;
        const quint32 glyph = font.GlyphOf(c.unicode());
        // The preview takes a character the face lacks from another font.
        if (glyph == 0)
            return false;
        m_glyphs.push_back(glyph);
    }
    bool allMapped = true;
    for (qsizetype i = 0; i < text.size(); ++i)
        allMapped = font.UseFor(m_glyphs[size_t(i)], text[i]) && allMapped;
    SetFill(fonts);
    double advance = 0;
    if (allMapped) {
        // The common case, written in one string.
        SetFont(font, fonts.Size);
        ShowGlyphs(font, fonts.Size, origin, m_glyphs);
        if (fonts.Underline) {
            for (const quint32 glyph : m_glyphs)
                advance += font.Face().Width(glyph);
            advance *= fonts.Size / 1000;
        }
    } else {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const quint32 glyph = m_glyphs[size_t(i)];
            // A character drawn like another one the map gives already.
            const bool mapped = font.UseFor(glyph, text[i]);
            if (!mapped)
                BeginSpan(text.mid(i, 1));
            Show(font, fonts.Size, glyph, QPointF(origin.x() + advance, origin.y()));
            if (!mapped)
                EndSpan();
            advance += font.Face().Width(glyph) * fonts.Size / 1000;
        }
    }
    if (fonts.Underline)
        Underline(font, fonts.Size, origin, advance, fonts.Color);
    return true;
}

void PdfPageContent::WriteShaped(StyleFonts& fonts, QPointF origin, QStringView text)
{
    const ShapedLine& shaped = fonts.Shaped.Shape(text, fonts.Font, &TwipsDevice());
    if (shaped.OneGlyphEach && WriteOneGlyphEach(fonts, origin, text, shaped))
        return;
    // Glyphs of the box face Qt draws for what no installed face has are drawn as the missing glyph of
    // the face asked for.
    m_runFaces.assign(size_t(shaped.Runs.size()), RunFace());
    m_placed.clear();
    for (qsizetype r = 0; r < shaped.Runs.size(); ++r) {
        const QGlyphRun& run = shaped.Runs[r];
        RunFace& face = m_runFaces[size_t(r)];
        face.Glyphs = run.glyphIndexes();
        face.Positions = run.positions();
        if (face.Positions.size() != face.Glyphs.size())
            continue;
        if (!shaped.InBoxFace[size_t(r)]) {
            const QRawFont raw = run.rawFont();
            face.Font = &m_fonts.FontOf(raw);
            face.Size = raw.pixelSize();
        } else if (fonts.Primary) {
            face.Font = fonts.Primary;
            face.Size = fonts.Size;
            face.Missing = true;
        } else {
            throw UnembeddableFont("no face with outlines for the text");
        }
        for (size_t i = 0; i < shaped.ClusterOf[size_t(r)].size(); ++i)
            m_placed.push_back({shaped.ClusterOf[size_t(r)][i], int(r), int(i)});
    }
    const auto byCluster = [](const PlacedGlyph& a, const PlacedGlyph& b) { return a.Cluster < b.Cluster; };
    if (!std::is_sorted(m_placed.begin(), m_placed.end(), byCluster))
        std::stable_sort(m_placed.begin(), m_placed.end(), byCluster);

    const auto show = [&](const PlacedGlyph& placed) {
        const RunFace& face = m_runFaces[size_t(placed.Run)];
        const quint32 glyph = face.Glyph(placed.Index);
        face.Font->Use(glyph);
        Show(*face.Font, face.Size, glyph, origin + face.Positions[placed.Index]);
    };
    // The clusters in text order, each with its glyphs; plain: one glyph for one character, read back
    // through its font's character map.
    m_drawnClusters.clear();
    for (size_t first = 0; first < m_placed.size();) {
        size_t end = first + 1;
        while (end < m_placed.size() && m_placed[end].Cluster == m_placed[first].Cluster)
            ++end;
        const PlacedGlyph& placed = m_placed[first];
        const TextCluster& cluster = shaped.Clusters[size_t(placed.Cluster)];
        const QStringView piece = text.mid(cluster.Start, cluster.Length);
        const RunFace& face = m_runFaces[size_t(placed.Run)];
        const bool plain = end - first == 1 && piece.size() == 1 && !shaped.Runs[placed.Run].isRightToLeft()
                           && face.Font->UseFor(face.Glyph(placed.Index), piece.front());
        m_drawnClusters.push_back({first, end, plain, plain && piece.front() == QLatin1Char(' ')});
        first = end;
    }
    const auto x = [&](const PlacedGlyph& placed) { return m_runFaces[size_t(placed.Run)].Positions[placed.Index].x(); };
    // Glyphs of clusters [first, last] given as their text.
    const auto span = [&](const DrawnCluster& first, const DrawnCluster& last) {
        const TextCluster& start = shaped.Clusters[size_t(m_placed[first.First].Cluster)];
        const TextCluster& end = shaped.Clusters[size_t(m_placed[last.First].Cluster)];
        const auto from = m_placed.begin() + qsizetype(first.First), to = m_placed.begin() + qsizetype(last.End);
        // Readers spread a span's text from its first glyph to the end of its last: the glyphs go left
        // to right, and those reaching past the text (a mark that is wider in its face than where the
        // shaper put it) follow in a span that stands for nothing.
        std::stable_sort(from, to, [&](const PlacedGlyph& a, const PlacedGlyph& b) { return x(a) < x(b); });
        const auto beyond = std::stable_partition(from + 1, to, [&](const PlacedGlyph& placed) {
            return m_runFaces[size_t(placed.Run)].Right(placed.Index) <= end.Right + kSamePlace;
        });
        BeginSpan(text.mid(start.Start, end.Start + end.Length - start.Start));
        std::for_each(from, beyond, show);
        EndSpan();
        if (beyond != to) {
            BeginSpan(QStringView());
            std::for_each(beyond, to, show);
            EndSpan();
        }
    };
    SetFill(fonts);
    const size_t count = m_drawnClusters.size();
    for (size_t c = 0; c < count;) {
        // Blanks beside a piece given in a span go into its span: a reader takes a line of one-letter
        // words with narrow gaps for spaced-out letters and would lose the blanks between them.
        size_t core = c;
        while (core < count && m_drawnClusters[core].Blank)
            ++core;
        if (core == count || m_drawnClusters[core].Plain) {
            for (const size_t last = std::max(core, c + 1); c < last; ++c)
                show(m_placed[m_drawnClusters[c].First]);
            continue;
        }
        size_t end = core + 1;
        while (end < count && m_drawnClusters[end].Blank)
            ++end;
        span(m_drawnClusters[c], m_drawnClusters[end - 1]);
        c = end;
    }

    const RunFace* firstFace = nullptr;   // places the underline
    double width = 0;
    for (const RunFace& face : m_runFaces) {
        if (!face.Font || face.Positions.isEmpty())
            continue;
        width = std::max(width, face.Right(int(face.Positions.size() - 1)));
        if (!firstFace)
            firstFace = &face;
    }
    if (fonts.Underline && firstFace)
        Underline(*firstFace->Font, firstFace->Size, origin, width, fonts.Color);
}

bool PdfPageContent::WriteOneGlyphEach(const StyleFonts& fonts, QPointF origin, QStringView text, const ShapedLine& shaped)
{
    const QGlyphRun& run = shaped.Runs.front();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QRawFont raw = run.rawFont();
    PdfFont& font = m_fonts.FontOf(raw);
    if (positions.size() != glyphs.size() || glyphs.isEmpty())
        return false;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        if (!font.UseFor(glyphs[i], text[i]))
            return false;
    const double size = raw.pixelSize();
    SetFill(fonts);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        font.Use(glyphs[i]);
        Show(font, size, glyphs[i], origin + positions[i]);
    }
    if (fonts.Underline) {
        const double width = positions.back().x() + font.Face().Width(glyphs.back()) * size / 1000;
        Underline(font, size, origin, width, fonts.Color);
    }
    return true;
}

double PdfPageContent::RunFace::Right(int index) const
{
    return Positions[index].x() + Font->Face().Width(Glyph(index)) * Size / 1000;
}

void PdfPageContent::OpenText()
{
    if (m_inText)
        return;
    m_out << "BT\n";
    m_inText = true;
    m_positioned = false;
}

void PdfPageContent::CloseText()
{
    if (!m_inText)
        return;
    EndShow();
    m_out << "ET\n";
    m_inText = false;
}

void PdfPageContent::MoveTo(QPointF origin)
{
    OpenText();
    const double down = AsWritten(origin.y() - m_lineY);
    // The pen and the page's own advances part by a little per glyph: within kSamePlace they are one place.
    if (m_positioned && down == 0 && std::abs(origin.x() - m_penX) < kSamePlace)
        return;
    EndShow();
    if (!m_positioned) {
        // The page's space runs downwards; the text's must not.
        m_lineX = AsWritten(origin.x());
        m_lineY = AsWritten(origin.y());
        m_out << "1 0 0 -1 ";
        m_out.Number(m_lineX) << ' ';
        m_out.Number(m_lineY) << " Tm\n";
        m_positioned = true;
    } else {
        const double across = AsWritten(origin.x() - m_lineX);
        m_out.Number(across) << ' ';
        m_out.Number(-down) << " Td\n";
        m_lineX += across;
        m_lineY += down;
    }
    m_penX = m_lineX;
}

void PdfPageContent::ShowGlyphs(const PdfFont& font, double size, QPointF origin, const std::vector<quint32>& glyphs)
{
    MoveTo(origin);
    if (m_show == ShowKind::None) {
        m_out << '(';
        m_show = ShowKind::String;
    }
    double advance = 0;
    for (const quint32 glyph : glyphs) {
        m_out.GlyphCode(quint16(glyph));
        advance += font.WrittenWidth(glyph);
    }
    m_penX += advance * size / 1000;
}

void PdfPageContent::Show(PdfFont& font, double size, quint32 glyph, QPointF position)
{
    SetFont(font, size);
    bool placed = false;
    if (m_show != ShowKind::None && WrittenAsZero(position.y() - m_lineY)) {
        // The shaper's offset from the plain advance, in thousandths of the size.
        const double offset = (m_penX - position.x()) * 1000 / size;
        const double shift = WrittenAsZero(offset, 1) ? 0 : AsWritten(offset, 1);
        if (shift == 0) {
            placed = true;
        } else if (m_show == ShowKind::Array) {
            m_out << ") ";
            m_out.Number(shift, 1) << " (";
            m_penX -= shift * size / 1000;
            placed = true;
        }
    }
    if (!placed) {
        EndShow();
        MoveTo(position);
    }
    if (m_show == ShowKind::None) {
        m_out << "[(";
        m_show = ShowKind::Array;
    }
    AppendGlyph(font, size, glyph);
}

void PdfPageContent::AppendGlyph(const PdfFont& font, double size, quint32 glyph)
{
    m_out.GlyphCode(quint16(glyph));
    m_penX += font.WrittenWidth(glyph) * size / 1000;
}

void PdfPageContent::BeginSpan(QStringView actualText)
{
    OpenText();
    EndShow();
    QByteArray text;
    AppendTextString(text, actualText);
    m_out << "/Span <</ActualText " << text << ">> BDC\n";
}

void PdfPageContent::EndSpan()
{
    EndShow();
    m_out << "EMC\n";
}

void PdfPageContent::EndShow()
{
    if (m_show == ShowKind::String)
        m_out << ")Tj\n";
    else if (m_show == ShowKind::Array)
        m_out << ")]TJ\n";
    m_show = ShowKind::None;
}

void PdfPageContent::Underline(const PdfFont& font, double size, QPointF origin, double width, OleColor color)
{
    const TrueTypeFace& face = font.Face();
    const double y = origin.y() - face.UnderlinePosition() * size / face.UnitsPerEm();
    const double thickness = std::max(1.0, face.UnderlineThickness() * size / face.UnitsPerEm());
    DrawLine(QPointF(origin.x(), y), QPointF(origin.x() + width, y), thickness, color);
}

void PdfPageContent::ChangeFont(PdfFont& font, double size)
{
    EndShow();
    // Resource names are letters and digits of our own making.
    const QByteArray& name = font.ResourceName();
    m_out << '/' << name << ' ';
    m_out.Number(size) << " Tf\n";
    m_font = &font;
    m_fontSize = size;
}

void PdfPageContent::SetFill(const StyleFonts& fonts)
{
    if (m_fillSet && m_fill == fonts.Color)
        return;
    EndShow();
    m_out << fonts.Fill;
    m_fill = fonts.Color;
    m_fillSet = true;
}

void PdfPageContent::SetStroke(double width, OleColor color)
{
    if (!m_strokeSet || m_stroke != color) {
        m_out << ColourOperator(color, "RG");
        m_stroke = color;
    }
    if (!m_strokeSet || m_strokeWidth != width) {
        m_out.Number(width) << " w\n";
        m_strokeWidth = width;
    }
    m_strokeSet = true;
}

void PdfPageContent::DrawLine(QPointF from, QPointF to, double width, OleColor color)
{
    // A text object holds no paths: the line is drawn between texts, in its place.
    CloseText();
    SetStroke(width, color);
    m_out.Number(from.x()) << ' ';
    m_out.Number(from.y()) << " m ";
    m_out.Number(to.x()) << ' ';
    m_out.Number(to.y()) << " l S\n";
}

void PdfPageContent::DrawFrame(const QRectF& frame, double width, OleColor color)
{
    CloseText();
    SetStroke(width, color);
    for (const double value : {frame.x(), frame.y(), frame.width(), frame.height()})
        m_out.Number(value) << ' ';
    m_out << "re S\n";
}

void PdfPageContent::DrawPicture(const QRectF& target, const QImage& image)
{
    if (image.isNull() || target.isEmpty())
        return;
    CloseText();
    const QByteArray name = m_images.NameOf(image);
    // The image's unit square, upright, onto the target.
    m_out << "q ";
    m_out.Number(target.width()) << " 0 0 ";
    m_out.Number(-target.height()) << ' ';
    m_out.Number(target.x()) << ' ';
    m_out.Number(target.bottom()) << " cm /" << name << " Do Q\n";
}

} // namespace platform::pdf
