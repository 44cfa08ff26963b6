#pragma once
// The text of one recorded page, kept compactly: a listing page holds a few hundred runs of a few
// characters each, and a long run holds thousands of pages.
//
// How it is kept (7 bytes a run where a run with its own string took about 170):
//   - every run's characters one after another in one buffer, a byte each while the page has only
//     characters of Windows-1252 (as listings mostly do), else UTF-16; a run keeps its length, and
//     the line it stands on where its characters begin;
//   - per run: its left edge and width in four bytes each (PackedTwips), and its kind;
//   - per kind (a page has a few dozen): style, line height and blank trail, kept once (RunKind);
//   - per line: its top and baseline, shared by the runs that stand on it (LinePlace);
//   - a finished page keeps its runs one after another in a few bytes each (length and kind as short
//     numbers, the left edge only where the run does not start where the one before it ended), as runs
//     are read in order: 7 bytes a run on a listing page instead of 16;
//   - a run of blanks that follows another run on its line, touching it exactly, is kept as that run's
//     trail (BlankTrail) instead of a run of its own. A quarter of a listing's runs are such blanks,
//     between tokens and at line ends.
// Read back, every run comes out as it was placed, trails as runs of their own, to the bit.
//
// A page is built in lists handed on from page to page (BuildIn); finished, it keeps exact copies in a
// PageStore (Finish), and makes lists of its own again only if more is placed on it.

#include "platform/printsurface/PackedLengths.h"
#include "platform/printsurface/PageStore.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Twips; places this close are one place, as the surface places text.
constexpr double kSamePosition = 0.01;

// Text on one line in one style, as read back. Text points into the characters of the reading (see
// PageRuns::Characters).
struct TextRun {
    QStringView Text;
    int Style = 0;            // index into Document::Styles
    double X = 0;             // left edge
    double Y = 0;             // top of the line the run sits on
    double Baseline = 0;      // where the glyphs stand; the highest font of the line decides it
    double Width = 0;         // advance of the text
    double Height = 0;        // line height of the run's font (line spacing applied)
};

// Runs read back with the characters they point into: valid while the list (or a copy of it) lives.
struct RunList : std::vector<TextRun> {
    QString Characters;
};

class PageRuns {
public:
    // ---- reading ----
    bool IsEmpty() const { return RecordCount() == 0; }
    // Runs are kept in records (a run with its blank trail); drawing positions of lines and pictures
    // count records.
    size_t RecordCount() const { return m_kept ? m_kept->RecordCount : m_records.size(); }
    // The page's characters as UTF-16, for runs to point into: the buffer itself when it is UTF-16, else
    // a copy made for the reading (a few KB).
    QString Characters() const;
    // Where a reading stands: runs are read one after another, from the first.
    class Cursor {
        friend class PageRuns;
        size_t Record = 0;        // the next record
        size_t Byte = 0;          // where it is kept, on a finished page
        quint32 Character = 0;    // where its characters begin
        size_t Place = kNoPlace;
        double Top = 0, Baseline = 0;
        double End = 0;           // where the record before it ended, with its trail
        static constexpr size_t kNoPlace = ~size_t(0);
    };
    // Calls visit(const TextRun&) for the runs of the records from at to last, in drawing order, their
    // text pointing into characters (from Characters()); at then stands at last.
    template <class Visit>
    void ForEach(const QString& characters, Cursor& at, size_t last, Visit&& visit) const;
    // The same for records [first, last).
    template <class Visit>
    void ForEach(const QString& characters, size_t first, size_t last, Visit&& visit) const;
    RunList All() const;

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
    // Builds the (empty) page in the lists of spare, grown by earlier pages to what a page needs.
    void BuildIn(PageRuns& spare);
    // Keeps exact copies of its lists in store, a run holding thousands of pages, and hands its own to
    // spare, emptied, for the next page.
    void Finish(PageRuns& spare, PageStore& store);

private:
    using PackedTwips = PackedLengths::Packed;
    PackedTwips Pack(double twips) { return m_lengths.Pack(twips); }
    double Unpack(PackedTwips packed) const { return m_lengths.Unpack(packed); }

    struct Record {
        quint32 Length = 0;       // with the trail, whose blanks are the record's last characters
        quint32 Kind = 0;         // index into m_kinds
        PackedTwips X = 0, Width = 0;
    };
    struct RunKind {
        qint32 Style = 0;
        quint32 Trail = 0;        // 1 + index into m_trails; 0: none
        PackedTwips Height = 0;
        bool operator==(const RunKind&) const = default;
    };
    struct LinePlace {
        PackedTwips Top = 0, Baseline = 0;
        quint32 FirstRecord = 0;  // the records up to the next place's first stand on this one
    };
    // A record as read.
    struct Plain {
        quint32 Length = 0;
        quint32 Kind = 0;
        double X = 0, Width = 0;
    };
    struct BlankTrail {
        quint32 Length = 0;
        qint32 Style = 0;
        double Width = 0;
        double Height = 0;
        bool operator==(const BlankTrail&) const = default;
    };

    // A finished page's lists, kept in a store.
    struct Kept {
        StoreBlock Block;   // holds the lists
        size_t RecordCount = 0;
        std::span<const quint8> Records;   // one after another, see EncodeRecords
        std::span<const RunKind> Kinds;
        std::span<const LinePlace> Places;
        std::span<const BlankTrail> Trails;
        std::span<const char> Narrow;
        std::span<const char16_t> Wide;
    };
    std::span<const RunKind> Kinds() const { return m_kept ? m_kept->Kinds : std::span<const RunKind>(m_kinds); }
    std::span<const LinePlace> Places() const { return m_kept ? m_kept->Places : std::span<const LinePlace>(m_places); }
    std::span<const BlankTrail> Trails() const { return m_kept ? m_kept->Trails : std::span<const BlankTrail>(m_trails); }
    // Lists of its own again, to place more on a finished page.
    void Thaw();

    // The record at, which then stands at the next (its characters not yet counted).
    Plain Next(Cursor& at) const;
    // Where a record ends, with its trail.
    double EndOf(const Plain& record) const;
    // The records kept one after another; their size when out is null.
    size_t EncodeRecords(quint8* out) const;
    // Moves at to the place of its record.
    void FindPlace(Cursor& at) const;
    // The runs of a record whose characters begin at at.
    TextRun MainRun(const QString& characters, const Plain& record, const Cursor& at) const;
    TextRun TrailRun(const QString& characters, const Plain& record, const Cursor& at) const;
    quint32 KindIndex(const RunKind& kind);
    quint32 TrailIndex(const BlankTrail& trail);
    bool JoinLast(QStringView text, int style, double x, double y, double width);
    bool FoldAsTrail(QStringView text, int style, double x, double y, double width, double height);
    void NewRecord(QStringView text, int style, double x, double y, double baseline, double width, double height);
    void Append(QStringView text);

    std::optional<Kept> m_kept;
    // A page being built:
    QByteArray m_narrow;              // the characters while all are of Windows-1252, a byte each
    QString m_text;                   // the characters once one is not
    bool m_wide = false;
    std::vector<Record> m_records;
    std::vector<RunKind> m_kinds;
    std::vector<LinePlace> m_places;
    std::vector<BlankTrail> m_trails;
    PackedLengths m_lengths;
    size_t m_lineFirstRecord = 0;     // the current line's first record and place
    size_t m_lineFirstPlace = 0;
};

template <class Visit>
void PageRuns::ForEach(const QString& characters, Cursor& at, size_t last, Visit&& visit) const
{
    const std::span<const RunKind> kinds = Kinds();
    last = std::min(last, RecordCount());
    while (at.Record < last) {
        FindPlace(at);
        const Plain record = Next(at);
        visit(MainRun(characters, record, at));
        if (kinds[record.Kind].Trail)
            visit(TrailRun(characters, record, at));
        at.Character += record.Length;
    }
}

template <class Visit>
void PageRuns::ForEach(const QString& characters, size_t first, size_t last, Visit&& visit) const
{
    Cursor at;
    while (at.Record < first && at.Record < std::min(last, RecordCount()))
        at.Character += Next(at).Length;
    ForEach(characters, at, last, visit);
}

} // namespace platform
