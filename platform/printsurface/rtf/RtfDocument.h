#pragma once
// Rich text as the reader hands it on: paragraphs of runs, each run with its character formatting.

#include "platform/vb/OleColor.h"

#include <QList>
#include <QString>
#include <optional>

namespace platform::rtf {

struct CharFormat {
    QString fontName;                  // empty: no font table entry, the surface's current font
    double fontSize = 12.0;            // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<OleColor> color;     // empty: the automatic (default) text colour

    bool operator==(const CharFormat&) const = default;
};

// Text holds "\t" for a tab and "\n" for a line break inside the paragraph.
struct Run {
    QString text;
    CharFormat format;
};

struct Paragraph {
    QList<Run> runs;
    bool pageBreakBefore = false;

    QString Text() const;
};

struct Document {
    QList<Paragraph> paragraphs;

    QString PlainText() const;         // paragraphs joined by "\n"
};

} // namespace platform::rtf
