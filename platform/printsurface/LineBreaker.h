#pragma once
// The one line breaker of the surface's paragraphs, rich text and table cells. A line ends where
// Unicode's line-breaking rules allow (QTextBoundaryFinder's line boundaries) and holds as much as its
// room takes; a piece wider than a whole line is cut between graphemes. Linear in the text: a line is
// found by measuring pieces not much longer than the line itself.

#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

using MeasureText = std::function<double(const QString&)>;

bool HasLineBreak(const QString& text);
// The pieces of text between its hard line ends ("\r\n", "\r" or "\n").
QStringList HardLines(const QString& text);

// The width a text takes at the end of a line: its trailing blanks hang past the edge.
double InkWidth(const QString& text, const MeasureText& measure);

class LineBreaker {
public:
    // text: one hard line.
    LineBreaker(const QString& text, MeasureText measure);

    bool AtEnd() const { return m_start >= m_text.size(); }
    // The next line, in the given room, with the blanks it ends in. When not even the text up to the first
    // break fits: at a line start, the graphemes that fit (one at least, so output always advances);
    // elsewhere an empty text, and the caller goes on at the start of a fresh line.
    QString Next(double room, bool atLineStart);

private:
    bool Fits(qsizetype end, double room) const;
    // The last of the candidate ends from first on that fits, first fitting; at(i) is the i-th candidate
    // end, or -1 when there is none.
    template <class At> size_t LastFitting(At at, size_t first, double room) const;
    qsizetype CutWithin(qsizetype pieceEnd, double room);

    const QString m_text;
    const MeasureText m_measure;
    std::vector<qsizetype> m_breaks;   // where a line may end, ascending; the text's end last
    size_t m_nextBreak = 0;            // the first break after m_start
    std::optional<QTextBoundaryFinder> m_graphemes;
    std::vector<qsizetype> m_graphemeEnds;   // of the piece being cut
    qsizetype m_start = 0;
};

} // namespace platform
