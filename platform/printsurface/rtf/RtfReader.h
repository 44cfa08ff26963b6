#pragma once
// Reads rich text into paragraphs of formatted runs. Never fails: what it cannot understand it skips,
// so damaged or foreign input gives the text it can find.

#include "platform/printsurface/rtf/RtfDocument.h"

#include <QStringView>

namespace platform::rtf {

// The text is RTF as read from a file: characters above 0x7F stand for themselves.
Document ReadRtf(QStringView rtf);

} // namespace platform::rtf
