// Exports read back by outside readers: LibreOffice for RTF (as text, and as PDF through pdftotext),
// xmllint and a browser for HTML.

#include "BrowserPages.h"
#include "OutsideTools.h"
#include "PdfCheck.h"
#include "SurfaceDocument.h"

#include "platform/printsurface/PdfConverter.h"
#include "platform/printsurface/export/ExportFormats.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace platform::exports;
using exports_test::ReadAll;
using exports_test::Write;
using testing_support::HtmlParseComplaints;
using testing_support::PdfPage;
using testing_support::RunTool;

namespace {

// Writes small documents through the surface's RTF and HTML exporters, lets separate programs read
// the files back, and compares what they saw with what was written. The fixture gives each test a
// temporary folder, an office profile and a surface of its own, and turns an Error event into a
// test failure. A test asks for its tools, sets format and file before StartDoc, writes runs and
// paragraphs, and looks at the files after EndDoc. The browser test also converts the same surface
// to PDF and takes its expected word positions from there.
constexpr int kOfficeTimeoutMs = 180000;

// The header line the engine hands the surface for each source file of an RTF export.
QString RtfHeaderLine(const QString& left, const QString& right)
{
    QString template_ = uR"({\rtf1\viewkind4\uc1\pard\lang2057\b\f0\fs17 {{left}} \tab {{center}} \tab {{right}}\par })"_s;
    auto prepared = [](QString part) {
        // Backslashes are doubled before the page field goes in, because the field's own control
        // words need theirs single. "C:\Scripts" becomes "C:\\Scripts", while "Page %d" ends in a
        // live PAGE field. In the other order the field would turn into visible text.
        return part.replace(u"\\"_s, u"\\\\"_s).replace(u"%d"_s, uR"({\field{\*\fldinst PAGE}})"_s);
    };
    // The centre part is empty but both tabs around it stay, so the right part still lands on the
    // second tab stop.
    return template_.replace(u"{{left}}"_s, prepared(left)).replace(u"{{center}}"_s, QString())
        .replace(u"{{right}}"_s, prepared(right));
}

// The paged navigation bar of the export run.
QString NavigationBar()
{
    // The four %s are filled in order with the links to the first, previous, next and last page,
    // the two %d with page and page count. A %s touches its "<a" because the filled text brings
    // its own leading space, as in <a href="listing1.html" style=...>.
    return u"<p style=\"background-color:#000099\">"_s
        u"<font face=Arial,Helvetica,sans-serif size=2 color=#99CCFF><b> <a%s style=\"color:#99CCFF\">\u2190\u2190</a> <a%s style=\"color:#99CCFF\">\u2190</a> </b></font>"_s
        u"<font face=Tahoma size=2 color=#99CCFF>|<b>&nbsp;&nbsp;&nbsp;&nbsp;Page %d of %d&nbsp;&nbsp;&nbsp;&nbsp;</b>|</font>"_s
        u"<font face=Arial,Helvetica,sans-serif size=2 color=#99CCFF><b> <a%s style=\"color:#99CCFF\">\u2192</a> <a%s style=\"color:#99CCFF\">\u2192\u2192</a> </b></font>"_s
        u"</p>"_s;
}

class ExportRoundTrip : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        exports_test::SetUpSurface(surface);
        // ADD_FAILURE marks the test as failed but lets it run on, so the later checks still show
        // what the export left behind.
        QObject::connect(&surface, &PrintSurface::Error, [this] { ADD_FAILURE() << "Error " << surface.ErrorCode(); });
    }

    QString Target(const QString& name) const { return dir.filePath(name); }

    // LibreOffice converts the file into the folder "converted", with a profile of its own.
    QString Convert(const QString& soffice, const QString& file, const QString& filter, const QString& extension)
    {
        const QString out = dir.filePath(u"converted"_s);
        // LibreOffice shares one running instance per user profile; a profile in a temporary
        // folder keeps a desktop session and its settings out of the conversion.
        const auto result = RunTool(soffice,
            {u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile.path()).toString(), u"--headless"_s,
             u"--norestore"_s, u"--convert-to"_s, filter, u"--outdir"_s, out, file},
            kOfficeTimeoutMs);
        // The converter picks the output name itself: the last extension is swapped, so
        // listing.rtf gives converted/listing.pdf.
        const QString converted = out + u'/' + QFileInfo(file).completeBaseName() + extension;
        // Success is judged by the file rather than the exit code. The path is returned even when
        // the file is missing, so callers must expect to fail on it.
        EXPECT_TRUE(QFile::exists(converted)) << result.ExitCode << " " << result.Errors.toStdString();
        return converted;
    }

    QTemporaryDir dir;
    QTemporaryDir profile;
    // Declared after the folders, so it is destroyed before them and its files still have their
    // folder while it cleans up.
    PrintSurface surface;
};

TEST_F(ExportRoundTrip, LibreOfficeReadsTheRtfTextVerbatimAndEachFilesHeaderOnItsPages)
{
    REQUIRE_TOOL(soffice, "soffice");
    REQUIRE_TOOL(pdftotext, "pdftotext");

    // Two source files: the first fills two pages, the second one page.
    surface.SetExportFormat(efRtf);
    surface.SetExportFile(Target(u"listing.rtf"_s));
    surface.StartDoc();
    QStringList lines;
    surface.SetExportRtfHeader(RtfHeaderLine(u"C:\\Scripts\\first.vbs"_s, u"Page %d"_s));
    // Runs until a second page exists and at least 59 lines are written, so the line that opens
    // page 2 does not end the loop if it comes early.
    for (int i = 1; surface.PageCount() < 2 || i < 60; ++i) {
        const QString line = u"If a(%1) = \"{x}\" Then s = \"C:\\dir\\\" & \"café\" ' } %1"_s.arg(i);
        lines << line;
        Write(surface, line, i % 2 ? RGB(0, 0, 128) : 0, i % 3 == 0);
        surface.Paragraph(QString());
    }
    // The page numbers and headers checked below hold only if the first file takes exactly two
    // pages.
    ASSERT_EQ(surface.PageCount(), 2);
    surface.NewPage();
    // Set after NewPage and before any text of that page, so the second file's header starts on
    // page 3 and leaves page 2 alone.
    surface.SetExportRtfHeader(RtfHeaderLine(u"second.vbs"_s, u"Page %d"_s));
    for (const QString& line : {u"End Sub ' {second}"_s, u"x = \"\\\\server\\share\""_s}) {
        lines << line;
        Write(surface, line);
        surface.Paragraph(QString());
    }
    surface.EndDoc();

    // One conversion serves every check: the word processor's pages, read back as text.
    const QString pdf = Convert(soffice, Target(u"listing.rtf"_s), u"pdf"_s, u".pdf"_s);
    EXPECT_SOUND_PDF(pdf);
    const auto layout = RunTool(pdftotext, {pdf, u"-"_s});
    ASSERT_EQ(layout.ExitCode, 0) << layout.Errors.toStdString();
    // pdftotext ends a page with a form feed, so three pages split into four pieces, the last of
    // them empty; that piece is dropped before counting.
    QStringList pages = layout.Output.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_EQ(pages.size(), 3);

    // The source lines verbatim and in order, once the header texts of the pages are left out.
    const QRegularExpression header(uR"(^(C:\\Scripts\\first\.vbs|second\.vbs|Page \d+)$)"_s);
    // The pattern is anchored at both ends, so a line is left out only when it is nothing but a
    // header part. Blank lines are skipped too and take no part in the comparison.
    QStringList read;
    for (const QString& page : pages) {
        for (const QString& line : page.split(u'\n')) {
            if (!line.isEmpty() && !header.match(line).hasMatch())
                read << line;
        }
    }
    EXPECT_EQ(read.join(u'\n').toStdString(), lines.join(u'\n').toStdString());
    // Page numbers run on across the source files: the second file's single page is 3, not 1.
    const std::pair<const char*, const char*> headers[] = {
        {"C:\\Scripts\\first.vbs", "Page 1"}, {"C:\\Scripts\\first.vbs", "Page 2"}, {"second.vbs", "Page 3"}};
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pages[p].contains(QString::fromUtf8(headers[p].first))) << p << pages[p].left(200).toStdString();
        EXPECT_TRUE(pages[p].contains(QString::fromUtf8(headers[p].second))) << p << pages[p].left(200).toStdString();
    }
    EXPECT_FALSE(pages[2].contains(u"first.vbs"_s));
    EXPECT_TRUE(pages[0].contains(lines.first()));
    EXPECT_TRUE(pages[2].contains(lines.last()));
}

TEST_F(ExportRoundTrip, HtmlParsesCleanlyAndCarriesTheRunColours)
{
    REQUIRE_TOOL(xmllint, "xmllint");

    surface.SetExportFormat(efHtmlPlain);
    surface.SetExportFile(Target(u"listing.html"_s));
    // The bars separate left, centre and right part. The centre is pure markup characters, so a
    // header that was not escaped would show up in the parse.
    surface.SetHeader(u"listing.vbs|<&>|Page %d"_s);
    surface.StartDoc();
    Write(surface, u"If x < 1 & y > \"2\" Then ' café"_s, RGB(0, 128, 0));
    surface.Paragraph(QString());
    Write(surface, u"Dim"_s, RGB(0, 0, 255), true);
    Write(surface, u" z"_s, RGB(128, 0, 0));
    surface.EndDoc();

    EXPECT_EQ(HtmlParseComplaints(xmllint, Target(u"listing.html"_s)), QString());

    // The text comes back from the parsed document, and each span's class gives its colour.
    const auto dump = RunTool(xmllint, {u"--html"_s, u"--xpath"_s, u"string(//body)"_s, Target(u"listing.html"_s)});
    // The XPath string is the decoded text, so it is compared with the bare < and & and not with
    // their entities.
    EXPECT_TRUE(dump.Output.contains(u"If x < 1 & y > \"2\" Then ' café"_s)) << dump.Output.toStdString();
    const QString html = QString::fromUtf8(ReadAll(Target(u"listing.html"_s)));
    for (const auto& [text, colour] : {std::pair{u"Dim"_s, u"#0000ff"_s}, std::pair{u" z"_s, u"#800000"_s}}) {
        // The text goes into the pattern as it is, which works because neither sample holds a
        // regular expression character. Without a match the captured class is empty and the
        // assertion below stops the test.
        const QRegularExpression span(u"<span class=\"(s\\d+)\"[^>]*>"_s + text + u"</span>"_s);
        const QString style = span.match(html).captured(1);
        ASSERT_FALSE(style.isEmpty()) << text.toStdString();
        EXPECT_TRUE(html.contains(u"."_s + style + u"{"_s)) << text.toStdString();
        // The [^}]* keeps the search inside one style rule, and the closing brace after the colour
        // requires it to be the rule's last property.
        EXPECT_TRUE(QRegularExpression(u"\\."_s + style + u"\\{[^}]*color:"_s + colour + u"\\}"_s).match(html).hasMatch())
            << text.toStdString();
    }
}

TEST_F(ExportRoundTrip, PagedHtmlWritesAFileAPageWithLinksAndEachParsesCleanly)
{
    REQUIRE_TOOL(xmllint, "xmllint");

    surface.SetExportFormat(efHtmlPaged);
    surface.SetExportFile(Target(u"listing.html"_s));
    surface.SetExportNavigation(0, NavigationBar());
    surface.SetExportNavigation(1, u"<br><br>"_s + NavigationBar());
    surface.StartDoc();
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            surface.NewPage();
        Write(surface, u"source line on page %1 <tag> & \"quotes\""_s.arg(page), RGB(255, 0, 0));
        surface.Paragraph(QString());
    }
    surface.EndDoc();

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{u"listing1.html"_s, u"listing2.html"_s, u"listing3.html"_s}));
    const QString second = QString::fromUtf8(ReadAll(Target(u"listing2.html"_s)));
    EXPECT_EQ(second.count(u"Page 2 of 3"_s), 2);
    // Seen from page 2 of 3, first and previous are both page 1, and next and last are both page
    // 3: two links in two bars make four of each.
    EXPECT_EQ(second.count(u"<a href=\"listing1.html\" style"_s), 4);   // first and previous, in both bars
    EXPECT_EQ(second.count(u"<a href=\"listing3.html\" style"_s), 4);   // next and last
    EXPECT_TRUE(second.contains(u"source line on page 2 &lt;tag&gt; &amp; &quot;quotes&quot;"_s));

    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(HtmlParseComplaints(xmllint, Target(u"listing%1.html"_s.arg(page))), QString()) << "page " << page;
}

} // namespace

TEST_F(ExportRoundTrip, ABrowserPrintsEachHtmlPageAsTheSurfacePrintsIt)
{
    REQUIRE_TOOL(chromium, "chromium");
    REQUIRE_TOOL(pdftotext, "pdftotext");

    // A full page, then a page of one line: its footer still stands at the sheet's foot.
    surface.SetExportFormat(efHtmlPlain);
    surface.SetExportFile(Target(u"listing.html"_s));
    surface.SetHeader(u"listing.vbs||Page %d"_s);
    surface.SetFooter(u"Footnote|centre|End"_s);
    surface.StartDoc();
    for (int i = 1; surface.PageCount() < 2; ++i) {
        Write(surface, u"line%1"_s.arg(i));
        surface.Paragraph(QString());
    }
    surface.EndDoc();
    // The reference comes from the same finished document, so the expected positions follow the
    // surface's layout and need no figures kept by hand.
    const QString reference = Target(u"reference.pdf"_s);
    PdfConverter().ConvertToPdf(surface, reference);

    const QString printed = Target(u"printed.pdf"_s);
    const auto browser = testing_support::PrintInBrowser(chromium, Target(u"listing.html"_s), printed);
    ASSERT_TRUE(QFileInfo::exists(printed)) << browser.ExitCode << " " << browser.Errors.toStdString();
    const std::vector<PdfPage> pages = testing_support::PdfWords(pdftotext, printed);
    const std::vector<PdfPage> expected = testing_support::PdfWords(pdftotext, reference);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(expected.size(), 2u);

    constexpr double kMargin = 72, kSlack = 3;   // points
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(pages[p].Size, QSizeF(612, 792));
        const QString pageNumber = QString::number(p + 1);
        QString firstLine;
        for (const auto& word : expected[p].Words) {
            // Takes the first body word of the page, whose number depends on how many lines fitted
            // on page 1. "listing.vbs" in the header does not match, as it does not start with
            // "line".
            if (firstLine.isEmpty() && word.Text.startsWith(u"line"_s))
                firstLine = word.Text;
        }
        for (const QString& word : {u"listing.vbs"_s, pageNumber, u"Footnote"_s, u"centre"_s, u"End"_s, firstLine}) {
            const QRectF at = pages[p].Find(word).Box;
            const QRectF want = expected[p].Find(word).Box;
            // If a word were absent from both files, two empty boxes would agree at 0 and the
            // comparison would pass, so the reference must have it.
            ASSERT_FALSE(want.isEmpty()) << word.toStdString();
            EXPECT_NEAR(at.left(), want.left(), kSlack) << word.toStdString();
            EXPECT_NEAR(at.top(), want.top(), kSlack) << word.toStdString();
        }
        EXPECT_LT(pages[p].Find(u"listing.vbs"_s).Box.bottom(), kMargin);
        // With one-inch margins on a 612 by 792 sheet, the footer starts below 720 points and its
        // right part ends by 540, plus the slack.
        EXPECT_GT(pages[p].Find(u"Footnote"_s).Box.top(), 792 - kMargin);
        EXPECT_LT(pages[p].Find(u"End"_s).Box.right(), 612 - kMargin + kSlack);
    }
}
