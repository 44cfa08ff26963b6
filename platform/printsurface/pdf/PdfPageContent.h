#pragma once
// Turns recorded pages into PDF content streams. Text of a face that shapes nothing by context is
// written straight from the face's character map; any other text goes through Qt's shaping, glyph
// for glyph as the preview draws it. A glyph that stands for exactly one character reads back through
// its font's character map; any other piece of text (a surrogate pair, a letter with its marks, a
// ligature, a right-to-left run, a character drawn like another) is given with its glyphs in a marked
// span's ActualText.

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
        PdfFont* Primary = nullptr;  // the face asked for; draws what no installed face has
        PdfFont* Direct = nullptr;   // set when text may be written from the character map
        double Size = 0;             // twips
        OleColor Color = 0;
        bool Underline = false;
        ShapedTextCache Shaped{ShapedTextCache::WithClusters};
    };
    StyleFonts& FontsOf(int style);
    // False when text needs shaping; then nothing was written.
    bool WriteDirect(StyleFonts& fonts, QPointF origin, QStringView text);
    void WriteShaped(StyleFonts& fonts, QPointF origin, QStringView text);
    void Underline(const PdfFont& font, double size, QPointF origin, double width, OleColor color);

    // Glyphs within one text object: a show operator for each stretch of one font on one baseline.
    void BeginText();
    void Show(const PdfFont& font, double size, quint32 glyph, QPointF position);
    void BeginSpan(QStringView actualText);
    void EndSpan();
    void EndShow();
    void EndText();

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
    struct PlacedGlyph {
        int Cluster;
        int Run;
        int Index;
    };
    std::vector<PlacedGlyph> m_placed;   // of the text being written, in the order of its characters
    // A glyph run of the text being written, as it is drawn.
    struct RunFace {
        PdfFont* Font = nullptr;
        double Size = 0;
        bool Missing = false;   // drawn as the missing glyph of the style's face
        QList<quint32> Glyphs;
        QList<QPointF> Positions;

        quint32 Glyph(int index) const { return Missing ? 0 : Glyphs[index]; }
        double Right(int index) const;   // where the glyph's advance in its face ends
    };
    std::vector<RunFace> m_runFaces;

    QByteArray m_out;
    // The graphics state as the stream has set it.
    const PdfFont* m_font = nullptr;
    double m_fontSize = 0;
    bool m_showing = false;     // a show operator's array is open
    double m_nextX = 0;         // where the open array's next glyph goes without a shift
    double m_showY = 0;

    OleColor m_fill = 0;
    bool m_fillSet = false;
    double m_strokeWidth = -1;
    OleColor m_stroke = 0;
    bool m_strokeSet = false;
};

} // namespace platform::pdf
