#include "platform/printsurface/PageRuns.h"

#include <bit>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr double kSamePosition = 0.01;   // runs this close join, as the surface places them

// Packed lengths that are not floats: quiet NaNs whose low bits index the exact values.
constexpr quint32 kExactTag = 0x7FC00000;
constexpr quint32 kExactIndexMask = 0x003FFFFF;
constexpr size_t kMostTrails = std::numeric_limits<quint16>::max();

bool IsBlanks(QStringView text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return !text.isEmpty();
}

} // namespace

PageRuns::PackedTwips PageRuns::Pack(double twips)
{
    const float single = float(twips);
    if (double(single) == twips)
        return std::bit_cast<quint32>(single);
    // Past the indexes a packed length can hold (millions on one page) the nearest float has to do.
    if (m_exact.size() > kExactIndexMask)
        return std::bit_cast<quint32>(single);
    m_exact.push_back(twips);
    return kExactTag | quint32(m_exact.size() - 1);
}

double PageRuns::Unpack(PackedTwips packed) const
{
    if ((packed & kExactTag) == kExactTag)
        return m_exact[packed & kExactIndexMask];
    return double(std::bit_cast<float>(packed));
}

TextRun PageRuns::MainRun(const Record& record, const LinePlace& place) const
{
    const quint32 trail = record.Trail ? m_trails[record.Trail - 1u].Length : 0;
    return {QStringView(m_text).mid(record.Start, record.Length - trail), record.Style, Unpack(record.X), place.Top,
            place.Baseline, Unpack(record.Width), Unpack(record.Height)};
}

TextRun PageRuns::TrailRun(const Record& record, const LinePlace& place) const
{
    const BlankTrail& trail = m_trails[record.Trail - 1u];
    return {QStringView(m_text).mid(record.Start + record.Length - trail.Length, trail.Length), trail.Style,
            Unpack(record.X) + Unpack(record.Width), place.Top, place.Baseline, trail.Width, trail.Height};
}

std::vector<TextRun> PageRuns::All() const
{
    std::vector<TextRun> runs;
    runs.reserve(m_records.size() + m_records.size() / 2);
    ForEach([&](const TextRun& run) { runs.push_back(run); });
    return runs;
}

quint16 PageRuns::TrailIndex(const BlankTrail& trail)
{
    // A page has a handful of kinds of blanks (indents, single blanks in a few styles): the latest first.
    for (size_t i = m_trails.size(); i-- > 0;)
        if (m_trails[i] == trail)
            return quint16(i + 1);
    if (m_trails.size() >= kMostTrails)
        return 0;
    m_trails.push_back(trail);
    return quint16(m_trails.size());
}

void PageRuns::Append(QStringView text)
{
    m_text.append(text);
}

bool PageRuns::JoinLast(QStringView text, int style, double x, double y, double width)
{
    Record& last = m_records.back();
    const LinePlace& place = m_places.back();
    if (std::abs(place.Top - y) >= kSamePosition)
        return false;
    if (!last.Trail) {
        if (last.Style != style || std::abs(Unpack(last.X) + Unpack(last.Width) - x) >= kSamePosition)
            return false;
        Append(text);
        last.Length += quint32(text.size());
        last.Width = Pack(Unpack(last.Width) + width);
        return true;
    }
    const BlankTrail trail = m_trails[last.Trail - 1u];
    const double trailX = Unpack(last.X) + Unpack(last.Width);
    if (trail.Style != style || std::abs(trailX + trail.Width - x) >= kSamePosition)
        return false;
    BlankTrail longer = trail;
    longer.Length += quint32(text.size());
    longer.Width += width;
    if (IsBlanks(text)) {
        if (const quint16 index = TrailIndex(longer)) {
            Append(text);
            last.Length += quint32(text.size());
            last.Trail = index;
            return true;
        }
    }
    // The trail takes more than blanks: from here on it is a run of its own.
    last.Length -= trail.Length;
    last.Trail = 0;
    Record own;
    own.Start = last.Start + last.Length;
    own.Length = longer.Length;
    own.Style = style;
    own.X = Pack(trailX);
    own.Width = Pack(longer.Width);
    own.Height = Pack(trail.Height);
    Append(text);
    m_records.push_back(own);
    return true;
}

bool PageRuns::FoldAsTrail(QStringView text, int style, double x, double y, double width, double height)
{
    Record& last = m_records.back();
    // Exactly where the run ends and on its line's top, so that both come back to the bit.
    if (last.Trail || m_places.back().Top != y || Unpack(last.X) + Unpack(last.Width) != x || !IsBlanks(text))
        return false;
    const quint16 index = TrailIndex({quint32(text.size()), style, width, height});
    if (!index)
        return false;
    Append(text);
    last.Length += quint32(text.size());
    last.Trail = index;
    return true;
}

void PageRuns::NewRecord(QStringView text, int style, double x, double y, double baseline, double width, double height)
{
    const bool onLastPlace = m_places.size() > m_lineFirstPlace && m_places.back().Top == y
        && m_places.back().Baseline == baseline;
    if (!onLastPlace)
        m_places.push_back({y, baseline, quint32(m_records.size())});
    Record record;
    record.Start = quint32(m_text.size());
    record.Length = quint32(text.size());
    record.Style = style;
    record.X = Pack(x);
    record.Width = Pack(width);
    record.Height = Pack(height);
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
    const bool onLinePlace = m_places.size() > m_lineFirstPlace && m_places.back().Top == y;
    NewRecord(text, style, x, y, onLinePlace ? m_places.back().Baseline : y + ascent, width, height);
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
        m_places[i].Baseline = m_places[i].Top + ascent;
    m_lineFirstRecord = m_records.size();
    m_lineFirstPlace = m_places.size();
}

void PageRuns::ReserveLike(const PageRuns& other)
{
    m_records.reserve(other.m_records.size() + other.m_records.size() / 8);
    m_places.reserve(other.m_places.size() + other.m_places.size() / 8);
    m_text.reserve(other.m_text.size() + other.m_text.size() / 8);
}

void PageRuns::Squeeze()
{
    const auto squeeze = [](auto& list) {
        if (list.capacity() - list.size() > list.size() / 4)
            list.shrink_to_fit();
    };
    squeeze(m_records);
    squeeze(m_places);
    squeeze(m_trails);
    squeeze(m_exact);
    if (m_text.capacity() - m_text.size() > m_text.size() / 4)
        m_text.squeeze();
}

} // namespace platform
