#include "DoEvents.h"

#include <QCoreApplication>
#include <chrono>

namespace platform {

void DoEvents()
{
    using Clock = std::chrono::steady_clock;
    static Clock::time_point last;
    const Clock::time_point now = Clock::now();
    if (now - last < std::chrono::milliseconds(20))
        return;
    last = now;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace platform
