#include "platform/printsurface/pdf/PdfPageContent.h"

#include "platform/printsurface/PrintSurface.h"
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
        if (face.isValid()) {
            PdfFont& font = m_fonts.FontOf(face);
            // A bold or italic the family lacks is made up by the painter; only Qt's writer does that.
            if ((runStyle.Bold && !font.Face().IsBold()) || (runStyle.Italic && !font.Face().IsItalic()))
                throw UnembeddableFont("a synthesized bold or italic face");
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
    SetFill(fonts.Color);
    SetFont(font, fonts.Size);
    m_out.append("BT ");
    MoveTo(origin);
    m_out.append(" <");
    double advance = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const quint32 glyph = m_glyphs[size_t(i)];
        font.Use(glyph, text.mid(i, 1));
        AppendHex16(m_out, quint16(glyph));
        advance += font.Face().Width(glyph);
    }
    m_out.append("> Tj ET\n");
    if (fonts.Underline)
        Underline(font, fonts.Size, origin, advance * fonts.Size / 1000, fonts.Color);
    return true;
}

void PdfPageContent::WriteShaped(StyleFonts& fonts, QPointF origin, QStringView text)
{
    double width = 0;
    const PdfFont* firstFont = nullptr;   // its face places the underline
    double firstSize = 0;
    SetFill(fonts.Color);
    for (const QGlyphRun& glyphRun : fonts.Shaped.Shape(text, fonts.Font, &TwipsDevice())) {
        const QList<quint32> glyphs = glyphRun.glyphIndexes();
        const QList<QPointF> positions = glyphRun.positions();
        if (glyphs.isEmpty() || positions.size() != glyphs.size())
            continue;
        PdfFont& font = m_fonts.FontOf(glyphRun.rawFont());
        const double size = glyphRun.rawFont().pixelSize();
        // The characters this face draws, for copying text out of the PDF.
        QHash<quint32, qsizetype> characterOf;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (const quint32 glyph = font.GlyphOf(text[i].unicode()))
                characterOf.insert(glyph, i);
        for (const quint32 glyph : glyphs) {
            const auto character = characterOf.constFind(glyph);
            font.Use(glyph, character == characterOf.constEnd() ? QStringView() : text.mid(*character, 1));
        }
        SetFont(font, size);
        bool oneLine = true;
        for (const QPointF& position : positions)
            oneLine = oneLine && position.y() == positions.front().y();
        m_out.append("BT ");
        if (oneLine) {
            // One show operator, with the shaper's offsets from the plain advances.
            MoveTo(origin + positions.front());
            m_out.append(" [<");
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                AppendHex16(m_out, quint16(glyphs[i]));
                if (i + 1 == glyphs.size())
                    break;
                const double expected = positions[i].x() + font.Face().Width(glyphs[i]) * size / 1000;
                const double shift = (expected - positions[i + 1].x()) * 1000 / size;
                if (std::abs(shift) >= 0.05) {
                    m_out.append("> ");
                    AppendNumber(m_out, shift, 1);
                    m_out.append(" <");
                }
            }
            m_out.append(">] TJ");
        } else {
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                MoveTo(origin + positions[i]);
                m_out.append(" <");
                AppendHex16(m_out, quint16(glyphs[i]));
                m_out.append("> Tj ");
            }
        }
        m_out.append(" ET\n");
        width = std::max(width, positions.back().x() + font.Face().Width(glyphs.back()) * size / 1000);
        if (!firstFont) {
            firstFont = &font;
            firstSize = size;
        }
    }
    if (fonts.Underline && firstFont)
        Underline(*firstFont, firstSize, origin, width, fonts.Color);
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
