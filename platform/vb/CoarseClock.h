#pragma once
// A monotonic clock read without the processor's time counter: several times cheaper than
// std::chrono::steady_clock, at the granularity of the kernel's tick (a few milliseconds). For checks
// made per token that only have to notice that tens of milliseconds or more have passed.

#include <chrono>
#include <ctime>

namespace platform {

struct CoarseClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CoarseClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};

} // namespace platform
