#pragma once
// The text of one recorded page, kept compactly: a listing page holds a few hundred runs of a few
// characters each, and a long run holds thousands of pages.
//
// How it is kept:
//   - every run's characters one after another in one buffer; a run refers to its part of it;
//   - per run: style, left edge, width and line height in four bytes each (PackedTwips);
//   - per line: its top and baseline, shared by the runs that stand on it (LinePlace);
//   - a run of blanks that follows another run on its line, touching it exactly, is kept as that run's
//     trail (BlankTrail): one small index instead of a run of its own. A quarter of a listing's runs are
//     such blanks, between tokens and at line ends.
// Read back, every run comes out as it was placed, trails as runs of their own, to the bit.

#include <QString>
#include <QStringView>
#include <algorithm>
#include <vector>

namespace platform {

// Text on one line in one style, as read back. Text points into the page: it is valid while the page
// is neither changed nor destroyed.
struct TextRun {
    QStringView Text;
    int Style = 0;            // index into Document::Styles
    double X = 0;             // left edge
    double Y = 0;             // top of the line the run sits on
    double Baseline = 0;      // where the glyphs stand; the highest font of the line decides it
    double Width = 0;         // advance of the text
    double Height = 0;        // line height of the run's font (line spacing applied)
};

class PageRuns {
public:
    // ---- reading ----
    bool IsEmpty() const { return m_records.empty(); }
    // Runs are kept in records (a run with its blank trail); drawing positions of lines and pictures
    // count records.
    size_t RecordCount() const { return m_records.size(); }
    // Calls visit(const TextRun&) for the runs of records [first, last), in drawing order.
    template <class Visit>
    void ForEach(size_t first, size_t last, Visit&& visit) const;
    template <class Visit>
    void ForEach(Visit&& visit) const { ForEach(0, m_records.size(), visit); }
    std::vector<TextRun> All() const;

    // ---- building ----
    // Places text in a style at x on the line whose top is y. It joins the last run when that stands on
    // the current line, has the same style, ends where x is and was the last thing drawn (joinable);
    // blanks that touch the run before them become its trail. ascent: of the run's font.
    void Place(QStringView text, int style, double x, double y, double ascent, double width, double height,
               bool joinable);
    // A run of its own exactly as given (documents made by hand).
    void Add(const TextRun& run);
    // Ends the current line: its runs stand at their top plus the line's ascent. Later runs start a new one.
    void EndLine(double ascent);
    // Room for about as much as another page held.
    void ReserveLike(const PageRuns& other);
    // Gives back the room a finished page does not use.
    void Squeeze();

private:
    // A length in twips in four bytes: a float when that holds it exactly (lengths built from font
    // advances, multiples of 1/64, always are), else a NaN whose payload indexes m_exact.
    using PackedTwips = quint32;
    PackedTwips Pack(double twips);
    double Unpack(PackedTwips packed) const;

    struct Record {
        quint32 Start = 0;        // in m_text; the trail's blanks are the record's last characters
        quint32 Length = 0;       // with the trail
        qint32 Style = 0;
        PackedTwips X = 0, Width = 0, Height = 0;
        quint16 Trail = 0;        // 1 + index into m_trails; 0: none
    };
    struct LinePlace {
        double Top = 0;
        double Baseline = 0;
        quint32 FirstRecord = 0;  // the records up to the next place's first stand on this one
    };
    struct BlankTrail {
        quint32 Length = 0;
        qint32 Style = 0;
        double Width = 0;
        double Height = 0;
        bool operator==(const BlankTrail&) const = default;
    };

    TextRun MainRun(const Record& record, const LinePlace& place) const;
    TextRun TrailRun(const Record& record, const LinePlace& place) const;
    quint16 TrailIndex(const BlankTrail& trail);
    bool JoinLast(QStringView text, int style, double x, double y, double width);
    bool FoldAsTrail(QStringView text, int style, double x, double y, double width, double height);
    void NewRecord(QStringView text, int style, double x, double y, double baseline, double width, double height);
    void Append(QStringView text);

    QString m_text;
    std::vector<Record> m_records;
    std::vector<LinePlace> m_places;
    std::vector<BlankTrail> m_trails;
    std::vector<double> m_exact;
    size_t m_lineFirstRecord = 0;     // the current line's first record and place
    size_t m_lineFirstPlace = 0;
};

template <class Visit>
void PageRuns::ForEach(size_t first, size_t last, Visit&& visit) const
{
    if (first >= last)
        return;
    // The place of the first record, then places advance with the records.
    size_t place = size_t(std::upper_bound(m_places.begin(), m_places.end(), quint32(first),
                                           [](quint32 record, const LinePlace& p) { return record < p.FirstRecord; })
                          - m_places.begin()) - 1;
    for (size_t r = first; r < last; ++r) {
        while (place + 1 < m_places.size() && m_places[place + 1].FirstRecord <= r)
            ++place;
        const Record& record = m_records[r];
        visit(MainRun(record, m_places[place]));
        if (record.Trail)
            visit(TrailRun(record, m_places[place]));
    }
}

} // namespace platform
