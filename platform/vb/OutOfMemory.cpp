#include "platform/vb/OutOfMemory.h"

#include <cstdlib>

namespace platform {

namespace {

// Enough for a message box or an error report to be built and shown.
constexpr std::size_t kReserveBytes = 8u << 20;

void*& Reserve()
{
    static void* reserve = nullptr;
    return reserve;
}

// Kept aside as the program starts.
[[maybe_unused]] const bool g_reserved = (RestoreMemoryReserve(), true);

thread_local bool t_insideWork = false;

} // namespace

void ReleaseMemoryReserve() noexcept
{
    std::free(Reserve());
    Reserve() = nullptr;
}

void RestoreMemoryReserve() noexcept
{
    if (!Reserve())
        Reserve() = std::malloc(kReserveBytes);
}

OutOfMemoryEndsWork::OutOfMemoryEndsWork() noexcept : m_outer(t_insideWork)
{
    t_insideWork = true;
}

OutOfMemoryEndsWork::~OutOfMemoryEndsWork()
{
    t_insideWork = m_outer;
}

bool OutOfMemoryEndsWork::Here() noexcept
{
    return t_insideWork;
}

OutOfMemoryEndsWork::Outside::Outside() noexcept : m_outer(t_insideWork)
{
    t_insideWork = false;
}

OutOfMemoryEndsWork::Outside::~Outside()
{
    t_insideWork = m_outer;
}

} // namespace platform
