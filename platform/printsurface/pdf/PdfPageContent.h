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
#include "platform/printsurface/pdf/PdfAppender.h"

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
    std::optional<double> DrawnWidth(int style, const QString& text) override;

    struct StyleFonts {
        bool Made = false;
        QFont Font;
        PdfFont* Primary = nullptr;  // the face asked for; draws what no installed face has
        PdfFont* Direct = nullptr;   // set when text may be written from the character map
        double Size = 0;             // twips
        OleColor Color = 0;
        QByteArray Fill;             // the operator that sets Color
        bool Underline = false;
        ShapedTextCache Shaped{ShapedTextCache::WithClusters};
    };
    StyleFonts& FontsOf(int style);
    // Blanks that draw nothing are written in the font and colour in force. False when that cannot
    // be done; then nothing was written.
    bool WriteBlanks(const StyleFonts& fonts, QPointF origin, QStringView text);
    // False when text needs shaping; then nothing was written.
    bool WriteDirect(StyleFonts& fonts, QPointF origin, QStringView text);
    void WriteShaped(StyleFonts& fonts, QPointF origin, QStringView text);
    // A shaped line of one glyph for each character (most headers and footers): false when a glyph must
    // be given its text; then nothing was drawn.
    bool WriteOneGlyphEach(const StyleFonts& fonts, QPointF origin, QStringView text, const ShapedLine& shaped);
    void Underline(const PdfFont& font, double size, QPointF origin, double width, OleColor color);

    // Text goes into one text object, open from a page's first text to its next line, frame or picture;
    // within it glyphs that follow one another in one font go into one string, and a position is
    // written only where text does not start where the last ended.
    void OpenText();
    void CloseText();
    // Puts the pen at origin unless it is there already (within a tolerance that keeps drawing the same).
    void MoveTo(QPointF origin);
    // Glyphs one after another from origin, in the font last set.
    void ShowGlyphs(const PdfFont& font, double size, QPointF origin, const std::vector<quint32>& glyphs);
    // One glyph at its own place, as shaped text places it.
    void Show(PdfFont& font, double size, quint32 glyph, QPointF position);
    void AppendGlyph(const PdfFont& font, double size, quint32 glyph);
    void BeginSpan(QStringView actualText);
    void EndSpan();
    void EndShow();

    // Asked before every glyph drawn; a change of font is rare.
    void SetFont(PdfFont& font, double size)
    {
        if (m_font != &font || m_fontSize != size)
            ChangeFont(font, size);
    }
    void ChangeFont(PdfFont& font, double size);
    void SetFill(const StyleFonts& fonts);
    void SetStroke(double width, OleColor color);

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
    struct DrawnCluster {
        size_t First, End;   // its glyphs in m_placed
        bool Plain;          // one glyph for one character, read back through its font's map
        bool Blank;          // a plain blank
    };
    std::vector<DrawnCluster> m_drawnClusters;   // of the text being written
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

    PdfAppender m_out;
    qsizetype m_lastSize = 0;   // of the last page's content, to make room for the next
    // The graphics state as the stream has set it.
    PdfFont* m_font = nullptr;
    double m_fontSize = 0;
    OleColor m_fill = 0;
    bool m_fillSet = false;
    double m_strokeWidth = -1;
    OleColor m_stroke = 0;
    bool m_strokeSet = false;
    // The text object and the pen as a reader has them: the start of the current line (the last move),
    // and where the next glyph goes without one.
    bool m_inText = false;
    bool m_positioned = false;  // the text object has a position
    double m_lineX = 0, m_lineY = 0;
    double m_penX = 0;
    enum class ShowKind { None, String, Array };   // what the open show operator takes
    ShowKind m_show = ShowKind::None;
};

} // namespace platform::pdf
