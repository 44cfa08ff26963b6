/*
 * Finds a value's place in a key's list by name, through an open-addressing table with linear
 * probing. A lookup hashes the folded name, starts at the hash's home slot and steps on until the
 * name matches or an empty slot ends the search. Adding fills the first empty slot on that path;
 * removing closes the gap so that no path is cut. The table holds no names, so each call needs the
 * list it was built from.
 */
#include "platform/registry/ValueNameIndex.h"

#include <algorithm>
#include <utility>

namespace platform::registry {

namespace {
constexpr qsizetype kFirstSize = 8;
} // namespace

namespace {

char32_t Folded(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return QChar::toCaseFolded(c);
}

} // namespace

// FNV-1a over the case-folded code points, so that names equal without regard to case hash alike; then mixed,
// as the table takes its low bits, which FNV alone leaves poorly spread.
quint32 ValueNameIndex::FoldedHash(QStringView name)
{
    quint32 hash = 2166136261u;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        // A surrogate pair is folded as one code point, since letters beyond U+FFFF can have case
        // too; a lone surrogate is hashed as it stands.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
        hash ^= Folded(c);
        hash *= 16777619u;
    }
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35u;
    hash ^= hash >> 16;
    return hash;
}

qsizetype ValueNameIndex::slotOf(const QList<RegistryValue>& values, QStringView name, quint32 hash) const
{
    if (m_slots.empty())
        return -1;
    // Ends because at most half the slots are in use, so an empty one is always reached.
    for (qsizetype slot = home(hash);; slot = next(slot)) {
        const Slot& entry = m_slots[size_t(slot)];
        if (entry.place < 0)
            return -1;
        // Comparing hashes first spares string compares; the name still decides, as different
        // names can share a hash.
        if (entry.hash == hash && values[entry.place].name.compare(name, Qt::CaseInsensitive) == 0)
            return slot;
    }
}

qsizetype ValueNameIndex::find(const QList<RegistryValue>& values, QStringView name) const
{
    const qsizetype slot = slotOf(values, name, FoldedHash(name));
    return slot < 0 ? -1 : m_slots[size_t(slot)].place;
}

void ValueNameIndex::add(const QList<RegistryValue>& values, qsizetype place)
{
    // Four entries fit in 8 slots; a fifth gives 10 > 8 and doubles the table first.
    if ((m_count + 1) * 2 > qsizetype(m_slots.size()))
        grow();
    const quint32 hash = FoldedHash(values[place].name);
    qsizetype slot = home(hash);
    while (m_slots[size_t(slot)].place >= 0)
        slot = next(slot);
    m_slots[size_t(slot)] = {qint32(place), hash};
    ++m_count;
}

void ValueNameIndex::grow()
{
    const std::vector<Slot> old =
        std::exchange(m_slots, std::vector<Slot>(size_t(std::max(kFirstSize, qsizetype(m_slots.size()) * 2))));
    for (const Slot& entry : old) {
        if (entry.place < 0)
            continue;
        // The home slot depends on the table's size, so every entry is placed anew, from its
        // stored hash.
        qsizetype slot = home(entry.hash);
        while (m_slots[size_t(slot)].place >= 0)
            slot = next(slot);
        m_slots[size_t(slot)] = entry;
    }
}

void ValueNameIndex::remove(const QList<RegistryValue>& values, qsizetype place)
{
    qsizetype hole = slotOf(values, values[place].name, FoldedHash(values[place].name));
    if (hole < 0)
        return;
    // Entries behind the hole that would no longer be found from their home slot move into it.
    for (qsizetype slot = next(hole); m_slots[size_t(slot)].place >= 0; slot = next(slot)) {
        const qsizetype wanted = home(m_slots[size_t(slot)].hash);
        // The test is circular. With 8 slots, hole 6 and an entry in slot 0: home 7 lies behind
        // the hole, so the entry stays; home 6 would be cut off, so it moves.
        const bool reachable = hole <= slot ? (hole < wanted && wanted <= slot) : (hole < wanted || wanted <= slot);
        if (!reachable) {
            m_slots[size_t(hole)] = m_slots[size_t(slot)];
            hole = slot;
        }
    }
    m_slots[size_t(hole)] = {};
    --m_count;
    if (place + 1 == values.size())
        return;
    // Runs while the value is still in the list: place 5 becomes 4 when place 2 goes.
    for (Slot& entry : m_slots) {
        if (entry.place > place)
            --entry.place;
    }
}

} // namespace platform::registry
