#pragma once
// The escaping every exporter applies to document text before it enters a file, and the program to text
// it places in rich text (header lines, cover sheets). The Append forms let an exporter build a page at
// a time without a string per run, straight into the file's bytes.

#include "platform/printsurface/ByteAppender.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform::exports {

// "\", "{" and "}" escaped, tabs and line breaks as control words, every non-ASCII character as \uN?
// (N the signed 16-bit code unit, "?" its fallback); other control characters are dropped.
QString RtfEscaped(QStringView text);
// The same, appended to out (which stays ASCII).
void AppendRtfEscaped(ByteAppender& out, QStringView text);

// Safe as element text and as a single- or double-quoted attribute value; control characters other
// than tab and line ends, which HTML forbids, are dropped.
QString HtmlEscaped(QStringView text);
// The same, appended to out as UTF-8.
void AppendHtmlEscaped(ByteAppender& out, QStringView text);

// A file name as a relative link: everything but unreserved characters percent-encoded (UTF-8).
QString PercentEncoded(QStringView fileName);

} // namespace platform::exports
