#pragma once
// The stack of open block keywords and the lines that connect them in the left margin of each block.
//
// Every line end draws the open blocks down to the current line. What that draws again unchanged (a tick
// already drawn on this page or column) is skipped, and a block's vertical line is drawn once per page or
// column and then redrawn longer, so a line end costs the blocks that open or close there and the start
// keywords still open, not every Case of a long Select. Nothing is drawn beyond the edges of the text
// area, and a block whose line would stand on the line of an enclosing open block draws none of its own:
// deep nesting puts thousands of keywords at one place, and a line end costs the lines it shows.

#include "platform/printsurface/PrintSurface.h"
#include "program/engine/clsConnection.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

class clsDrawConnections {
public:
    enum AdjustmentReason : qint32 { arNewColumn = 1, arNewPage = 2 };
    using Slots = std::vector<std::optional<clsConnection>>;

    clsDrawConnections();
    // The program's one connection drawer.
    static clsDrawConnections& Instance();

    qint32 Tos() const { return m_Tos; }
    Slots ConnectionStack() const;

    void AdjustCoordinates(qint32 AdjustmentReason);
    void FilterConnectionKeyword(const QString& SourceLine, const QString& Keyword);
    void DrawConnections();
    void Unstack();
    void UnstackAll();
    void PushKeyword(const QString& Keyword, bool StartKeyword, bool MiddleKeyword, bool EndKeyword);
    void PopKeyword();

private:
    enum class PartResult { Next, Stop };
    PartResult ClassifyPart(QStringView w, QStringView w2, bool hasW2, QStringView part);

    // What an open entry has drawn on the current page or column.
    struct Drawn {
        quint64 Sheet = 0;                 // the page or column it was drawn on (m_sheet)
        bool Tick = false;
        platform::PrintSurface::LineMark Vertical{};
        double Top = 0, Bottom = 0;        // the vertical line's ends
    };
    // Where the lines of an entry go at this line end.
    struct Place {
        qint32 X = 0, Y = 0;               // the tick's left end, and the top of the vertical line
        qint32 W = 0;                      // the tick's length
        double Left = 0, Right = 0;        // the text area
        // The vertical line: at the tick's left end, kept inside the text area where a wide keyword font
        // puts that a little left of it; none right of the area.
        double LineX() const { return std::max<double>(X, Left); }
        bool HasLine() const { return X <= Right; }
    };
    // What a line end measures once: the keyword font's h and w, and the text area.
    struct Measures {
        qint32 H = 0, W = 0;
        platform::ColumnSpan Area;
    };
    Drawn& DrawnOn(qint32 entry);
    // The open entry, with what page and column breaks since its push made of it.
    const clsConnection& Entry(qint32 entry);
    // An entry opened on an earlier page or column goes on from the top of this one.
    void Continue(clsConnection& entry) const;
    Place PlaceOf(const clsConnection& entry, const Measures& measures) const;
    // firstWalk: the entry was pushed since the last line end; a start entry then finds out whether it
    // has a line of its own, an end entry whether it stays open.
    void DrawEntry(qint32 entry, platform::PrintSurface& printer, const Measures& measures, bool firstWalk);
    void DrawTick(qint32 entry, const Place& place, platform::PrintSurface& printer);
    void DrawVertical(qint32 entry, const Place& place, platform::PrintSurface& printer, qint32 h);

    Slots m_Stack;
    qint32 m_Tos = -1;
    std::vector<Drawn> m_drawn;            // per stack slot
    // Entries walked before that draw again at every line end, bottom to top: the start entries with a
    // line of their own, and the end entries that stayed open.
    struct LineOfItsOwn {
        qint32 Entry = 0;
        double X = 0;
    };
    std::vector<LineOfItsOwn> m_starts;
    std::vector<qint32> m_ends;
    // The x of each line of m_starts. The line of a start entry above at the same x lies on it: it starts
    // lower, or at the same top, and ends at the same line end.
    std::unordered_set<double> m_linesAt;
    // Entries from here up were pushed since the last line end; the ones below were walked.
    qint32 m_walked = 0;
    quint64 m_sheet = 1;                   // counts pages and columns begun
    // A break continues every open entry at the top margin: the entries up to here, set as they are
    // read, so that a page of a deep file does not cost every open block.
    qint32 m_continuedUpTo = -1;
    qint32 m_continuedTop = 0;
};
