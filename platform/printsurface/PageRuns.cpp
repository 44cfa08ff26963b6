#include "platform/printsurface/PageRuns.h"

#include <cmath>

namespace platform {

namespace {

bool IsBlanks(QStringView text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return !text.isEmpty();
}

// A vector that keeps no room it does not use.
template <class List>
void Fit(List& list)
{
    if (list.capacity() > list.size())
        list.shrink_to_fit();
}

} // namespace

QString PageRuns::Characters() const
{
    return m_wide ? m_text : QString::fromLatin1(m_latin1);
}

TextRun PageRuns::MainRun(const QString& characters, const Record& record, quint32 start, double top,
                          double baseline) const
{
    const RunKind& kind = m_kinds[record.Kind];
    const quint32 trail = kind.Trail ? m_trails[kind.Trail - 1u].Length : 0;
    return {QStringView(characters).mid(start, record.Length - trail), kind.Style, Unpack(record.X), top, baseline,
            Unpack(record.Width), Unpack(kind.Height)};
}

TextRun PageRuns::TrailRun(const QString& characters, const Record& record, quint32 start, double top,
                           double baseline) const
{
    const BlankTrail& trail = m_trails[m_kinds[record.Kind].Trail - 1u];
    return {QStringView(characters).mid(start + record.Length - trail.Length, trail.Length), trail.Style,
            Unpack(record.X) + Unpack(record.Width), top, baseline, trail.Width, trail.Height};
}

RunList PageRuns::All() const
{
    RunList runs;
    runs.Characters = Characters();
    runs.reserve(m_records.size() + m_records.size() / 2);
    ForEach(runs.Characters, 0, m_records.size(), [&](const TextRun& run) { runs.push_back(run); });
    return runs;
}

quint32 PageRuns::KindIndex(const RunKind& kind)
{
    // A page has a few dozen kinds, and a run is mostly of one of the latest.
    for (size_t i = m_kinds.size(); i-- > 0;)
        if (m_kinds[i] == kind)
            return quint32(i);
    m_kinds.push_back(kind);
    return quint32(m_kinds.size() - 1);
}

quint32 PageRuns::TrailIndex(const BlankTrail& trail)
{
    for (size_t i = m_trails.size(); i-- > 0;)
        if (m_trails[i] == trail)
            return quint32(i + 1);
    m_trails.push_back(trail);
    return quint32(m_trails.size());
}

void PageRuns::Append(QStringView text)
{
    if (!m_wide) {
        const qsizetype at = m_latin1.size();
        m_latin1.resize(at + text.size());
        char* out = m_latin1.data() + at;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c > 0xFF) {
                // From here on two bytes a character.
                m_latin1.truncate(at);
                m_text = QString::fromLatin1(m_latin1);
                m_latin1 = QByteArray();
                m_wide = true;
                break;
            }
            out[i] = char(c);
        }
        if (!m_wide)
            return;
    }
    m_text.append(text);
}

bool PageRuns::JoinLast(QStringView text, int style, double x, double y, double width)
{
    Record& last = m_records.back();
    if (std::abs(Unpack(m_places.back().Top) - y) >= kSamePosition)
        return false;
    const RunKind kind = m_kinds[last.Kind];
    if (!kind.Trail) {
        if (kind.Style != style || std::abs(Unpack(last.X) + Unpack(last.Width) - x) >= kSamePosition)
            return false;
        Append(text);
        last.Length += quint32(text.size());
        last.Width = Pack(Unpack(last.Width) + width);
        return true;
    }
    const BlankTrail trail = m_trails[kind.Trail - 1u];
    const double trailX = Unpack(last.X) + Unpack(last.Width);
    if (trail.Style != style || std::abs(trailX + trail.Width - x) >= kSamePosition)
        return false;
    BlankTrail longer = trail;
    longer.Length += quint32(text.size());
    longer.Width += width;
    Append(text);
    if (IsBlanks(text)) {
        RunKind withLonger = kind;
        withLonger.Trail = TrailIndex(longer);
        last.Kind = KindIndex(withLonger);
        last.Length += quint32(text.size());
        return true;
    }
    // The trail takes more than blanks: from here on it is a run of its own.
    RunKind without = kind;
    without.Trail = 0;
    last.Kind = KindIndex(without);
    last.Length -= trail.Length;
    Record own;
    own.Length = longer.Length;
    own.Kind = KindIndex({style, 0, Pack(trail.Height)});
    own.X = Pack(trailX);
    own.Width = Pack(longer.Width);
    m_records.push_back(own);
    return true;
}

bool PageRuns::FoldAsTrail(QStringView text, int style, double x, double y, double width, double height)
{
    Record& last = m_records.back();
    RunKind kind = m_kinds[last.Kind];
    // Exactly where the run ends and on its line's top, so that both come back to the bit.
    if (kind.Trail || Unpack(m_places.back().Top) != y || Unpack(last.X) + Unpack(last.Width) != x
        || !IsBlanks(text))
        return false;
    kind.Trail = TrailIndex({quint32(text.size()), style, width, height});
    last.Kind = KindIndex(kind);
    last.Length += quint32(text.size());
    Append(text);
    return true;
}

void PageRuns::NewRecord(QStringView text, int style, double x, double y, double baseline, double width, double height)
{
    const bool onLastPlace = m_places.size() > m_lineFirstPlace && Unpack(m_places.back().Top) == y
        && Unpack(m_places.back().Baseline) == baseline;
    if (!onLastPlace)
        m_places.push_back({Pack(y), Pack(baseline), quint32(m_records.size()), quint32(CharacterCount())});
    Record record;
    record.Length = quint32(text.size());
    record.Kind = KindIndex({style, 0, Pack(height)});
    record.X = Pack(x);
    record.Width = Pack(width);
    Append(text);
    m_records.push_back(record);
}

void PageRuns::Place(QStringView text, int style, double x, double y, double ascent, double width, double height,
                     bool joinable)
{
    if (text.isEmpty())
        return;
    if (joinable && m_records.size() > m_lineFirstRecord) {
        if (JoinLast(text, style, x, y, width) || FoldAsTrail(text, style, x, y, width, height))
            return;
    }
    // Until the line ends, the first run's ascent stands for the line's.
    const bool onLinePlace = m_places.size() > m_lineFirstPlace && Unpack(m_places.back().Top) == y;
    NewRecord(text, style, x, y, onLinePlace ? Unpack(m_places.back().Baseline) : y + ascent, width, height);
}

void PageRuns::Add(const TextRun& run)
{
    NewRecord(run.Text, run.Style, run.X, run.Y, run.Baseline, run.Width, run.Height);
    m_lineFirstRecord = m_records.size();
    m_lineFirstPlace = m_places.size();
}

void PageRuns::EndLine(double ascent)
{
    for (size_t i = m_lineFirstPlace; i < m_places.size(); ++i)
        m_places[i].Baseline = Pack(Unpack(m_places[i].Top) + ascent);
    m_lineFirstRecord = m_records.size();
    m_lineFirstPlace = m_places.size();
}

void PageRuns::ReserveLike(const PageRuns& other)
{
    m_records.reserve(other.m_records.size() + other.m_records.size() / 8);
    m_places.reserve(other.m_places.size() + other.m_places.size() / 8);
    const qsizetype characters = other.CharacterCount() + other.CharacterCount() / 8;
    if (m_wide)
        m_text.reserve(characters);
    else
        m_latin1.reserve(characters);
}

void PageRuns::Squeeze()
{
    Fit(m_records);
    Fit(m_kinds);
    Fit(m_places);
    Fit(m_trails);
    m_lengths.Squeeze();
    if (m_text.capacity() > m_text.size())
        m_text.squeeze();
    if (m_latin1.capacity() > m_latin1.size())
        m_latin1.squeeze();
}

} // namespace platform
