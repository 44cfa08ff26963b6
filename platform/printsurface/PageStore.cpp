#include "platform/printsurface/PageStore.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace platform {

namespace {

constexpr size_t kFirstBlockBytes = 128 * 1024;
constexpr size_t kLargePageBytes = 2 * 1024 * 1024;
constexpr size_t kAlignment = alignof(std::max_align_t);

// Blocks of a large page's size are aligned to one, and the system is asked to back them with large
// pages: filling a block then takes one page fault instead of 512, each of which costs far more than
// the copy that touches it.
std::shared_ptr<std::byte[]> NewBlock(size_t bytes)
{
    void* memory = nullptr;
    const bool large = bytes % kLargePageBytes == 0;
    if (posix_memalign(&memory, large ? kLargePageBytes : kAlignment, bytes) != 0)
        throw std::bad_alloc();
    if (large)
        madvise(memory, bytes, MADV_HUGEPAGE);
    return {static_cast<std::byte*>(memory), [](std::byte* block) { std::free(block); }};
}

} // namespace

std::byte* PageStore::Piece(size_t bytes, StoreBlock& block)
{
    bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    // Blocks grow from one that a page of a preference sample leaves mostly empty to a large page's size.
    if (!m_block || m_used + bytes > m_size) {
        m_size = std::min(m_block ? m_size * 2 : kFirstBlockBytes, kLargePageBytes);
        // A piece larger than that (no listing page comes near) gets a block of its own.
        if (bytes > m_size) {
            std::shared_ptr<std::byte[]> own = NewBlock(bytes);
            block = own;
            return own.get();
        }
        m_block = NewBlock(m_size);
        m_used = 0;
    }
    block = m_block;
    std::byte* piece = m_block.get() + m_used;
    m_used += bytes;
    return piece;
}

} // namespace platform
