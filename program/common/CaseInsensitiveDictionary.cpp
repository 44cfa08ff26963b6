#include "CaseInsensitiveDictionary.h"

void CaseInsensitiveDictionary::Add(const QString& key, const QString& item)
{
    const QString folded = Fold(key);
    if (m_items.contains(folded))
        return;
    m_items.insert(folded, item);
    m_keys.append(key);
}

bool CaseInsensitiveDictionary::Exists(const QString& key) const
{
    return m_items.contains(Fold(key));
}

QString CaseInsensitiveDictionary::Item(const QString& key) const
{
    return m_items.value(Fold(key));
}

void CaseInsensitiveDictionary::RemoveAll()
{
    m_items.clear();
    m_keys.clear();
}
