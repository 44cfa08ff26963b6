#pragma once
// Running out of memory. Some memory is kept aside from the start, so that the failure can still be said:
// it is given back when an allocation fails and kept aside again once the failed work has let go of its own.
//
// Work that can be ended as a whole (the printing of one file) marks its extent with OutOfMemoryEndsWork:
// inside it, traced procedures let std::bad_alloc pass up to the work, which ends and says so once, instead
// of each reporting it and going on. Code run meanwhile from the event loop (pending events, a modal window)
// is not part of the work and reports as usual.

namespace platform {

void ReleaseMemoryReserve() noexcept;
void RestoreMemoryReserve() noexcept;

class OutOfMemoryEndsWork {
public:
    OutOfMemoryEndsWork() noexcept;
    ~OutOfMemoryEndsWork();
    OutOfMemoryEndsWork(const OutOfMemoryEndsWork&) = delete;
    OutOfMemoryEndsWork& operator=(const OutOfMemoryEndsWork&) = delete;

    // Whether the code running now belongs to such work.
    static bool Here() noexcept;

    // Marks code run from the event loop as outside the work around it.
    class Outside {
    public:
        Outside() noexcept;
        ~Outside();
        Outside(const Outside&) = delete;
        Outside& operator=(const Outside&) = delete;

    private:
        bool m_outer;
    };

private:
    bool m_outer;
};

} // namespace platform
