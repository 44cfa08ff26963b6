#pragma once

namespace platform {

// Lets pending window messages be processed. Cheap enough to call per token: it only reads a
// coarse monotonic clock unless ~20 ms have passed since the last time it really processed events.
void DoEvents();

} // namespace platform
