/*
 * Strips a read document down to its characters: runs are joined with nothing between them, and
 * formatting and page breaks leave no trace.
 */
#include "platform/printsurface/rtf/RtfDocument.h"

namespace platform::rtf {

QString Paragraph::Text() const
{
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

QString Document::PlainText() const
{
    QStringList lines;
    lines.reserve(paragraphs.size());
    for (const Paragraph& paragraph : paragraphs)
        lines << paragraph.Text();
    return lines.join(u'\n');
}

} // namespace platform::rtf
