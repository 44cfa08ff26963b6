// Whole output runs written to files and to a print queue, read back with outside readers.

#include "BrowserPages.h"
#include "OutputRunFixture.h"
#include "OutsideTools.h"
#include "PdfCheck.h"
#include "PrivateCups.h"
#include "RecordingUiServices.h"

#include "program/common/Globals.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/Document.h"
#include "platform/printsurface/rtf/RtfReader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

using namespace testing_support;

namespace {

// Each test writes small sources, sends them through a whole run with Export or Run, and reads the
// result back with tools such as pdftotext, xmllint or a browser. The base fixture supplies the
// temporary folder m_folder and the source writers, and the number given to Export picks the
// format: 99 PDF, 0 one HTML file, 2 an HTML file per page, 4 RTF. Options are shared through
// g_Options, so a test that changes them must do so before its run. Output is read only after the
// run has ended, and for the print queue only after the scheduler is idle.
class OutputRunE2ETest : public OutputRunTest {
protected:
    static QString ReadText(const QString& path)
    {
        // A file that cannot be opened reads as an empty string. A check that text is absent would
        // then pass, so pair it with one that expects some text.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

QString PdfPageText(const QString& pdftotext, const QString& pdf, int page)
{
    // The same number as first and last page limits the output to that page, -layout keeps columns
    // and lines as they stand on the sheet, and the closing dash sends the text to standard
    // output.
    return RunTool(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")})
        .Output;
}

} // namespace

TEST_F(OutputRunE2ETest, PdfExportOfTwoFiles)
{
    REQUIRE_TOOL(pdfinfo, "pdfinfo");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    // Three lines and two lines would fit one sheet together, so a count of two pages shows that
    // each file starts a page of its own.
    const QString first = WriteSource(QStringLiteral("first.vbs"), 3);
    const QString second = WriteSource(QStringLiteral("second.vbs"), 2);
    const QString pdf = m_folder.filePath(QStringLiteral("listing.pdf"));
    Export({first, second}, pdf, 99);
    EXPECT_SOUND_PDF(pdf);

    const QString info = RunTool(pdfinfo, {pdf}).Output;
    // The line end after the 2 keeps a count such as 20 from matching, and the blanks before it
    // keep out 12.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792")))) << info.toStdString();
    const QString page1 = PdfPageText(pdftotext, pdf, 1);
    const QString page2 = PdfPageText(pdftotext, pdf, 2);
    // Line numbers are padded to five digits and start again with each file: 00003 is the last
    // line of the first file, 00001 on page 2 the first line of the second. The page number, in
    // contrast, runs on across files.
    EXPECT_TRUE(page1.contains(QStringLiteral("00003"))) << page1.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("00001"))) << page2.toStdString();
    EXPECT_TRUE(page2.contains(second)) << page2.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("Page 2"))) << page2.toStdString();
}

TEST_F(OutputRunE2ETest, PagedHtmlExportWritesOneFilePerPageWithNavigation)
{
    REQUIRE_TOOL(xmllint, "xmllint");
    // Three files of two lines give three pages, so page 2 has a neighbour on both sides and must
    // link to both.
    const QStringList paths = {WriteSource(QStringLiteral("a.vbs"), 2), WriteSource(QStringLiteral("b.vbs"), 2),
                               WriteSource(QStringLiteral("c.vbs"), 2)};
    Export(paths, m_folder.filePath(QStringLiteral("book.html")), 2);

    QStringList pages;
    for (int page = 1; page <= 3; ++page) {
        // The page number goes between base name and extension: book.html becomes book1.html,
        // book2.html and book3.html.
        const QString path = m_folder.filePath(QStringLiteral("book%1.html").arg(page));
        // A missing page has to end the test here, since pages[1] is read below without a further
        // check.
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        pages << ReadText(path);
        EXPECT_EQ(HtmlParseComplaints(xmllint, path), QString()) << "page " << page;
    }
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath(QStringLiteral("book4.html"))));
    const QString& second = pages[1];
    // Once in the bar above the listing and once in the bar below it.
    EXPECT_EQ(second.count(QStringLiteral("Page 2 of 3")), 2);
    const qsizetype bottom = second.lastIndexOf(QStringLiteral("Page 2 of 3"));
    // Together with the next check this puts the last pair of line breaks between the two page
    // numbers: first number, breaks, second number. Two bars at the same end of the page would
    // fail one of the two.
    EXPECT_GT(bottom, second.lastIndexOf(QStringLiteral("<br><br>")));
    EXPECT_GT(second.lastIndexOf(QStringLiteral("<br><br>")), second.indexOf(QStringLiteral("Page 2 of 3")));
    EXPECT_TRUE(second.contains(QStringLiteral("book1.html")));
    EXPECT_TRUE(second.contains(QStringLiteral("book3.html")));
}

TEST_F(OutputRunE2ETest, ABrowserShowsHtmlPagesAsTheSheetsPrintWithArrowsToTurnThem)
{
    REQUIRE_TOOL(chromium, "chromium");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    // A full page and a short one.
    const QString source = WriteSource(QStringLiteral("long.vbs"), 100);
    // Prints an HTML file through the browser to a PDF beside it, book2.html to book2.html.pdf,
    // and returns the words of each sheet with their boxes.
    const auto printed = [&](const QString& html) {
        const QString pdf = html + QStringLiteral(".pdf");
        const ToolResult browser = PrintInBrowser(chromium, html, pdf);
        // EXPECT, because a fatal assertion cannot be used in a lambda that returns a value. The
        // browser's error output explains a missing PDF.
        EXPECT_TRUE(QFileInfo::exists(pdf)) << browser.Errors.toStdString();
        return PdfWords(pdftotext, pdf);
    };

    // Both bars of a paged export show the arrows, links or not.
    Export({source}, m_folder.filePath(QStringLiteral("book.html")), 2);
    // With no third page, book2.html is the last one. Its right arrows have no page to lead to and
    // must show all the same.
    ASSERT_FALSE(QFileInfo::exists(m_folder.filePath(QStringLiteral("book3.html"))));
    QStringList words;
    for (const PdfPage& sheet : printed(m_folder.filePath(QStringLiteral("book2.html")))) {
        for (const PdfWord& word : sheet.Words)
            words << word.Text;
    }
    const QStringList bar{QStringLiteral("\u2190\u2190"), QStringLiteral("\u2190"), QStringLiteral("\u2192"),
                          QStringLiteral("\u2192\u2192")};
    // The pattern keeps words made wholly of arrows, so arrows inside other text don't count. Two
    // bars of four give eight words, in reading order.
    EXPECT_EQ(words.filter(QRegularExpression(QStringLiteral("^[\\x{2190}\\x{2192}]+$"))), bar + bar)
        << words.join(u' ').toStdString();

    // Each sheet of the one-file export holds its page: header in the top margin, footer in the bottom one.
    const QString html = m_folder.filePath(QStringLiteral("listing.html"));
    Export({source}, html, 0);
    const std::vector<PdfPage> sheets = printed(html);
    // Fatal on a wrong count, because the loop indexes sheets by page number.
    ASSERT_EQ(sheets.size(), 2u);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const platform::Page& record = PageAt(page);
        const PdfPage& sheet = sheets[size_t(page - 1)];
        // The page record measures in twentieths of a point and the PDF in points: a width of
        // 12240 is 612 points.
        EXPECT_EQ(sheet.Size, QSizeF(record.Width / 20, record.Height / 20));
        // The file's name heads and foots each page; the page number is in the footer.
        const std::vector<PdfWord> name = sheet.FindAll(source), number = sheet.FindAll(QStringLiteral("Page"));
        ASSERT_EQ(name.size(), 2u);
        ASSERT_EQ(number.size(), 1u);
        // Box positions grow downwards from the top of the sheet. The first hit is the header's,
        // and its lower edge must end above the listing area.
        EXPECT_LT(name[0].Box.bottom(), record.MarginTop / 20);
        for (const QRectF& box : {name[1].Box, number[0].Box}) {
            // With a height of 15840 and a bottom margin of 1440, for example, a footer box must
            // start below 720 points and end above 792.
            EXPECT_GT(box.top(), (record.Height - record.MarginBottom) / 20);
            EXPECT_LT(box.bottom(), record.Height / 20);
        }
    }
}

TEST_F(OutputRunE2ETest, AHeaderPartTakesTheRoomBlankPartsLeaveAndIsCutOnlyBeforeAPartThatShows)
{
    REQUIRE_TOOL(pdftotext, "pdftotext");
    // A path wider than the middle half of the header line, and well within the whole line.
    const QString source = WriteSource(QStringLiteral("nightly_cleanup_of_old_backups_and_logs_on_every_server.vbs"), 1);
    const auto header = g_Options.HeaderCodes.Item(QStringLiteral("Header Codes"));
    const auto footer = g_Options.HeaderCodes.Item(QStringLiteral("Footer Codes"));
    // With the footer empty, the path can come from the header alone, so one hit means one uncut
    // header part.
    footer->Left = footer->Centre = footer->Right = QString();
    header->Centre = QStringLiteral("{Filename}");
    header->Right = QStringLiteral("{Blank}");
    // Matches a path cut short: its first eight characters, escaped because a path may hold
    // pattern characters, then anything without blanks up to three dots. Where exactly the cut
    // falls is left open, as it depends on font widths.
    const QRegularExpression cut(QRegularExpression::escape(source.left(8)) + QStringLiteral("\\S*\\.\\.\\."));
    for (const bool blankLeft : {true, false}) {
        SCOPED_TRACE(blankLeft ? "blank left part" : "left part shown");
        // The right part stays blank in both rounds, so the left part alone decides whether the
        // centre may spread over the line.
        header->Left = blankLeft ? QStringLiteral("{Blank}") : QStringLiteral("Listing");

        // Preview, print and PDF lay pages out alike: the PDF stands for the three.
        const QString pdf = m_folder.filePath(QStringLiteral("header.pdf"));
        Export({source}, pdf, 99);
        const std::vector<PdfPage> sheets = PdfWords(pdftotext, pdf);
        ASSERT_EQ(sheets.size(), 1u);
        const PdfPage& sheet = sheets.front();
        const QString htmlFile = m_folder.filePath(QStringLiteral("header.html"));
        Export({source}, htmlFile, 0);
        const QString html = ReadText(htmlFile);
        if (blankLeft) {
            EXPECT_EQ(sheet.FindAll(source).size(), 1u) << "PDF";
            // The bracket before the path and the closing tag after it prove that the path is the
            // whole content of its element, with nothing cut off.
            EXPECT_TRUE(html.contains(QLatin1Char('>') + source + QStringLiteral("</div>"))) << "HTML";
            continue;
        }
        // Cut short, clear of the part beside it.
        EXPECT_TRUE(sheet.FindAll(source).empty()) << "PDF";
        std::vector<PdfWord> shortened;
        for (const PdfWord& word : sheet.Words)
            if (cut.match(word.Text).hasMatch())
                shortened.push_back(word);
        ASSERT_EQ(shortened.size(), 1u) << "PDF";
        // The right edge of the left part must lie before the left edge of the shortened path, or
        // the two would overprint.
        EXPECT_LT(sheet.Find(QStringLiteral("Listing")).Box.right(), shortened.front().Box.left()) << "PDF";
        EXPECT_FALSE(html.contains(source)) << "HTML";
        // This also guards the check above it, which an empty or missing HTML file would pass.
        EXPECT_TRUE(cut.match(html).hasMatch()) << "HTML";
    }
}

TEST_F(OutputRunE2ETest, RtfExportReadByTheWordProcessor)
{
    REQUIRE_TOOL(soffice, "soffice");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    const QString first = WriteFile(QStringLiteral("one.vbs"), "Dim total\r\ntotal = 1 + 2 ' sum\r\n");
    // Braces open and close groups in RTF, so the text reaches the reader whole only if the export
    // escapes them.
    const QString second = WriteFile(QStringLiteral("two.vbs"), "MsgBox \"Hello, {world}\"\r\n");
    const QString rtf = m_folder.filePath(QStringLiteral("listing.rtf"));
    Export({first, second}, rtf, 4);
    ASSERT_TRUE(QFileInfo::exists(rtf));

    const QString outDir = m_folder.filePath(QStringLiteral("converted"));
    // A profile inside the test's folder keeps the conversion apart from the user's own settings
    // and from an instance already running.
    const ToolResult converted = RunTool(soffice, {QStringLiteral("-env:UserInstallation=file://") + m_folder.filePath(QStringLiteral("lo")),
                                                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                                   QStringLiteral("--outdir"), outDir, rtf},
                                         180000);
    // The converter names its output after the input, so listing.rtf becomes listing.pdf in the
    // output folder.
    const QString pdf = outDir + QStringLiteral("/listing.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << converted.Errors.toStdString();
    EXPECT_SOUND_PDF(pdf);
    const QString all = RunTool(pdftotext, {pdf, QStringLiteral("-")}).Output;
    EXPECT_TRUE(all.contains(QStringLiteral("total = 1 + 2 ' sum"))) << all.toStdString();
    // Keywords print capitalised: first letter upper, the rest lower.
    EXPECT_TRUE(all.contains(QStringLiteral("Msgbox \"Hello, {world}\""))) << all.toStdString();
    const QString page1 = PdfPageText(pdftotext, pdf, 1);
    const QString page2 = PdfPageText(pdftotext, pdf, 2);
    EXPECT_TRUE(page1.contains(first)) << page1.toStdString();
    EXPECT_TRUE(page2.contains(second)) << page2.toStdString();
}

TEST_F(OutputRunE2ETest, ANulShowsAsTheReplacementMarkInEveryFormat)
{
    REQUIRE_TOOL(pdftotext, "pdftotext");
    // The length is given because a byte array built from a plain C string ends at the first NUL,
    // which would leave just "Dim a". One NUL stands in code and one in a comment, as the two are
    // highlighted differently.
    const QString source = WriteFile(QStringLiteral("nul.vbs"), QByteArray("Dim a\0b\r\n' c\0d\r\n", 17));
    const struct {
        int Format;
        const char* Extension;
        std::function<QString(const QString&)> Text;  // what a reader of the file sees
    } formats[] = {
        {99, ".pdf", [&](const QString& file) { return RunTool(pdftotext, {file, QStringLiteral("-")}).Output; }},
        {0, ".html", [](const QString& file) { return ReadText(file).remove(QRegularExpression(QStringLiteral("<[^>]*>"))); }},
        {4, ".rtf", [](const QString& file) {
             // RTF is read as Latin-1, which turns each byte into one character and leaves the
             // decoding of escapes to the reader.
             QFile rtf(file);
             return rtf.open(QIODevice::ReadOnly) ? platform::rtf::ReadRtf(QString::fromLatin1(rtf.readAll())).PlainText()
                                                  : QString();
         }},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.Extension);
        const QString target = m_folder.filePath(QStringLiteral("nul") + QLatin1String(format.Extension));
        Export({source}, target, format.Format);
        const QString text = format.Text(target);
        EXPECT_TRUE(text.contains(QStringLiteral("a\uFFFDb"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("c\uFFFDd"))) << text.toStdString();
    }
}

TEST_F(OutputRunE2ETest, PrintingToACupsQueue)
{
    REQUIRE_TOOL(pdfinfo, "pdfinfo");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    REQUIRE_PRIVATE_CUPS();
    const QString queue = QStringLiteral("QuilleryRunE2E");
    PrivateCups cups({{queue}});
    ASSERT_TRUE(cups.IsRunning()) << cups.Error().toStdString();

    // Run takes no printer, so the queue must be set in the options before it is called.
    g_Options.Device = queue;
    const QString source = WriteFile(QStringLiteral("printed.vbs"), "WScript.Echo \"printed listing\"\r\n");
    Run({source}, false);
    // The job is processed by another process after Run returns. Without this wait the output file
    // and the page log may not be there yet.
    ASSERT_TRUE(cups.WaitUntilIdle()) << cups.Log().toStdString();
    const QString printed = cups.Output(queue);
    ASSERT_TRUE(QFileInfo::exists(printed)) << "no job reached the queue: " << cups.Log().toStdString();
    const QString info = RunTool(pdfinfo, {printed}).Output;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+printed.vbs\\n")))) << info.toStdString();
    EXPECT_TRUE(cups.PageLog().contains(QStringLiteral(" Quillery - Printing one-sided - [printed.vbs]")))
        << cups.PageLog().toStdString();
    const QString text = RunTool(pdftotext, {printed, QStringLiteral("-")}).Output;
    EXPECT_TRUE(text.contains(QStringLiteral("WScript.Echo \"printed listing\""))) << text.toStdString();
}
