#pragma once
// A string-keyed dictionary whose keys compare without regard to case; key and item are kept as added.

#include <QHash>
#include <QString>
#include <QStringList>

class CaseInsensitiveDictionary {
public:
    // Adding a key that is already present (in any case) keeps the first entry.
    void Add(const QString& key, const QString& item);
    void Add(const QString& key) { Add(key, key); }
    bool Exists(const QString& key) const;
    // The item stored under the key; empty when the key is absent.
    QString Item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    QStringList Keys() const { return m_keys; }
    void RemoveAll();

private:
    static QString Fold(const QString& key) { return key.toCaseFolded(); }
    // The key folded for a lookup. Words of source text are looked up per token and are mostly ASCII:
    // those are folded into a buffer kept for lookups rather than into a new string each time.
    const QString& LookupKey(const QString& key) const;

    QHash<QString, QString> m_items;  // folded key -> item
    QStringList m_keys;               // keys as added, in order
    mutable QString m_lookup;
};
