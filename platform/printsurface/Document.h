#pragma once
// The recorded document of a print surface: pages with their geometry and furniture, and a display list
// of what was drawn on each. Every output (preview, printer, PDF, the exporters) reads this model.
// All lengths are twips (1440 per inch), measured from the top left corner of the sheet.
//
// A page's display list is its text (PageRuns: one buffer, compact runs; see PageRuns.h) and its shapes
// (lines and pictures, each with its place among the runs). Read it in drawing order with VisitItems,
// or as copies with Items(); the text alone with Runs.All() or Runs.ForEach.

#include "platform/printsurface/PackedLengths.h"
#include "platform/printsurface/PageRuns.h"
#include "platform/printsurface/RunStyle.h"
#include "platform/vb/OleColor.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <variant>
#include <vector>

namespace platform {

struct LineItem {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double PenWidth = 1;      // twips
    OleColor Color = 0;
};

struct PictureItem {
    QImage Image;
    double X = 0, Y = 0, Width = 0, Height = 0;
};

using DisplayItem = std::variant<TextRun, LineItem, PictureItem>;

// Left and right edge of a column (from 1) of a sheet split into columns between its margins.
struct ColumnSpan {
    double Left = 0, Right = 0;
};

// A sheet split into columns of one width between its margins, spacing apart.
struct ColumnGrid {
    double Left = 0;      // of the first column
    double Width = 0;     // of each
    double Spacing = 0;
    int Count = 1;

    static ColumnGrid Of(double sheetWidth, double marginLeft, double marginRight, int columns, double spacing);
    // column from 1; one outside the grid counts as its nearest
    ColumnSpan Column(int column) const
    {
        const int index = std::clamp(column, 1, Count) - 1;
        const double left = Left + index * (Width + Spacing);
        return {left, left + Width};
    }
};

// Page border styles (the surface's PageBorder).
enum PageBorderStyle : int {
    pbNone = 0, pbBottom = 1, pbTop = 2, pbTopBottom = 3, pbBox = 4, pbColumns = 5,
    pbColumnsTopBottom = 6, pbAll = 7,
};

struct PageRoom;

struct Page {
    // Sheet and layout, as in force when the page began (columns, margins and border follow later
    // changes made while the page is still the current one).
    double Width = 12240;
    double Height = 15840;
    int PaperSize = 1;        // the platform's paper code; 256 for a custom size
    int Orientation = 0;      // 0 portrait, 1 landscape
    double MarginLeft = 1440, MarginTop = 1440, MarginRight = 1440, MarginBottom = 1440;
    int Columns = 1;
    double ColumnSpacing = 360;
    int Border = pbNone;

    // Furniture: "left|centre|right" texts, "%d" standing for the page number, in HeaderStyle.
    QString Header;
    QString Footer;
    int HeaderStyle = 0;      // index into Document::Styles
    bool HeaderFlag = false;

    PageRuns Runs;                    // the text
    // Lines and pictures, in drawing order; each is drawn after the first RecordsBefore records of Runs.
    // A listing page has a tick and a line or two per block: they are kept as small as its runs.
    struct Shape {
        PackedLengths::Packed X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, PenWidth = 0;   // a line's, unless Picture >= 0
        OleColor Color = 0;
        quint32 RecordsBefore = 0;
        qint32 Picture = kLine;   // index into Pictures, or one of the kinds below
        quint32 Id = 0;           // a line's, for RedrawLine

        static constexpr qint32 kLine = -1;
        static constexpr qint32 kRedrawnLater = -2;   // the place a redrawn line left: drawn nowhere
        bool IsDrawn() const { return Picture != kRedrawnLater; }
    };
    std::vector<Shape> Shapes;
    std::vector<PictureItem> Pictures;

    // The line's id on this page.
    // Text on the line whose top is y (see PageRuns::Place); it joins the last run only when nothing was
    // drawn after that.
    void PlaceText(QStringView text, int style, double x, double y, double ascent, double width, double height);
    quint32 AddLine(const LineItem& line);
    void AddPicture(PictureItem picture);
    // Gives the line of that id new ends and draws it now, in place of where it was: a line that grows as
    // output goes on is kept once. False when the page has no such line.
    bool RedrawLine(quint32 id, const LineItem& line);
    // Builds the (empty) page in the lists of room.
    void BuildIn(PageRoom& room);
    // Keeps exact copies of its lists (without the places redrawn lines left), a run holding thousands
    // of pages, and hands its own to room, emptied, for the next page.
    void Finish(PageRoom& room);
    bool IsEmpty() const { return Runs.IsEmpty() && Shapes.empty(); }
    // Calls visit(const TextRun&), visit(const LineItem&) or visit(const PictureItem&) for everything
    // drawn, in drawing order. Text is valid during the call.
    template <class Visit>
    void VisitItems(Visit&& visit) const;
    // The same as copies, with the characters their text points into.
    struct ItemList : std::vector<DisplayItem> {
        QString Characters;
    };
    ItemList Items() const;

    ColumnSpan Column(int column) const;   // column from 1
    double BodyTop() const { return MarginTop; }
    double BodyBottom() const { return Height - MarginBottom; }

    LineItem LineOf(const Shape& shape) const;

private:
    template <class Visit>
    void VisitItems(const QString& characters, Visit&& visit) const;
    void SetLine(Shape& shape, const LineItem& line);
    // Drops the places redrawn lines left.
    void DropRedrawnPlaces();
    // Where each line stands, found again on a finished page, which keeps no index.
    void IndexLines();

    PackedLengths m_lengths;  // of the shapes
    // Where in Shapes each line stands, by id - 1: a page redraws dozens of growing lines at every line
    // end, each found at once. The place a line leaves is only marked; they are dropped together once
    // they outnumber the shapes drawn.
    std::vector<quint32> m_lineIndex;
    quint32 m_lines = 0;
    size_t m_redrawnPlaces = 0;
};

// The lists pages are built in, handed on from each page to the next: grown once to what a page needs
// instead of reserved and given back at every page.
struct PageRoom {
    PageRuns Runs;
    std::vector<Page::Shape> Shapes;
    std::vector<quint32> LineIndex;
    PageStore Store;   // where finished pages keep their text
};

class Document {
public:
    std::deque<Page> Pages;   // grows without moving the pages it has
    std::vector<RunStyle> Styles;
    QString Name;             // the print job's name
    QString Title;            // what the document shows (the files printed): the title of its PDFs
    int ScaleOutput = 100;    // percent applied when printing; 0 counts as 100

    // The index of a style, adding it on first use.
    int StyleIndex(const RunStyle& style);
    void Clear();

private:
    QHash<RunStyle, int> m_styleIndex;
};

template <class Visit>
void Page::VisitItems(Visit&& visit) const
{
    VisitItems(Runs.Characters(), visit);
}

template <class Visit>
void Page::VisitItems(const QString& characters, Visit&& visit) const
{
    PageRuns::Cursor at;
    for (const Shape& shape : Shapes) {
        if (!shape.IsDrawn())
            continue;
        Runs.ForEach(characters, at, shape.RecordsBefore, visit);
        if (shape.Picture >= 0)
            visit(Pictures[size_t(shape.Picture)]);
        else
            visit(LineOf(shape));
    }
    Runs.ForEach(characters, at, Runs.RecordCount(), visit);
}

// "left|centre|right" split into exactly three parts (missing ones empty, later ones dropped),
// with "%d" replaced by the page number.
QStringList HeaderParts(const QString& text, int pageNumber);

} // namespace platform
