/*
 * Throttles Qt event processing with one shared timestamp, taken before the events run so that a
 * handler calling back within 20 ms returns at once.
 */
#include "DoEvents.h"

#include "CoarseClock.h"
#include "OutOfMemory.h"

#include <QCoreApplication>

namespace platform {

void DoEvents()
{
    static CoarseClock::time_point last;
    const CoarseClock::time_point now = CoarseClock::now();
    if (now - last < std::chrono::milliseconds(20))
        return;
    last = now;
    if (QCoreApplication::instance()) {
        const OutOfMemoryEndsWork::Outside events;
        QCoreApplication::processEvents();
    }
}

} // namespace platform
