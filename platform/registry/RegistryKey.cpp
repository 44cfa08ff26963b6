#include "platform/registry/RegistryKey.h"

namespace platform::registry {

RegistryKey* RegistryKey::child(const QString& name) const
{
    const auto it = m_children.find(fold(name));
    return it == m_children.end() ? nullptr : it->second.get();
}

RegistryKey& RegistryKey::ensureChild(const QString& name, bool* created)
{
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
    return m_valueIndex.value(fold(name), -1);
}

const RegistryValue* RegistryKey::value(const QString& name) const
{
    const qsizetype i = valueIndex(name);
    return i < 0 ? nullptr : &m_values[i];
}

void RegistryKey::setValue(const QString& name, quint32 type, const QByteArray& data)
{
    QString folded = fold(name);
    const auto slot = m_valueIndex.constFind(folded);
    if (slot == m_valueIndex.cend()) {
        m_valueIndex.insert(std::move(folded), m_values.size());
        m_values.append({name, type, data});
        return;
    }
    RegistryValue& value = m_values[*slot];
    value.type = type;
    value.data = data;
}

bool RegistryKey::removeValue(const QString& name)
{
    const auto slot = m_valueIndex.constFind(fold(name));
    if (slot == m_valueIndex.cend())
        return false;
    const qsizetype removed = *slot;
    m_valueIndex.erase(slot);
    m_values.removeAt(removed);
    // The values behind it move up one place (none when it was the last, as the root probe's value is).
    if (removed < m_values.size()) {
        for (qsizetype& place : m_valueIndex) {
            if (place > removed)
                --place;
        }
    }
    return true;
}

} // namespace platform::registry
