/*
 * Runs Chromium to print an HTML file to PDF, and pdftotext to turn a PDF into pages of words with
 * their boxes. PdfWords parses the tool's XML in one pass, adding each word to the page opened
 * last, and PdfPage then searches those words by exact text. A failure of pdftotext or of the
 * parsing yields an empty list, so callers must check it before they take a page.
 */
#include "BrowserPages.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace testing_support {

namespace {

constexpr int kBrowserTimeoutMs = 120000;

} // namespace

PdfWord PdfPage::Find(const QString& text) const
{
    const std::vector<PdfWord> found = FindAll(text);
    return found.empty() ? PdfWord{} : found.front();
}

std::vector<PdfWord> PdfPage::FindAll(const QString& text) const
{
    std::vector<PdfWord> found;
    for (const PdfWord& word : Words) {
        if (word.Text == text)
            found.push_back(word);
    }
    return found;
}

ToolResult PrintInBrowser(const QString& chromium, const QString& html, const QString& pdf)
{
    // The profile folder is deleted when this object goes out of scope, after RunTool has
    // returned.
    QTemporaryDir profile;
    return RunTool(chromium,
                   {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                    QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                    QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                    QStringLiteral("--disable-sync"), QStringLiteral("--user-data-dir=") + profile.path(),
                    QStringLiteral("--no-pdf-header-footer"), QStringLiteral("--print-to-pdf=") + pdf, html},
                   kBrowserTimeoutMs);
}

std::vector<PdfPage> PdfWords(const QString& pdftotext, const QString& pdf)
{
    const ToolResult layout = RunTool(pdftotext, {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    std::vector<PdfPage> pages;
    if (layout.ExitCode != 0)
        return pages;
    QXmlStreamReader xml(layout.Output);
    const auto number = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            // The box is taken first, because readElementText moves the reader on to the closing
            // tag, where the word's attributes are gone.
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.back().Words.push_back({xml.readElementText(), box});
        }
    }
    // A parse error also drops the pages already read, so cut-off output cannot pass for a shorter
    // document.
    return xml.hasError() ? std::vector<PdfPage>{} : pages;
}

} // namespace testing_support
