#pragma once
// The last few entries remembered, the newest replacing the oldest: for lookups where a handful of
// keys take turns, compared before any hashing.

#include <algorithm>
#include <array>
#include <cstddef>

namespace platform {

template <typename Entry, std::size_t Count>
class RecentEntries {
public:
    void Clear()
    {
        m_used = 0;
        m_next = 0;
    }

    void Remember(Entry entry)
    {
        m_entries[m_next] = std::move(entry);
        m_next = (m_next + 1) % Count;
        m_used = std::min(m_used + 1, Count);
    }

    // The first remembered entry that matches, or nullptr.
    template <typename Match>
    const Entry* Find(Match matches) const
    {
        for (std::size_t i = 0; i < m_used; ++i)
            if (matches(m_entries[i]))
                return &m_entries[i];
        return nullptr;
    }

private:
    std::array<Entry, Count> m_entries;
    std::size_t m_used = 0;
    std::size_t m_next = 0;
};

} // namespace platform
