#pragma once
// TextRTF: rich text flowed onto the surface at its current position.

#include <QString>

namespace platform {

class PrintSurface;

namespace flow {

// Uses the surface's own output members (fonts, TextColor, CurrentX/CurrentY, Text, Paragraph,
// NewPage...), so the text wraps at the column edge and pages as any other output.
void FlowRichText(PrintSurface& surface, const QString& rtf);

} // namespace flow

} // namespace platform
