#pragma once
// Which characters of a line of text each of its glyphs stands for, as a PDF needs to give the text
// back when it is copied or searched.

#include "platform/printsurface/ShapedText.h"

class QRawFont;
class QTextLine;

namespace platform {

// Twips; the same glyph placed twice is far further apart.
constexpr double kSamePlace = 0.5;

// The face Qt draws boxes with for characters no installed face has.
bool IsBoxFace(const QRawFont& face);

// Fills the clusters of shaped, whose runs are line's glyph runs as the line placed them.
void FindClusters(QStringView text, const QTextLine& line, ShapedLine& shaped);

} // namespace platform
