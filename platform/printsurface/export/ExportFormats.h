#pragma once
// The surface's ExportFormat codes.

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

} // namespace platform::exports
