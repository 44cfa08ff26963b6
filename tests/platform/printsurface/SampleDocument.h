#pragma once
// A small listing-like document for the preview tests: coloured styles, header and footer, a border,
// connection-like lines and two columns.

namespace platform {
class PrintSurface;
}

namespace testing_support {

void BuildSampleDocument(platform::PrintSurface& surface, int pages);

} // namespace testing_support
