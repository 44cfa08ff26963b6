#pragma once
// Where each value of a key sits in its list, found by the value's name without regard to case: an
// open-addressing table of places and name hashes beside the list, so that a key of many values is read
// and searched in linear time without a second, folded copy of every name.

#include "platform/registry/RegistryValue.h"

#include <QList>
#include <QStringView>

#include <vector>

namespace platform::registry {

class ValueNameIndex {
public:
    // The place in values of the value called name, or -1.
    qsizetype find(const QList<RegistryValue>& values, QStringView name) const;
    // values[place] was just appended.
    void add(const QList<RegistryValue>& values, qsizetype place);
    // values[place] is about to be removed; the places behind it move up one.
    void remove(const QList<RegistryValue>& values, qsizetype place);

private:
    struct Slot {
        qint32 place = -1; // -1: empty
        quint32 hash = 0;
    };

    static quint32 FoldedHash(QStringView name);
    qsizetype home(quint32 hash) const { return qsizetype(hash & (m_slots.size() - 1)); }
    qsizetype next(qsizetype slot) const { return (slot + 1) & (qsizetype(m_slots.size()) - 1); }
    qsizetype slotOf(const QList<RegistryValue>& values, QStringView name, quint32 hash) const;
    void grow();

    std::vector<Slot> m_slots; // a power of two in size, at most half full
    qsizetype m_count = 0;
};

} // namespace platform::registry
