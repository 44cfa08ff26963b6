/*
 * Builds one page's text as packed lists and reads it back run by run. Place first tries to
 * lengthen the last record or give it a blank trail, and makes a new record when neither fits;
 * EndLine then settles the baselines of the line's places. Finish encodes the lists into one piece
 * of a PageStore and sets m_kept, from which readers then take everything; Thaw turns that back
 * into lists when more is placed. Reading goes forward only: a Cursor carries the character
 * offset, byte offset, place and previous end from record to record, as none of these is kept per
 * record.
 */
#include "platform/printsurface/PageRuns.h"

#include "platform/printsurface/PageStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

bool IsBlanks(QStringView text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    // Empty text is not blanks, so it can never become a trail of length 0.
    return !text.isEmpty();
}

// What bytes 0x80 to 0x9F stand for in a page's narrow characters: what Windows-1252 makes of them, or
// themselves where it makes nothing of them.
constexpr char16_t kHighBytes[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// c's byte among narrow characters; -1 when it has none.
int NarrowByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The euro sign 0x20AC is found at index 0 and becomes byte 0x80. The character 0x80 itself is
    // not in the table, so it has no byte and makes the page wide.
    const auto found = std::find(std::begin(kHighBytes), std::end(kHighBytes), c);
    return found == std::end(kHighBytes) ? -1 : int(0x80 + (found - std::begin(kHighBytes)));
}

QString Widened(const char* bytes, qsizetype count)
{
    QString text(count, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The mask picks exactly 0x80 to 0x9F, the 32 entries of the table; other bytes are their
        // own character. This undoes NarrowByte.
        out[i] = (byte & 0xE0) == 0x80 ? kHighBytes[byte - 0x80] : byte;
    }
    return text;
}

// Numbers in seven bits a byte, the high bit saying more follow: a run's length and kind take a byte
// each.
size_t WriteShortNumber(quint64 number, quint8* out)
{
    size_t bytes = 0;
    // The lowest seven bits go first: 300 is written as 0xAC, 0x02. Zero still takes one byte, as
    // the loop runs before its test.
    do {
        const quint8 low = quint8(number & 0x7F);
        number >>= 7;
        // With out null the bytes are only counted, by the same steps that write them, so that
        // both passes of EncodeRecords agree on the size.
        if (out)
            out[bytes] = number ? quint8(low | 0x80) : low;
        ++bytes;
    } while (number);
    return bytes;
}

// Leaves in just behind the number. It has no end to check against: it relies on in standing at
// the first byte of a number from WriteShortNumber.
quint64 ReadShortNumber(const quint8*& in)
{
    quint64 number = 0;
    for (int shift = 0;; shift += 7) {
        const quint8 byte = *in++;
        number |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return number;
    }
}

size_t WritePacked(quint32 packed, quint8* out)
{
    if (out)
        std::memcpy(out, &packed, sizeof packed);
    return sizeof packed;
}

quint32 ReadPacked(const quint8*& in)
{
    quint32 packed;
    // Copied bytewise, since after short numbers of varying length the value can begin at an
    // address not aligned for a quint32.
    std::memcpy(&packed, in, sizeof packed);
    in += sizeof packed;
    return packed;
}

} // namespace

QString PageRuns::Characters() const
{
    // A wide page being built shares m_text's buffer; the other cases make a new string. An empty
    // Wide span means narrow: a page turns wide only for a character it then holds.
    if (!m_kept)
        return m_wide ? m_text : Widened(m_narrow.constData(), m_narrow.size());
    if (!m_kept->Wide.empty())
        return QString(reinterpret_cast<const QChar*>(m_kept->Wide.data()), qsizetype(m_kept->Wide.size()));
    return Widened(m_kept->Narrow.data(), qsizetype(m_kept->Narrow.size()));
}

TextRun PageRuns::MainRun(const QString& characters, const Plain& record, const Cursor& at) const
{
    // at.Character must still be where the record begins; ForEach moves it on only after both runs
    // are visited. A record of length 8 with a trail of 3 gives 5 characters here and the last 3
    // to TrailRun.
    const RunKind& kind = Kinds()[record.Kind];
    const quint32 trail = kind.Trail ? Trails()[kind.Trail - 1u].Length : 0;
    return {QStringView(characters).mid(at.Character, record.Length - trail), kind.Style, record.X, at.Top,
            at.Baseline, record.Width, Unpack(kind.Height)};
}

TextRun PageRuns::TrailRun(const QString& characters, const Plain& record, const Cursor& at) const
{
    // Only for a record whose kind has a trail: with Trail 0 the index would wrap around.
    const BlankTrail& trail = Trails()[Kinds()[record.Kind].Trail - 1u];
    return {QStringView(characters).mid(at.Character + record.Length - trail.Length, trail.Length), trail.Style,
            record.X + record.Width, at.Top, at.Baseline, trail.Width, trail.Height};
}

void PageRuns::FindPlace(Cursor& at) const
{
    const std::span<const LinePlace> places = Places();
    bool moved = false;
    // Must run before Next, which already counts the record. With places starting at records 0, 4
    // and 9, record 5 stands on the second. Several places may be passed at once when ForEach
    // skipped records without looking for theirs.
    while (at.Place == Cursor::kNoPlace || (at.Place + 1 < places.size() && places[at.Place + 1].FirstRecord <= at.Record)) {
        at.Place = at.Place == Cursor::kNoPlace ? 0 : at.Place + 1;
        moved = true;
    }
    if (moved) {
        at.Top = Unpack(places[at.Place].Top);
        at.Baseline = Unpack(places[at.Place].Baseline);
    }
}

double PageRuns::EndOf(const Plain& record) const
{
    // Writing and reading both take the end from here. The same sum in the same order gives the
    // same bits, on which leaving out a left edge depends.
    const quint32 trail = Kinds()[record.Kind].Trail;
    return trail ? record.X + record.Width + Trails()[trail - 1u].Width : record.X + record.Width;
}

PageRuns::Plain PageRuns::Next(Cursor& at) const
{
    Plain record;
    if (!m_kept) {
        const Record& built = m_records[at.Record];
        record = {built.Length, built.Kind, Unpack(built.X), Unpack(built.Width)};
    } else {
        const quint8* in = m_kept->Records.data() + at.Byte;
        record.Length = quint32(ReadShortNumber(in));
        const quint64 kind = ReadShortNumber(in);
        // The lowest bit says whether an edge follows: 11 is kind 5 with its own edge, 10 is kind
        // 5 starting at at.End. A finished page can therefore only be read from its first record
        // on.
        record.Kind = quint32(kind >> 1);
        record.X = (kind & 1) ? Unpack(ReadPacked(in)) : at.End;
        record.Width = Unpack(ReadPacked(in));
        at.Byte = size_t(in - m_kept->Records.data());
    }
    ++at.Record;
    at.End = EndOf(record);
    return record;
}

// Per record: its length, then its kind doubled and one where its left edge follows, then the edge
// and its width as packed. A run that starts where the one before it ended (on the same line, a
// token after the blanks behind the one before) keeps no edge.
size_t PageRuns::EncodeRecords(quint8* out) const
{
    size_t bytes = 0;
    double end = 0;
    for (size_t r = 0; r < m_records.size(); ++r) {
        const Record& built = m_records[r];
        const Plain record{built.Length, built.Kind, Unpack(built.X), Unpack(built.Width)};
        // Compared by bits, as == would take 0.0 and -0.0 for the same and the edge would not come
        // back exactly. The first record has no predecessor, so it keeps its edge.
        const bool follows = r > 0 && std::bit_cast<quint64>(record.X) == std::bit_cast<quint64>(end);
        bytes += WriteShortNumber(built.Length, out ? out + bytes : nullptr);
        bytes += WriteShortNumber(quint64(built.Kind) << 1 | (follows ? 0u : 1u), out ? out + bytes : nullptr);
        if (!follows)
            bytes += WritePacked(built.X, out ? out + bytes : nullptr);
        bytes += WritePacked(built.Width, out ? out + bytes : nullptr);
        end = EndOf(record);
    }
    return bytes;
}

RunList PageRuns::All() const
{
    RunList runs;
    // Set before the runs are read, because their views point into this string's buffer.
    runs.Characters = Characters();
    runs.reserve(RecordCount() + RecordCount() / 2);
    ForEach(runs.Characters, 0, RecordCount(), [&](const TextRun& run) { runs.push_back(run); });
    return runs;
}

quint32 PageRuns::KindIndex(const RunKind& kind)
{
    // A page has a few dozen kinds, and a run is mostly of one of the latest.
    for (size_t i = m_kinds.size(); i-- > 0;)
        if (m_kinds[i] == kind)
            return quint32(i);
    // Entries are never changed or removed while the page is built, so the indices in earlier
    // records stay right. A kind whose trail has since grown simply stays behind.
    m_kinds.push_back(kind);
    return quint32(m_kinds.size() - 1);
}

quint32 PageRuns::TrailIndex(const BlankTrail& trail)
{
    // Returns the index plus one, leaving 0 to mean no trail.
    for (size_t i = m_trails.size(); i-- > 0;)
        if (m_trails[i] == trail)
            return quint32(i + 1);
    m_trails.push_back(trail);
    return quint32(m_trails.size());
}

void PageRuns::Append(QStringView text)
{
    if (!m_wide) {
        const qsizetype at = m_narrow.size();
        m_narrow.resize(at + text.size());
        char* out = m_narrow.data() + at;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int byte = NarrowByte(text[i].unicode());
            if (byte < 0) {
                // From here on two bytes a character.
                m_narrow.truncate(at);
                m_text = Widened(m_narrow.constData(), m_narrow.size());
                m_narrow.resize(0);   // keeps its room for the next page
                m_wide = true;
                break;
            }
            out[i] = char(byte);
        }
        if (!m_wide)
            return;
    }
    m_text.append(text);
}

bool PageRuns::JoinLast(QStringView text, int style, double x, double y, double width)
{
    // Needs a record on the current line, which Place checks. Each refusal comes before the first
    // change, so after false the page is as it was and FoldAsTrail can try.
    Record& last = m_records.back();
    if (std::abs(Unpack(m_places.back().Top) - y) >= kSamePosition)
        return false;
    // A copy, not a reference: KindIndex below may grow m_kinds and move its entries. The same
    // goes for the trail.
    const RunKind kind = m_kinds[last.Kind];
    if (!kind.Trail) {
        if (kind.Style != style || std::abs(Unpack(last.X) + Unpack(last.Width) - x) >= kSamePosition)
            return false;
        // Blanks in the run's own style end up here too, as part of the run; only blanks of
        // another style reach FoldAsTrail.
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
    // The characters already stand in the right order, so only lengths move. A record of 8 with 3
    // trailing blanks that gets "ab" becomes a record of 5 followed by one of 5, the blanks and
    // "ab".
    last.Length -= trail.Length;
    Record own;
    own.Length = longer.Length;
    own.Kind = KindIndex({style, 0, Pack(trail.Height)});
    own.X = Pack(trailX);
    own.Width = Pack(longer.Width);
    // May move the records, so last must not be used after this.
    m_records.push_back(own);
    return true;
}

bool PageRuns::FoldAsTrail(QStringView text, int style, double x, double y, double width, double height)
{
    // A record holds one trail at most; blanks in yet another style behind a trail get a record of
    // their own.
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
    // Places of ended lines are not reused even at the same top, or EndLine would later shift the
    // baseline of their runs as well.
    const bool onLastPlace = m_places.size() > m_lineFirstPlace && Unpack(m_places.back().Top) == y
        && Unpack(m_places.back().Baseline) == baseline;
    // The place notes the index the record is about to get, so it has to be added before the
    // record.
    if (!onLastPlace)
        m_places.push_back({Pack(y), Pack(baseline), quint32(m_records.size())});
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
    // Has to come first: on a finished page the lists looked at below are empty.
    Thaw();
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
    Thaw();
    NewRecord(run.Text, run.Style, run.X, run.Y, run.Baseline, run.Width, run.Height);
    // Closes the line at once, so that later text does not join this run and EndLine leaves its
    // baseline as given.
    m_lineFirstRecord = m_records.size();
    m_lineFirstPlace = m_places.size();
}

void PageRuns::EndLine(double ascent)
{
    Thaw();
    // A line can have several places, one for each change of top. Each gets its own top plus the
    // common ascent: tops 100 and 90 with ascent 200 give baselines 300 and 290.
    for (size_t i = m_lineFirstPlace; i < m_places.size(); ++i)
        m_places[i].Baseline = Pack(Unpack(m_places[i].Top) + ascent);
    m_lineFirstRecord = m_records.size();
    m_lineFirstPlace = m_places.size();
}

void PageRuns::BuildIn(PageRuns& spare)
{
    Q_ASSERT(IsEmpty());
    m_kept.reset();
    // Swapping passes on the room without copying. m_lengths is not exchanged, as the page's
    // packed values are unpacked through it.
    std::swap(m_narrow, spare.m_narrow);
    std::swap(m_text, spare.m_text);
    std::swap(m_records, spare.m_records);
    std::swap(m_kinds, spare.m_kinds);
    std::swap(m_places, spare.m_places);
    std::swap(m_trails, spare.m_trails);
}

void PageRuns::Finish(PageRuns& spare, PageStore& store)
{
    if (m_kept)
        return;
    PieceLayout layout;
    // Measured first, then written for real once the piece is there. Both passes need m_kept still
    // unset, since EndOf looks up kinds and trails through it.
    const size_t recordBytes = EncodeRecords(nullptr);
    const size_t records = layout.Add<quint8>(recordBytes);
    const size_t kinds = layout.Add<RunKind>(m_kinds.size());
    const size_t places = layout.Add<LinePlace>(m_places.size());
    const size_t trails = layout.Add<BlankTrail>(m_trails.size());
    const size_t characters = m_wide ? layout.Add<char16_t>(size_t(m_text.size())) : layout.Add<char>(size_t(m_narrow.size()));
    Kept kept;
    std::byte* piece = store.Piece(layout.Bytes(), kept.Block);
    EncodeRecords(reinterpret_cast<quint8*>(piece + records));
    kept.Records = {reinterpret_cast<const quint8*>(piece + records), recordBytes};
    kept.RecordCount = m_records.size();
    kept.Kinds = CopyInto<RunKind>(piece + kinds, m_kinds);
    kept.Places = CopyInto<LinePlace>(piece + places, m_places);
    kept.Trails = CopyInto<BlankTrail>(piece + trails, m_trails);
    if (m_wide)
        kept.Wide = CopyInto<char16_t>(piece + characters, {reinterpret_cast<const char16_t*>(m_text.constData()), size_t(m_text.size())});
    else
        kept.Narrow = CopyInto<char>(piece + characters, {m_narrow.constData(), size_t(m_narrow.size())});
    // Until here the page's own lists are untouched, so if the store throws for lack of memory the
    // page stays as it was.
    m_kept = std::move(kept);
    HandOver(m_narrow, spare.m_narrow);
    HandOver(m_text, spare.m_text);
    HandOver(m_records, spare.m_records);
    HandOver(m_kinds, spare.m_kinds);
    HandOver(m_places, spare.m_places);
    HandOver(m_trails, spare.m_trails);
    m_wide = false;
    m_lengths.Squeeze();
}

void PageRuns::Thaw()
{
    if (!m_kept)
        return;
    std::vector<Record> records;
    records.reserve(m_kept->RecordCount);
    // Decoded while m_kept is still set, because Next reads the bytes, kinds and trails through
    // it.
    for (Cursor at; at.Record < m_kept->RecordCount;) {
        const Plain record = Next(at);
        records.push_back({record.Length, record.Kind, Pack(record.X), Pack(record.Width)});
    }
    // Held locally so that the block stays alive until the remaining lists are copied out of it.
    // The marks of the current line are kept, so text can go on where the page stopped.
    const Kept kept = std::move(*m_kept);
    m_kept.reset();
    m_records = std::move(records);
    m_kinds.assign(kept.Kinds.begin(), kept.Kinds.end());
    m_places.assign(kept.Places.begin(), kept.Places.end());
    m_trails.assign(kept.Trails.begin(), kept.Trails.end());
    m_wide = !kept.Wide.empty();
    if (m_wide)
        m_text = QString(reinterpret_cast<const QChar*>(kept.Wide.data()), qsizetype(kept.Wide.size()));
    else
        m_narrow = QByteArray(kept.Narrow.data(), qsizetype(kept.Narrow.size()));
}

} // namespace platform
