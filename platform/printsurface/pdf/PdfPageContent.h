#pragma once
// Turns recorded pages into PDF content streams. Text of a face that shapes nothing by context is
// written straight from the face's character map; any other text goes through Qt's shaping, glyph
// for glyph as the preview draws it.

#include "platform/printsurface/FontMetricsCache.h"
#include "platform/printsurface/PageCanvas.h"
#include "platform/printsurface/ShapedText.h"

#include <QByteArray>
#include <QFont>
#include <vector>

namespace platform::pdf {

class PdfFont;
class PdfFontSet;
class PdfImages;

class PdfPageContent : private PageCanvas {
public:
    PdfPageContent(const Document& document, PdfFontSet& fonts, PdfImages& images);

    // The content stream of a page (from 1). Raises UnembeddableFont.
    QByteArray Content(int page);

private:
    void DrawText(int style, QPointF origin, QStringView text) override;
    void DrawLine(QPointF from, QPointF to, double width, OleColor color) override;
    void DrawFrame(const QRectF& frame, double width, OleColor color) override;
    void DrawPicture(const QRectF& target, const QImage& image) override;

    struct StyleFonts {
        bool Made = false;
        QFont Font;
        PdfFont* Direct = nullptr;   // set when text may be written from the character map
        double Size = 0;             // twips
        OleColor Color = 0;
        bool Underline = false;
        ShapedTextCache Shaped;
    };
    StyleFonts& FontsOf(int style);
    // False when text needs shaping; then nothing was written.
    bool WriteDirect(StyleFonts& fonts, QPointF origin, QStringView text);
    void WriteShaped(StyleFonts& fonts, QPointF origin, QStringView text);
    void Underline(const PdfFont& font, double size, QPointF origin, double width, OleColor color);

    void SetFont(const PdfFont& font, double size);
    void SetFill(OleColor color);
    void SetStroke(double width, OleColor color);
    void MoveTo(QPointF origin);

    const Document& m_document;
    PdfFontSet& m_fonts;
    PdfImages& m_images;
    FontMetricsCache m_metrics;
    std::vector<StyleFonts> m_styles;
    std::vector<quint32> m_glyphs;   // of the text being written

    QByteArray m_out;
    // The graphics state as the stream has set it.
    const PdfFont* m_font = nullptr;
    double m_fontSize = 0;
    OleColor m_fill = 0;
    bool m_fillSet = false;
    double m_strokeWidth = -1;
    OleColor m_stroke = 0;
    bool m_strokeSet = false;
};

} // namespace platform::pdf
