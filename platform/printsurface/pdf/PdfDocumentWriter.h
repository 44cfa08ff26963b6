#pragma once
// Writes a recorded document as a PDF of its own making: pages at their sheet sizes, text in embedded
// subsets of the faces the preview uses, lines and pictures.

#include <QIODevice>

namespace platform {
class Document;
}

namespace platform::pdf {

// False when the device refused a write. Raises UnembeddableFont (see TrueTypeFace.h) when a face
// cannot be embedded; what was written by then is of no use.
bool WriteDocument(const Document& document, QIODevice& device);

} // namespace platform::pdf
