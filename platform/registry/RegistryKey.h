#pragma once
// One key of a root's tree: sub-keys found by case-folded name, values by an index of their names (a key of
// many values reads in linear time), values kept in the order first written.

#include "platform/registry/RegistryValue.h"
#include "platform/registry/ValueNameIndex.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <utility>

namespace platform::registry {

// How many levels of keys a root may hold below it, as on the platform; a file with a deeper key is damaged.
inline constexpr qsizetype kMaxKeyDepth = 512;

class RegistryKey {
public:
    explicit RegistryKey(QString name = {}) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }

    RegistryKey* child(const QString& name) const;
    // The named child, created when missing (*created tells which).
    RegistryKey& ensureChild(const QString& name, bool* created = nullptr);
    bool removeChild(const QString& name);
    int childCount() const { return int(m_children.size()); }
    // Children in case-insensitive name order.
    QList<const RegistryKey*> children() const;

    // The key at a path of names below this one, or null.
    const RegistryKey* find(const QStringList& path) const;
    RegistryKey* find(const QStringList& path)
    {
        return const_cast<RegistryKey*>(std::as_const(*this).find(path));
    }
    RegistryKey& ensurePath(const QStringList& path, bool* created = nullptr);

    const QList<RegistryValue>& values() const { return m_values; }
    const RegistryValue* value(const QString& name) const;
    // A value that exists keeps its place and the case of its name.
    void setValue(const QString& name, quint32 type, const QByteArray& data);
    bool removeValue(const QString& name);

    static QString fold(const QString& name) { return name.toCaseFolded(); }

private:
    qsizetype valueIndex(const QString& name) const;

    QString m_name;
    std::map<QString, std::unique_ptr<RegistryKey>> m_children;
    QList<RegistryValue> m_values;
    ValueNameIndex m_valueIndex;
};

} // namespace platform::registry
