#pragma once
// HTML as a real browser prints it: headless Chromium writes the PDF, and pdftotext -bbox-layout reads
// back each word with its box, so a test can say where text stands on the printed sheet.

#include "OutsideTools.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace testing_support {

struct PdfWord {
    QString Text;
    QRectF Box;   // points, y growing downwards from the sheet's top
};

struct PdfPage {
    QSizeF Size;   // points
    std::vector<PdfWord> Words;

    // The first word with that text; none gives an empty box.
    PdfWord Find(const QString& text) const;
    // Every word with that text, top to bottom as read.
    std::vector<PdfWord> FindAll(const QString& text) const;
};

// Prints the HTML file into pdf with a browser profile of its own, no network and no sandbox (tests may
// run as root).
ToolResult PrintInBrowser(const QString& chromium, const QString& html, const QString& pdf);

// The PDF's pages with their words; empty when it cannot be read.
std::vector<PdfPage> PdfWords(const QString& pdftotext, const QString& pdf);

} // namespace testing_support
