#pragma once
// The surface's ExportFormat codes, and the questions every caller asks of one.

#include <QString>

namespace platform::exports {

enum ExportFormatCode : int {
    efHtml = 0,
    efHtmlPlain = 1,          // written as efHtml
    efHtmlPaged = 2,          // one file per page
    efHtmlPagedPlain = 3,     // written as efHtmlPaged
    efRtf = 4,
    efPdf = 99,               // not written by the surface: the PDF converter reads the finished document
};
// Any other code exports plain text.

constexpr bool IsPagedHtml(int format) { return format == efHtmlPaged || format == efHtmlPagedPlain; }
constexpr bool IsHtml(int format) { return format >= efHtml && format <= efHtmlPagedPlain; }
constexpr bool IsRtf(int format) { return format == efRtf; }
constexpr bool IsPdf(int format) { return format == efPdf; }
// Whether the surface writes the export while the document is built (else the PDF converter writes it).
constexpr bool WrittenBySurface(int format) { return !IsPdf(format); }

// ".html", ".rtf", ".pdf", or ".txt" for any other code.
inline QString ExtensionOf(int format)
{
    if (IsHtml(format))
        return QStringLiteral(".html");
    if (IsRtf(format))
        return QStringLiteral(".rtf");
    if (IsPdf(format))
        return QStringLiteral(".pdf");
    return QStringLiteral(".txt");
}

} // namespace platform::exports
