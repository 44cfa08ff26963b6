#pragma once
// The stack of open block keywords and the lines that connect them in the left margin of each block.
//
// Every line end draws the open blocks down to the current line. What that draws again unchanged (a tick
// already drawn on this page or column) is skipped, and a block's vertical line is drawn once per page or
// column and then redrawn longer, so a line end costs the blocks that open or close there and the start
// keywords still open, not every Case of a long Select.

#include "platform/printsurface/PrintSurface.h"
#include "program/engine/clsConnection.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <vector>

class clsDrawConnections {
public:
    enum AdjustmentReason : qint32 { arNewColumn = 1, arNewPage = 2 };
    using Slots = std::vector<std::optional<clsConnection>>;

    clsDrawConnections();
    // The program's one connection drawer.
    static clsDrawConnections& Instance();

    qint32 Tos() const { return m_Tos; }
    Slots ConnectionStack() const { return m_Stack; }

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
        platform::PrintSurface::LineMark Vertical;
        double Top = 0, Bottom = 0;        // the vertical line's ends
    };
    Drawn& DrawnOn(qint32 entry);
    void DrawEntry(qint32 entry, platform::PrintSurface& printer, qint32 h, qint32 w);

    Slots m_Stack;
    qint32 m_Tos = -1;
    std::vector<Drawn> m_drawn;            // per stack slot
    std::vector<qint32> m_starts, m_ends;  // the open start and end entries, bottom to top
    // Entries below this were walked already: a middle entry has nothing more to draw (its tick stands, or
    // it is continued), start and end entries are walked from their lists.
    qint32 m_walked = 0;
    quint64 m_sheet = 1;                   // counts pages and columns begun
};
