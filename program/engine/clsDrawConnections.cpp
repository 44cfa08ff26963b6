/*
 * Draws the lines that tie a VBScript block's opening keyword to its middle and closing keywords
 * in the printed listing. FilterConnectionKeyword splits a source line into statements,
 * ClassifyPart recognises the block keywords, and PushKeyword stacks each with the printer's
 * position at that moment. DrawConnections then walks the stack, draws ticks and lengthens
 * vertical lines down to the current line, and a closing keyword unwinds the stack to its opener.
 * AdjustCoordinates must be told of each page or column break, so that open blocks carry on from
 * the top margin. The stack lives in one shared instance from line to line until UnstackAll
 * empties it.
 */
#include "program/engine/clsDrawConnections.h"

#include "platform/vb/VbConvert.h"
#include "program/common/Traced.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/VbText.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"

namespace {

const QString kModule = QStringLiteral("clsDrawConnections");

bool Is(QStringView word, const char* text) { return vbtext::EqualsNoCase(word, QLatin1String(text)); }

bool IsAnyOf(QStringView word, std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        if (Is(word, text))
            return true;
    return false;
}

// An If part opens a block unless " Then " is followed by more code on the same part.
bool IsBlockIf(QStringView part)
{
    // "If a Then b = 1" is complete on its line and opens nothing, while "If a Then" does. A part
    // that does not begin with "If " or "#If " counts as a block.
    const QString trimmed = vbtext::Trim(part.toString());
    if (!vbtext::StartsWithNoCase(trimmed, u"If ") && !vbtext::StartsWithNoCase(trimmed, u"#If "))
        return true;
    const vbtext::ThenSearch then = vbtext::SearchThen(trimmed);
    return !(then.Found && then.TextAfter);
}

// Halves go to the even neighbour, as in VB: 2.5 gives 2 and 3.5 gives 4.
qint32 Round(double value) { return qint32(platform::RoundHalfEven(value)); }

// "If(" in any case, found from the parentheses: most parts have none of either.
bool HasIfParenthesis(QStringView part)
{
    for (qsizetype at = part.indexOf(QLatin1Char('(')); at >= 0; at = part.indexOf(QLatin1Char('('), at + 1)) {
        // Setting bit 0x20 folds ASCII capitals to small letters without a copy. The test on the
        // position comes first because two characters are read before the parenthesis. "ElseIf("
        // matches too.
        if (at >= 2 && (part[at - 2].unicode() | 0x20) == u'i' && (part[at - 1].unicode() | 0x20) == u'f')
            return true;
    }
    return false;
}

} // namespace

clsDrawConnections::clsDrawConnections()
{
    // -1 means an empty stack; otherwise this is the index of the top entry.
    Traced(kModule, QStringLiteral("Class_Initialize"), [&](Tracer&) { m_Tos = -1; });
}

clsDrawConnections& clsDrawConnections::Instance()
{
    static clsDrawConnections instance;
    return instance;
}

// Marks the open entries as continued without touching them: Entry and ConnectionStack apply the
// mark when an entry is read, so a break costs the same however deep the nesting is.
void clsDrawConnections::AdjustCoordinates(qint32 AdjustmentReason)
{
    Q_UNUSED(AdjustmentReason)  // a new column and a new page move open blocks alike
    Traced(kModule, QStringLiteral("AdjustCoordinates"), [&](Tracer&) {
        m_continuedTop = Round(CurrentPrinter().MarginTop());
        m_continuedUpTo = m_Tos;
        // Raising the number outdates every Drawn record at once; DrawnOn notices the difference
        // and starts a fresh one.
        ++m_sheet;   // what the entries drew is on the page or column left behind
    });
}

// Hands out the stored entry itself, first moved to the top margin if it was open at the last
// break. The reference holds only until that entry is popped or the stack grows.
const clsConnection& clsDrawConnections::Entry(qint32 index)
{
    clsConnection& entry = *m_Stack.at(std::size_t(index));
    if (index <= m_continuedUpTo)
        Continue(entry);
    return entry;
}

void clsDrawConnections::Continue(clsConnection& entry) const
{
    entry.yPos = m_continuedTop;
    entry.Continued = true;
}

// Applies the pending continuation to a copy, so a const caller sees the same positions as Entry
// would give while the stored entries stay as they are.
clsDrawConnections::Slots clsDrawConnections::ConnectionStack() const
{
    Slots stack = m_Stack;
    for (qint32 i = 0; i <= m_continuedUpTo; ++i)
        Continue(*stack[std::size_t(i)]);
    return stack;
}

// Next lets the caller go on to the following part of the line; Stop drops the rest of it, as
// after "End Sub" or "Private x". The order of the tests does not let a one-word match hide a
// two-word one, since the second word is looked at inside the branch.
clsDrawConnections::PartResult clsDrawConnections::ClassifyPart(QStringView w, QStringView w2, bool hasW2,
                                                                QStringView part)
{
    const auto push = [&](const QString& keyword, bool start, bool middle, bool end) {
        PushKeyword(keyword, start, middle, end);
        return PartResult::Next;
    };
    if (Is(w, "#If"))
        return push(QStringLiteral("#If"), true, false, false);
    if (Is(w, "#Else"))
        return push(QStringLiteral("#Else"), false, true, false);
    if (Is(w, "#ElseIf"))
        return push(QStringLiteral("#ElseIf"), false, true, false);
    // "#End If" arrives here as two words; the one-word "#Endif" is caught near the end of this
    // method.
    if (Is(w, "#End"))
        return push(QStringLiteral("#EndIf"), false, false, true);
    if (Is(w, "Enum"))
        return push(QStringLiteral("Enum"), true, false, false);
    if (Is(w, "Private") || Is(w, "Public")) {
        if (!hasW2)
            return PartResult::Next;
        const QString scope = Is(w, "Private") ? QStringLiteral("Private ") : QStringLiteral("Public ");
        if (Is(w2, "Type"))
            return push(scope + QStringLiteral("Type"), true, false, false);
        if (Is(w2, "Enum"))
            return push(scope + QStringLiteral("Enum"), true, false, false);
        return PartResult::Stop;
    }
    // The fixed spelling matters: Unstack compares with "Case" exactly, so "case" from the source
    // must not be stacked as written.
    if (Is(w, "Case"))
        return push(hasW2 && Is(w2, "Else") ? QStringLiteral("Case Else") : QStringLiteral("Case"), false, true,
                    false);
    if (Is(w, "If"))
        return IsBlockIf(part) ? push(w.toString(), true, false, false) : PartResult::Next;
    if (IsAnyOf(w, {"Select", "With", "For", "Do", "While", "Type"}))
        return push(w.toString(), true, false, false);
    if (Is(w, "ElseIf"))
        return push(w.toString(), false, true, false);
    if (Is(w, "Else"))
        return push(hasW2 && Is(w2, "If") ? QStringLiteral("Else If") : w.toString(), false, true, false);
    if (Is(w, "End")) {
        if (!hasW2)
            return PartResult::Next;
        for (const char* block : {"If", "Select", "With", "Type", "Enum"})
            if (Is(w2, block))
                return push(QStringLiteral("End ") + QLatin1String(block), false, false, true);
        return PartResult::Stop;
    }
    if (IsAnyOf(w, {"Next", "Loop", "Wend", "#Endif"}))
        return push(w.toString(), false, false, true);
    return PartResult::Next;
}

void clsDrawConnections::FilterConnectionKeyword(const QString& SourceLine, const QString& Keyword)
{
    Traced(kModule, QStringLiteral("FilterConnectionKeyword"), [&](Tracer&) {
        // The line's ":"-separated parts, read in place: a line has one or two parts, and only its first
        // words are looked at.
        const QStringView line(SourceLine);
        // The bound includes the line's size so that a trailing colon yields one last, empty part,
        // which ends the scan. Without a further colon, start becomes size + 1 and the loop stops.
        for (qsizetype start = 0, i = 0; start <= line.size(); ++i) {
            qsizetype end = line.indexOf(QLatin1Char(':'), start);
            if (end < 0)
                end = line.size();
            const QStringView raw = line.mid(start, end - start);
            start = end + 1;
            const QStringView trimmed = vbtext::TrimmedView(raw);
            if (trimmed.isEmpty())
                return;
            QString rewritten;
            QStringView part = trimmed;
            // Only parts that need it are copied. "<%If(x) Then" becomes "If (x) Then", whose
            // first word is then "If"; otherwise "<%If(x)" would be the word and match nothing.
            // The views taken below point into this string, so it must live as long as they do.
            if (raw.contains(QLatin1Char('%')) || HasIfParenthesis(raw)) {
                rewritten = vbtext::Trim(raw.toString().remove(QLatin1String("<%")));
                rewritten.remove(QLatin1String("%>"));
                rewritten.replace(QLatin1String("If("), QLatin1String("If ("), Qt::CaseInsensitive);
                part = rewritten;
            }
            const qsizetype firstBlank = part.indexOf(QLatin1Char(' '));
            const bool hasW2 = firstBlank >= 0;
            const QStringView w = hasW2 ? part.left(firstBlank) : part;
            QStringView w2;
            if (hasW2) {
                const qsizetype secondBlank = part.indexOf(QLatin1Char(' '), firstBlank + 1);
                w2 = part.mid(firstBlank + 1, secondBlank < 0 ? -1 : secondBlank - firstBlank - 1);
            }
            // A call for a keyword that is not the line's first word stacks nothing. "#" is let
            // through because the first word is then longer, such as "#If". Later parts are
            // classified whatever the keyword.
            if (i == 0 && !vbtext::EqualsNoCase(w, Keyword) && Keyword != QLatin1String("#"))
                return;
            if (ClassifyPart(w, w2, hasW2, part) == PartResult::Stop)
                return;
        }
    });
}

// Works in ascending stack order, so a block's vertical line reaches the current line before its
// closing keyword, which lies higher on the stack, pops the opener.
void clsDrawConnections::DrawConnections()
{
    Traced(kModule, QStringLiteral("DrawConnections"), [&](Tracer& tracer) {
        tracer.Stage(QStringLiteral("Get fonts object for Line Numbers"));
        const auto lineNumbers = SettingsInForce().Fonts.Item(QStringLiteral("Line Numbers"));
        tracer.Stage(QStringLiteral("Get fonts object for Keywords"));
        const auto keywords = SettingsInForce().Fonts.Item(QStringLiteral("Keywords"));
        platform::PrintSurface& printer = CurrentPrinter();
        printer.RefreshTextArea();
        printer.SetFontSize(keywords->Size);
        printer.SetFontName(keywords->Name);
        printer.SetPenColor(platform::OleColor(lineNumbers->Color));
        // Measured after the Keywords font is set, since the tick's length and height on the line
        // derive from that font's size.
        const Measures measures{Round(printer.TextHeight(QStringLiteral("Ag"))),
                                Round(printer.TextWidth(QStringLiteral("W")) / 2), printer.TextArea()};
        printer.SetPenWidth(1);
        // The walk from the bottom of the stack: first the entries walked before that draw again, then
        // those pushed since. A closed block shortens it.
        for (std::size_t start = 0, end = 0;;) {
            // The sizes are read again on each turn because DrawEntry can unstack entries and
            // shorten both lists.
            const bool haveStart = start < m_starts.size(), haveEnd = end < m_ends.size();
            if (!haveStart && !haveEnd)
                break;
            const bool takeStart = haveStart && (!haveEnd || m_starts[start].Entry < m_ends[end]);
            DrawEntry(takeStart ? m_starts[start++].Entry : m_ends[end++], printer, measures, false);
        }
        // m_Tos is read afresh as well: when a closing keyword at index 1 pops entries 1 and 0, it
        // drops to -1 and the walk ends.
        for (qint32 next = m_walked; next <= m_Tos; ++next)
            DrawEntry(next, printer, measures, true);
        m_walked = m_Tos + 1;
    });
}

// A record left from an earlier page or column is replaced by an empty one, so ticks and verticals
// are drawn anew there.
clsDrawConnections::Drawn& clsDrawConnections::DrawnOn(qint32 entry)
{
    Drawn& drawn = m_drawn.at(std::size_t(entry));
    if (drawn.Sheet != m_sheet)
        drawn = Drawn{m_sheet};
    return drawn;
}

clsDrawConnections::Place clsDrawConnections::PlaceOf(const clsConnection& entry, const Measures& measures) const
{
    // The tick starts half a "W" left of the keyword: with the area at 1000, xPos 400 and W 60, X
    // is 1340. With yPos 3000 and H 200, Y is 3120. As xPos is relative to the text area, a
    // continued block lands correctly in another column.
    return {Round(measures.Area.Left + entry.xPos - measures.W), Round(entry.yPos + measures.H / 2.0 + 20), measures.W,
            measures.Area.Left, measures.Area.Right};
}

void clsDrawConnections::DrawEntry(qint32 index, platform::PrintSurface& printer, const Measures& measures,
                                   bool firstWalk)
{
    const clsConnection& entry = Entry(index);
    const Place place = PlaceOf(entry, measures);
    if (entry.isStartKeyword) {
        // A continued opener was printed before the break, so it gets no tick here, only its
        // vertical line.
        if (!entry.Continued)
            DrawTick(index, place, printer);
        if (firstWalk) {
            // One vertical per horizontal position: if an open block already has its line at this
            // X, the new opener is not listed and draws none.
            if (!place.HasLine() || !m_linesAt.insert(place.LineX()).second)
                return;
            // X is stored with the index so that PopKeyword erases the very value inserted, rather
            // than working it out again.
            m_starts.push_back({index, place.LineX()});
        }
        DrawVertical(index, place, printer, measures.H);
    } else if (entry.isMiddleKeyword) {
        if (!entry.Continued)
            DrawTick(index, place, printer);
    } else if (entry.isEndKeyword) {
        DrawTick(index, place, printer);
        // This may destroy the entry that the reference above points to; only the index may be
        // used afterwards.
        Unstack();
        if (firstWalk && index <= m_Tos)
            m_ends.push_back(index);   // nothing closed: it ticks and tries again at every line end
    }
}

// A tick is drawn once a page or column, as far as it lies inside the text area: the same tick again
// would change nothing.
void clsDrawConnections::DrawTick(qint32 index, const Place& place, platform::PrintSurface& printer)
{
    Drawn& drawn = DrawnOn(index);
    if (drawn.Tick)
        return;
    drawn.Tick = true;
    // Clipped to the text area: with the area from 1000, X 960 and W 60 leave 1000 to 1020. At X
    // 900 the left end passes the right one and nothing is drawn.
    const double left = std::max<double>(place.X, place.Left);
    const double right = std::min<double>(place.X + place.W, place.Right);
    if (left <= right)
        printer.DrawLine(left, place.Y, right, place.Y);
}

void clsDrawConnections::DrawVertical(qint32 index, const Place& place, platform::PrintSurface& printer, qint32 h)
{
    if (!place.HasLine())
        return;
    const double x = place.LineX();
    Drawn& drawn = DrawnOn(index);
    // Down to the current line: the longest of the lines drawn so far on this page or column covers
    // the others, so one line is kept and redrawn at its new length.
    const double y2 = Round(printer.CurrentY() + h / 2.0 + 20);
    if (!drawn.Vertical.Id) {
        drawn.Top = std::min<double>(place.Y, y2);
        drawn.Bottom = std::max<double>(place.Y, y2);
        drawn.Vertical = printer.DrawLine(x, place.Y, x, y2);
        return;
    }
    // The span only ever grows: a line from 3120 to 3320 becomes 3120 to 3520 when y2 is 3520. If
    // the surface cannot redraw the old line, a new one over the full span takes its place.
    drawn.Top = std::min(drawn.Top, y2);
    drawn.Bottom = std::max(drawn.Bottom, y2);
    if (!printer.RedrawLine(drawn.Vertical, x, drawn.Top, x, drawn.Bottom))
        drawn.Vertical = printer.DrawLine(x, drawn.Top, x, drawn.Bottom);
}

// Pops down to and including the nearest opener, taking middle keywords along, or empties the
// stack if there is no opener. It does nothing unless the top is a closing keyword or a plain
// "Case"; "Case Else" does not count.
void clsDrawConnections::Unstack()
{
    Traced(kModule, QStringLiteral("Unstack"), [&](Tracer&) {
        if (m_Tos < 0)
            return;
        const clsConnection& top = *m_Stack.at(std::size_t(m_Tos));
        if (!top.isEndKeyword && top.Keyword != QLatin1String("Case"))
            return;
        while (m_Tos >= 0) {
            const bool start = m_Stack.at(std::size_t(m_Tos))->isStartKeyword;
            PopKeyword();
            if (start)
                return;
        }
    });
}

// Goes through PopKeyword so that the lists of openers, closers and occupied line positions are
// emptied with the stack.
void clsDrawConnections::UnstackAll()
{
    Traced(kModule, QStringLiteral("UnstackAll"), [&](Tracer&) {
        while (m_Tos >= 0)
            PopKeyword();
        m_Tos = -1;
        m_Stack.assign(1, std::nullopt);
    });
}

void clsDrawConnections::PushKeyword(const QString& Keyword, bool StartKeyword, bool MiddleKeyword, bool EndKeyword)
{
    Traced(kModule, QStringLiteral("PushKeyword"), [&](Tracer&) {
        platform::PrintSurface& printer = CurrentPrinter();
        printer.RefreshTextArea();
        clsConnection entry;
        entry.Keyword = Keyword;
        entry.isStartKeyword = StartKeyword;
        entry.isMiddleKeyword = MiddleKeyword;
        entry.isEndKeyword = EndKeyword;
        // Kept relative to the text area, for PlaceOf to add the left edge of whichever column is
        // current when drawing.
        entry.xPos = Round(printer.CurrentX() - printer.TextAreaLeft());
        entry.yPos = Round(printer.CurrentY());
        entry.Continued = false;
        entry.Column = qint16(printer.CurrentColumn());
        // Capped to fit the 16-bit field, so page 40000 is stored as 32767 instead of wrapping to
        // a negative number.
        entry.Page = qint16(std::min(printer.CurrentPage(), 32767));
        ++m_Tos;
        if (std::size_t(m_Tos) >= m_Stack.size())
            m_Stack.resize(std::size_t(m_Tos) + 101);
        m_Stack[std::size_t(m_Tos)] = entry;
        if (m_drawn.size() < m_Stack.size())
            m_drawn.resize(m_Stack.size());
        // The slot may have served a popped entry; its old record would suppress the new keyword's
        // tick or stretch the old line.
        m_drawn[std::size_t(m_Tos)] = Drawn{};
    });
}

void clsDrawConnections::PopKeyword()
{
    Traced(kModule, QStringLiteral("PopKeyword"), [&](Tracer&) {
        if (m_Tos < 0)
            return;
        // Both lists are in ascending stack order, so only their last element can be the entry
        // being popped.
        if (!m_starts.empty() && m_starts.back().Entry == m_Tos) {
            m_linesAt.erase(m_starts.back().X);
            m_starts.pop_back();
        }
        if (!m_ends.empty() && m_ends.back() == m_Tos)
            m_ends.pop_back();
        m_Stack[std::size_t(m_Tos)].reset();
        --m_Tos;
        // Without these two limits, a keyword pushed later into the freed slot would be taken as
        // continued from an earlier page, or as already walked and so never listed for drawing.
        m_continuedUpTo = std::min(m_continuedUpTo, m_Tos);
        m_walked = std::min(m_walked, m_Tos + 1);
    });
}
