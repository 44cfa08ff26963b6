#include "platform/printsurface/pdf/PdfPageContent.h"

#include "platform/printsurface/PrintSurface.h"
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
           || (c >= 0x0483 && c < 0x048A) || (c >= 0x0590 && c < 0x1E00) || (c >= 0x200B && c < 0x2070)
           || (c >= 0x20D0 && c < 0x2100) || c >= 0xD800;
}

void AppendColour(QByteArray& out, OleColor color)
{
    const QColor rgb = OleToQColor(color);
    AppendNumber(out, rgb.redF(), 3);
    out.append(' ');
    AppendNumber(out, rgb.greenF(), 3);
    out.append(' ');
    AppendNumber(out, rgb.blueF(), 3);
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
    m_out.clear();
    m_font = nullptr;
    m_fillSet = false;
    m_strokeSet = false;
    // Twips from the top left corner, as the document records them; butt caps and mitred corners.
    m_out.append("q 0.05 0 0 -0.05 0 ");
    AppendNumber(m_out, page.Height / kTwipsPerPoint);
    m_out.append(" cm 0 J 0 j\n");
    ComposePage(m_document, pageNumber, m_metrics, *this);
    m_out.append("Q\n");
    return m_out;
}

PdfPageContent::StyleFonts& PdfPageContent::FontsOf(int style)
{
    StyleFonts& fonts = m_styles[size_t(style)];
    if (!fonts.Made) {
        const RunStyle& runStyle = m_document.Styles[size_t(style)];
        fonts.Font = QFont(PrintSurface::RenderFont(runStyle), &TwipsDevice());
        fonts.Size = fonts.Font.pixelSize();
        fonts.Color = runStyle.Color;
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
    if (!WriteDirect(fonts, origin, text))
        WriteShaped(fonts, origin, text);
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
    SetFill(fonts.Color);
    double advance = 0;
    if (allMapped) {
        // The common case, written in one show operator.
        SetFont(font, fonts.Size);
        m_out.append("BT ");
        MoveTo(origin);
        m_out.append(" <");
        for (const quint32 glyph : m_glyphs) {
            AppendHex16(m_out, quint16(glyph));
            advance += font.Face().Width(glyph);
        }
        m_out.append("> Tj ET\n");
        advance *= fonts.Size / 1000;
    } else {
        BeginText();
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
        EndText();
    }
    if (fonts.Underline)
        Underline(font, fonts.Size, origin, advance, fonts.Color);
    return true;
}

void PdfPageContent::WriteShaped(StyleFonts& fonts, QPointF origin, QStringView text)
{
    const ShapedLine& shaped = fonts.Shaped.Shape(text, fonts.Font, &TwipsDevice());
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
    const auto x = [&](const PlacedGlyph& placed) { return m_runFaces[size_t(placed.Run)].Positions[placed.Index].x(); };
    SetFill(fonts.Color);
    BeginText();
    for (auto first = m_placed.begin(); first != m_placed.end();) {
        const auto end = std::find_if(first, m_placed.end(), [&](const PlacedGlyph& p) { return p.Cluster != first->Cluster; });
        const TextCluster& cluster = shaped.Clusters[size_t(first->Cluster)];
        const QStringView piece = text.mid(cluster.Start, cluster.Length);
        const RunFace& face = m_runFaces[size_t(first->Run)];
        if (end - first == 1 && piece.size() == 1 && !shaped.Runs[first->Run].isRightToLeft()
            && face.Font->UseFor(face.Glyph(first->Index), piece.front())) {
            show(*first);
        } else {
            // Readers spread a span's text from its first glyph to the end of its last: the glyphs go
            // left to right, and those reaching past the piece (a mark that is wider in its face than
            // where the shaper put it) follow in a span that stands for nothing.
            std::stable_sort(first, end, [&](const PlacedGlyph& a, const PlacedGlyph& b) { return x(a) < x(b); });
            const auto beyond = std::stable_partition(first + 1, end, [&](const PlacedGlyph& placed) {
                return m_runFaces[size_t(placed.Run)].Right(placed.Index) <= cluster.Right + kSamePlace;
            });
            BeginSpan(piece);
            std::for_each(first, beyond, show);
            EndSpan();
            if (beyond != end) {
                BeginSpan(QStringView());
                std::for_each(beyond, end, show);
                EndSpan();
            }
        }
        first = end;
    }
    EndText();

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

double PdfPageContent::RunFace::Right(int index) const
{
    return Positions[index].x() + Font->Face().Width(Glyph(index)) * Size / 1000;
}

void PdfPageContent::BeginText()
{
    m_out.append("BT\n");
}

void PdfPageContent::Show(const PdfFont& font, double size, quint32 glyph, QPointF position)
{
    if (m_showing && &font == m_font && size == m_fontSize && position.y() == m_showY) {
        // The shaper's offset from the plain advance.
        const double shift = (m_nextX - position.x()) * 1000 / size;
        if (std::abs(shift) >= 0.05) {
            m_out.append("> ");
            AppendNumber(m_out, shift, 1);
            m_out.append(" <");
        }
    } else {
        EndShow();
        SetFont(font, size);
        MoveTo(position);
        m_out.append(" [<");
        m_showing = true;
        m_showY = position.y();
    }
    AppendHex16(m_out, quint16(glyph));
    m_nextX = position.x() + font.Face().Width(glyph) * size / 1000;
}

void PdfPageContent::BeginSpan(QStringView actualText)
{
    EndShow();
    m_out.append("/Span <</ActualText ");
    AppendTextString(m_out, actualText);
    m_out.append(">> BDC\n");
}

void PdfPageContent::EndSpan()
{
    EndShow();
    m_out.append("EMC\n");
}

void PdfPageContent::EndShow()
{
    if (!m_showing)
        return;
    m_out.append(">] TJ\n");
    m_showing = false;
}

void PdfPageContent::EndText()
{
    EndShow();
    m_out.append("ET\n");
}

void PdfPageContent::Underline(const PdfFont& font, double size, QPointF origin, double width, OleColor color)
{
    const TrueTypeFace& face = font.Face();
    const double y = origin.y() - face.UnderlinePosition() * size / face.UnitsPerEm();
    const double thickness = std::max(1.0, face.UnderlineThickness() * size / face.UnitsPerEm());
    DrawLine(QPointF(origin.x(), y), QPointF(origin.x() + width, y), thickness, color);
}

void PdfPageContent::SetFont(const PdfFont& font, double size)
{
    if (m_font == &font && m_fontSize == size)
        return;
    AppendName(m_out, font.ResourceName());
    m_out.append(' ');
    AppendNumber(m_out, size);
    m_out.append(" Tf\n");
    m_font = &font;
    m_fontSize = size;
}

void PdfPageContent::SetFill(OleColor color)
{
    if (m_fillSet && m_fill == color)
        return;
    AppendColour(m_out, color);
    m_out.append(" rg\n");
    m_fill = color;
    m_fillSet = true;
}

void PdfPageContent::SetStroke(double width, OleColor color)
{
    if (!m_strokeSet || m_stroke != color) {
        AppendColour(m_out, color);
        m_out.append(" RG\n");
        m_stroke = color;
    }
    if (!m_strokeSet || m_strokeWidth != width) {
        AppendNumber(m_out, width);
        m_out.append(" w\n");
        m_strokeWidth = width;
    }
    m_strokeSet = true;
}

void PdfPageContent::MoveTo(QPointF origin)
{
    // The page's space runs downwards; the text's must not.
    m_out.append("1 0 0 -1 ");
    AppendNumber(m_out, origin.x());
    m_out.append(' ');
    AppendNumber(m_out, origin.y());
    m_out.append(" Tm");
}

void PdfPageContent::DrawLine(QPointF from, QPointF to, double width, OleColor color)
{
    SetStroke(width, color);
    AppendNumber(m_out, from.x());
    m_out.append(' ');
    AppendNumber(m_out, from.y());
    m_out.append(" m ");
    AppendNumber(m_out, to.x());
    m_out.append(' ');
    AppendNumber(m_out, to.y());
    m_out.append(" l S\n");
}

void PdfPageContent::DrawFrame(const QRectF& frame, double width, OleColor color)
{
    SetStroke(width, color);
    for (const double value : {frame.x(), frame.y(), frame.width(), frame.height()}) {
        AppendNumber(m_out, value);
        m_out.append(' ');
    }
    m_out.append("re S\n");
}

void PdfPageContent::DrawPicture(const QRectF& target, const QImage& image)
{
    if (image.isNull() || target.isEmpty())
        return;
    const QByteArray name = m_images.NameOf(image);
    // The image's unit square, upright, onto the target.
    m_out.append("q ");
    AppendNumber(m_out, target.width());
    m_out.append(" 0 0 ");
    AppendNumber(m_out, -target.height());
    m_out.append(' ');
    AppendNumber(m_out, target.x());
    m_out.append(' ');
    AppendNumber(m_out, target.bottom());
    m_out.append(" cm ");
    AppendName(m_out, name);
    m_out.append(" Do Q\n");
}

} // namespace platform::pdf
