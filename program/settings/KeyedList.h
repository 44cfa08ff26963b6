#pragma once
// A keyed list of shared records: keys compare exactly, entries keep their insertion order, and a
// record handed out stays the one in the list, so later updates in place reach every holder.

#include "platform/vb/VbError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

template <typename T>
class KeyedList {
public:
    bool Exists(const QString& key) const { return IndexOf(key) >= 0; }
    qint32 Count() const { return qint32(m_entries.size()); }

    QStringList Keys() const
    {
        QStringList keys;
        for (const auto& entry : m_entries)
            keys.append(entry.first);
        return keys;
    }

    // Raises "This key is already associated with an element of this collection" (457) for a known key.
    void Add(const QString& key, std::shared_ptr<T> item)
    {
        if (Exists(key))
            throw platform::VbError(457, {}, QStringLiteral("This key is already associated with an element of this collection"));
        m_entries.append({key, std::move(item)});
    }

    // Raises "Invalid procedure call or argument" (5) for an unknown key.
    std::shared_ptr<T> Item(const QString& key) const
    {
        const qsizetype index = IndexOf(key);
        if (index < 0)
            throw platform::VbError(platform::vbErrInvalidProcedureCall);
        return m_entries.at(index).second;
    }

    // The record under the key, or nullptr.
    std::shared_ptr<T> Find(const QString& key) const
    {
        const qsizetype index = IndexOf(key);
        return index < 0 ? nullptr : m_entries.at(index).second;
    }

private:
    qsizetype IndexOf(const QString& key) const
    {
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            if (m_entries.at(i).first == key)
                return i;
        return -1;
    }

    QList<std::pair<QString, std::shared_ptr<T>>> m_entries;
};
