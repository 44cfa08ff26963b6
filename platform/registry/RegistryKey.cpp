/*
 * Keeps one root's keys in memory as a tree, where path calls go down one name at a time through
 * the child calls and value calls look names up in an index beside the value list. A parent owns
 * its sub-keys, so removing one frees its whole subtree and leaves pointers into it dangling. The
 * index must change together with the list.
 */
#include "platform/registry/RegistryKey.h"

namespace platform::registry {

RegistryKey* RegistryKey::child(const QString& name) const
{
    const auto it = m_children.find(fold(name));
    return it == m_children.end() ? nullptr : it->second.get();
}

RegistryKey& RegistryKey::ensureChild(const QString& name, bool* created)
{
    // Indexing the map adds an empty slot for a missing name, so a null slot means new. After
    // "Software", asking for "SOFTWARE" finds the same key, still spelled "Software".
    auto& slot = m_children[fold(name)];
    if (created)
        *created = !slot;
    if (!slot)
        slot = std::make_unique<RegistryKey>(name);
    return *slot;
}

bool RegistryKey::removeChild(const QString& name)
{
    return m_children.erase(fold(name)) > 0;
}

QList<const RegistryKey*> RegistryKey::children() const
{
    QList<const RegistryKey*> result;
    result.reserve(childCount());
    for (const auto& [folded, key] : m_children)
        result.append(key.get());
    return result;
}

const RegistryKey* RegistryKey::find(const QStringList& path) const
{
    // An empty path yields this key itself.
    const RegistryKey* key = this;
    for (const QString& name : path) {
        key = key->child(name);
        if (!key)
            return nullptr;
    }
    return key;
}

RegistryKey& RegistryKey::ensurePath(const QStringList& path, bool* created)
{
    RegistryKey* key = this;
    bool createdAny = false;
    for (const QString& name : path) {
        bool createdHere = false;
        key = &key->ensureChild(name, &createdHere);
        createdAny = createdAny || createdHere;
    }
    if (created)
        *created = createdAny;
    return *key;
}

qsizetype RegistryKey::valueIndex(const QString& name) const
{
    return m_valueIndex.find(m_values, name);
}

const RegistryValue* RegistryKey::value(const QString& name) const
{
    const qsizetype i = valueIndex(name);
    return i < 0 ? nullptr : &m_values[i];
}

void RegistryKey::setValue(const QString& name, quint32 type, const QByteArray& data)
{
    const qsizetype i = valueIndex(name);
    if (i < 0) {
        m_values.append({name, type, data});
        m_valueIndex.add(m_values, m_values.size() - 1);
        return;
    }
    m_values[i].type = type;
    m_values[i].data = data;
}

bool RegistryKey::removeValue(const QString& name)
{
    const qsizetype i = valueIndex(name);
    if (i < 0)
        return false;
    // The index is told while the value still stands at i, before removeAt moves later values down
    // by one.
    m_valueIndex.remove(m_values, i);
    m_values.removeAt(i);
    return true;
}

} // namespace platform::registry
