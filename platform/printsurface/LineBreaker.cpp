/*
 * Cuts one hard line of text into the lines that fit a given room. The constructor gathers the
 * allowed breaks once; each call of Next then starts at m_start, searches those breaks for the
 * last that fits, and moves m_start there. A piece too wide for a fresh line goes to CutWithin,
 * which searches the ends of its graphemes in the same way. Blanks at a line's end stay in the
 * text returned and are left out of the measuring only, so the lines put together give the text
 * back.
 */
#include "platform/printsurface/LineBreaker.h"

#include <QRegularExpression>

namespace platform {

namespace {

// Pieces longer than this are tried by their beginnings first (see Fits).
constexpr qsizetype kLongestMeasuredWhole = 256;

} // namespace

bool HasLineBreak(const QString& text)
{
    // One comparison for nearly every character: both breaks are below the blank.
    for (const QChar c : text) {
        if (c.unicode() <= u'\r' && (c == u'\n' || c == u'\r'))
            return true;
    }
    return false;
}

QStringList HardLines(const QString& text)
{
    // "\r\n" comes first among the alternatives, so the pair counts as one line end: "a\r\n\nb"
    // gives "a", "" and "b". An empty text gives one empty line, not none.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return HasLineBreak(text) ? text.split(lineBreak) : QStringList{text};
}

double InkWidth(const QString& text, const MeasureText& measure)
{
    qsizetype end = text.size();
    // This category takes in the no-break space but not the tab, so a tab at the end still counts
    // in the width.
    while (end > 0 && text[end - 1].category() == QChar::Separator_Space)
        --end;
    return measure(end == text.size() ? text : text.left(end));
}

LineBreaker::LineBreaker(const QString& text, MeasureText measure) : m_text(text), m_measure(std::move(measure))
{
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, m_text);
    for (qsizetype at = lines.toNextBoundary(); at > 0; at = lines.toNextBoundary())
        m_breaks.push_back(at);
    // An empty text has no boundary and gets the single break 0, so there is a last break to rely
    // on in any case.
    if (m_breaks.empty() || m_breaks.back() != m_text.size())
        m_breaks.push_back(m_text.size());
}

bool LineBreaker::Fits(qsizetype end, double room) const
{
    // A long piece is tried by its beginnings, each twice the one before: when one of them does not fit,
    // neither does the piece, and nothing much longer than what fits is measured.
    for (qsizetype probe = kLongestMeasuredWhole; m_start + probe < end; probe *= 2) {
        qsizetype at = m_start + probe;
        // A probe must not split a surrogate pair, as half a character would be measured as
        // something else.
        if (m_text[at].isLowSurrogate())
            --at;
        if (InkWidth(m_text.mid(m_start, at - m_start), m_measure) > room)
            return false;
    }
    // A piece of 2000 characters comes here only after its first 256, 512 and 1024 have fitted.
    return InkWidth(m_text.mid(m_start, end - m_start), m_measure) <= room;
}

// The search takes for granted that a longer text is never narrower. With first 3 and candidate 8
// the last that fits, it tries 4, 6 and 10, then 8 and 9, and returns 8.
template <class At> size_t LineBreaker::LastFitting(At at, size_t first, double room) const
{
    // Galloping, then halving: the candidates tried reach little past the last that fits.
    size_t fits = first;
    size_t fails = first;
    for (size_t step = 1;; step *= 2) {
        const qsizetype end = at(fits + step);
        if (end < 0 || !Fits(end, room)) {
            fails = fits + step;
            break;
        }
        fits += step;
    }
    // Here the candidate at fits is known to fit and the one at fails is not; both hold until they
    // are neighbours.
    while (fails - fits > 1) {
        const size_t middle = fits + (fails - fits) / 2;
        const qsizetype end = at(middle);
        if (end >= 0 && Fits(end, room))
            fits = middle;
        else
            fails = middle;
    }
    return fits;
}

qsizetype LineBreaker::CutWithin(qsizetype pieceEnd, double room)
{
    if (!m_graphemes)
        m_graphemes.emplace(QTextBoundaryFinder::Grapheme, m_text);
    m_graphemes->setPosition(m_start);
    m_graphemeEnds.clear();
    bool exhausted = false;
    // Grapheme ends are looked up only as far as the search asks, so cutting a line from a very
    // long word does not walk the whole word. The finder's -1 at the end of the text also stops
    // it.
    const auto at = [&](size_t i) -> qsizetype {
        while (!exhausted && m_graphemeEnds.size() <= i) {
            const qsizetype end = m_graphemes->toNextBoundary();
            if (end <= m_start || end > pieceEnd)
                exhausted = true;
            else
                m_graphemeEnds.push_back(end);
        }
        return i < m_graphemeEnds.size() ? m_graphemeEnds[i] : -1;
    };
    const qsizetype first = at(0);
    if (first < 0)
        return pieceEnd;
    // The first grapheme is taken even when it is wider than the room; otherwise a caller at a
    // line start would get empty lines without end.
    return Fits(first, room) ? at(LastFitting(at, 0, room)) : first;
}

QString LineBreaker::Next(double room, bool atLineStart)
{
    // After a cut inside a piece, that piece's break is still ahead of m_start and stays the next
    // one.
    while (m_nextBreak < m_breaks.size() && m_breaks[m_nextBreak] <= m_start)
        ++m_nextBreak;
    if (AtEnd())
        return {};
    qsizetype end = m_breaks[m_nextBreak];
    if (Fits(end, room)) {
        const auto at = [this](size_t i) { return i < m_breaks.size() ? m_breaks[i] : qsizetype(-1); };
        end = m_breaks[LastFitting(at, m_nextBreak, room)];
    } else if (!atLineStart) {
        // m_start has not moved, so the same text is offered again for the fresh line.
        return {};
    } else {
        end = CutWithin(end, room);
    }
    QString line = m_text.mid(m_start, end - m_start);
    m_start = end;
    return line;
}

} // namespace platform
