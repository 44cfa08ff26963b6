#pragma once
// Whether a page has room between its margins for a line of the listing. Margins that leave none would
// give every line a page of its own, and the pages would show nothing of the text.

#include <QString>

namespace platform {
class PrintSurface;
}

namespace basCommonRoutines {

// For a surface set up from the settings in force, with their styles: empty when its margins leave room
// for the tallest line of the styles and the widest character; else why not, naming the margins.
QString NoRoomForALine(platform::PrintSurface& surface);

} // namespace basCommonRoutines
