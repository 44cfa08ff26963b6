// Rich text read into runs and flowed on the surface like paragraphs, wrapping at the column edge,
// with the surface's own paging.

#include "platform/printsurface/rtf/RichTextFlow.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/rtf/LineBreaking.h"
#include "platform/printsurface/rtf/RtfReader.h"

#include <cmath>

namespace platform::flow {

namespace {

constexpr double kDefaultTabStop = 720;   // the rich-text default: every half inch
constexpr double kSamePlace = 0.5;

class RichTextWriter {
public:
    explicit RichTextWriter(PrintSurface& surface) : m_surface(surface), m_base(surface.CurrentStyle()) {}

    ~RichTextWriter()
    {
        // Put back also while a failure unwinds, when a second one must not end the program.
        try {
            m_surface.SetCurrentStyle(m_base);
        } catch (...) {
        }
    }

    void Write(const rtf::Document& document)
    {
        for (const rtf::Paragraph& paragraph : document.paragraphs) {
            if (paragraph.pageBreakBefore)
                m_surface.NewPage();
            for (const rtf::Run& run : paragraph.runs) {
                Apply(run.format);
                WriteText(run.text);
            }
            m_surface.Paragraph(QString());
        }
    }

private:
    void Apply(const rtf::CharFormat& format)
    {
        RunStyle style = m_base;
        if (!format.fontName.isEmpty())
            style.FontName = format.fontName;
        style.FontSize = format.fontSize;
        style.Bold = format.bold;
        style.Italic = format.italic;
        style.Underline = format.underline;
        style.Color = format.color.value_or(0);
        m_surface.SetCurrentStyle(style);
    }

    double LineStart() const { return m_surface.TextAreaLeft() + m_surface.IndentLeft(); }
    bool AtLineStart() const { return m_surface.CurrentX() <= LineStart() + kSamePlace; }

    void Tab()
    {
        const double start = LineStart();
        const double stop = start + (std::floor((m_surface.CurrentX() - start) / kDefaultTabStop) + 1) * kDefaultTabStop;
        if (stop > m_surface.TextAreaRight())
            BreakLine(m_surface);
        else
            m_surface.SetCurrentX(stop);
    }

    // Tabs go to the next default stop, line breaks end the line; the text between them wraps.
    void WriteText(const QString& text)
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != u'\t' && text[i] != u'\n')
                continue;
            WrapPiece(text.mid(start, i - start));
            if (i < text.size()) {
                if (text[i] == u'\t')
                    Tab();
                else
                    BreakLine(m_surface);
            }
            start = i + 1;
        }
    }

    // Goes on from where the line stands; the last line of the piece stays open for what follows.
    void WrapPiece(const QString& piece)
    {
        LineBreaker breaker(piece, [this](const QString& part) { return m_surface.TextWidth(part); });
        while (!breaker.AtEnd()) {
            const QString line = breaker.Next(m_surface.TextAreaRight() - m_surface.CurrentX(), AtLineStart());
            m_surface.Text(line);
            if (!breaker.AtEnd())
                BreakLine(m_surface);
        }
    }

    PrintSurface& m_surface;
    const RunStyle m_base;
};

} // namespace

void FlowRichText(PrintSurface& surface, const QString& rtf)
{
    RichTextWriter(surface).Write(rtf::ReadRtf(rtf));
}

} // namespace platform::flow
