#pragma once
// How pages hand on the lists they were built in, and where finished pages keep their text: the lists
// of each page in one piece, pieces one after another in blocks of up to two megabytes, each block held
// by the pages in it. A run of thousands of pages asks for a block now and then instead of for lists at
// every page (a large request makes the allocator sort every small piece freed since the last one), and
// no room is lost between the lists.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

using StoreBlock = std::shared_ptr<const std::byte[]>;

class PageStore {
public:
    // Room for `bytes`, aligned for any list; block becomes what holds it.
    std::byte* Piece(size_t bytes, StoreBlock& block);

private:
    std::shared_ptr<std::byte[]> m_block;
    size_t m_size = 0;
    size_t m_used = 0;
};

// Lays the lists of one piece out: where each list goes, and how long the piece is.
class PieceLayout {
public:
    template <class T>
    size_t Add(size_t count)
    {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t));
        m_bytes = (m_bytes + alignof(T) - 1) / alignof(T) * alignof(T);
        const size_t at = m_bytes;
        m_bytes += count * sizeof(T);
        return at;
    }
    size_t Bytes() const { return m_bytes; }

private:
    size_t m_bytes = 0;
};

// A copy of items at `at` (laid out by PieceLayout::Add<T>).
template <class T>
std::span<const T> CopyInto(std::byte* at, std::span<const T> items)
{
    if (!items.empty())
        std::memcpy(at, items.data(), items.size_bytes());
    return {reinterpret_cast<const T*>(at), items.size()};
}

// list becomes an exact copy of itself; spare takes its room, emptied.
template <class List>
void KeepExact(List& list, List& spare)
{
    spare = std::move(list);
    list = List(spare.begin(), spare.end());
    spare.clear();
}

// spare takes list's room, emptied; list is left empty.
template <class List>
void HandOver(List& list, List& spare)
{
    spare = std::move(list);
    list = List();
    if constexpr (std::is_same_v<List, QByteArray> || std::is_same_v<List, QString>)
        spare.resize(0);   // clear() would give the room back
    else
        spare.clear();
}

} // namespace platform
