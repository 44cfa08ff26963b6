/*
 * Keeps items in a hash under case-folded keys, with the original spellings listed separately in
 * order of adding. Adding and looking up must fold alike, or stored keys would not be found.
 */
#include "CaseInsensitiveDictionary.h"

void CaseInsensitiveDictionary::Add(const QString& key, const QString& item)
{
    const QString folded = Fold(key);
    if (m_items.contains(folded))
        return;
    m_items.insert(folded, item);
    m_keys.append(key);
}

// The result refers to the shared buffer and holds only until the next lookup.
const QString& CaseInsensitiveDictionary::LookupKey(const QString& key) const
{
    m_lookup.resize(key.size());
    QChar* folded = m_lookup.data();
    for (const QChar c : key) {
        // One non-ASCII character discards the buffer and folds the whole key.
        if (c.unicode() >= 0x80) {
            m_lookup = Fold(key);
            return m_lookup;
        }
        *folded++ = c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(char16_t(c.unicode() + 0x20)) : c;
    }
    return m_lookup;
}

bool CaseInsensitiveDictionary::Exists(const QString& key) const
{
    return m_items.contains(LookupKey(key));
}

QString CaseInsensitiveDictionary::Item(const QString& key) const
{
    return m_items.value(LookupKey(key));
}

void CaseInsensitiveDictionary::RemoveAll()
{
    m_items.clear();
    m_keys.clear();
}
