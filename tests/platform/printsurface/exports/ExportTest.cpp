// The exporters as the surface drives them: escaping, file names, navigation, and what each format
// writes for a small document.

#include "SurfaceDocument.h"

#include "ExportDocument.h"
#include "FaultyFiles.h"
#include "FileBytes.h"

#include "platform/printsurface/export/Escaping.h"
#include "platform/printsurface/export/ExportFiles.h"
#include "platform/printsurface/export/ExportFormats.h"
#include "platform/printsurface/export/HtmlExporter.h"
#include "platform/printsurface/export/RtfExporter.h"
#include "platform/printsurface/rtf/RtfReader.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace platform::exports;
using exports_test::ReadAll;
using exports_test::Write;
using testing_support::FileCall;

namespace {

// Checks the text helpers on their own (escaping, link encoding, page file names, navigation
// bars), then drives a surface through whole exports and reads the files they leave. An export is
// set up with a format and a target, collects its pages from StartDoc on and delivers its files at
// EndDoc, after which the surface has no target any more. Failures reach a test as Error events,
// which the fixture collects, and as text from ExportFailure. The failure tests block the target
// or make a chosen write or rename fail, then check that older files are intact and no side files
// remain.
TEST(ExportEscaping, RtfEscapesSpecialsAndWritesNonAsciiAsUnicode)
{
    const std::pair<QString, QString> cases[] = {
        {uR"(a\b{c}d)"_s, uR"(a\\b\{c\}d)"_s},
        {u"café"_s, uR"(caf\u233?)"_s},
        {u"€5"_s, uR"(\u8364?5)"_s},
        {QString(QChar(0xFFFD)), uR"(\u-3?)"_s},
        {QString::fromUcs4(U"\U00010400"), uR"(\u-10239?\u-9216?)"_s},
        {u"a\tb\nc"_s, uR"(a\tab b\line c)"_s},
        {u"a\x01\x1f"_s + u"b"_s, u"ab"_s},
    };
    for (const auto& [text, rtf] : cases)
        EXPECT_EQ(RtfEscaped(text), rtf) << text.toStdString();
}

TEST(ExportEscaping, HtmlEscapesTextAndAttributeValues)
{
    // Both kinds of quote are escaped, so the result also fits inside an attribute value. The é
    // stays as it is because the file is written as UTF-8.
    EXPECT_EQ(HtmlEscaped(uR"(<a href="x">&'é)"_s), u"&lt;a href=&quot;x&quot;&gt;&amp;&#39;é"_s);
    EXPECT_EQ(HtmlEscaped(u"a\x01\x7f\tb"_s), u"a\tb"_s);
}

TEST(ExportEscaping, EscapingIntoBytesGivesTheFileBytesOfTheEscapedText)
{
    // The cases include halves of surrogate pairs: a high one with no low one after it and a low
    // one with no high one before it. Both ways of escaping must treat these alike.
    const QString cases[] = {
        uR"(<a href="x">&'é {\} \t)"_s, u"a\x01\x7f\tb\nc"_s, u"€5 ünïcode ∑"_s,
        QString::fromUcs4(U"x\U00010400y"), QString(QChar(0xD800)) + u"a"_s, u"b"_s + QChar(0xDC00),
        // Longer than the stretches escaped at a time, with escapes and other characters across their ends.
        QString(4095, u'a') + u"<\"é"_s + QString(5000, u'&') + u"\x01ü"_s, QString(8193, u'\'') + u"€"_s,
    };
    for (const QString& text : cases) {
        platform::ByteAppender html;
        html.Start(0);
        html << "<p>";
        AppendHtmlEscaped(html, text);
        // The QString version serves as the reference, so this shows that the two agree; the tests
        // above check what the escapes are. The leading "<p>" shows that appending keeps the bytes
        // already there.
        EXPECT_EQ(html.Take(), "<p>" + HtmlEscaped(text).toUtf8()) << text.toStdString();
        platform::ByteAppender rtf;
        rtf.Start(0);
        rtf << "{";
        AppendRtfEscaped(rtf, text);
        EXPECT_EQ(rtf.Take(), "{" + RtfEscaped(text).toLatin1()) << text.toStdString();
    }
}

TEST(ExportEscaping, LinksArePercentEncoded)
{
    // A bare # or ? would end the path part of a link, and a quote would end the attribute.
    // Non-ASCII letters are encoded by their UTF-8 bytes, so é gives %C3%A9.
    const std::pair<QString, QString> cases[] = {
        {u"list2.html"_s, u"list2.html"_s},
        {u"my list 2.html"_s, u"my%20list%202.html"_s},
        {u"a#b?.html"_s, u"a%23b%3F.html"_s},
        {u"é.html"_s, u"%C3%A9.html"_s},
        {u"\"><script>.html"_s, u"%22%3E%3Cscript%3E.html"_s},
    };
    for (const auto& [name, link] : cases)
        EXPECT_EQ(PercentEncoded(name), link) << name.toStdString();
}

TEST(ExportFiles, PageFilesAreTheBaseNameThePageAndTheExtension)
{
    // The number goes before the last dot of the file name, so a.b.html with page 10 gives
    // a.b10.html. Dots in folder names do not count, a name that merely starts with a dot has no
    // extension, and backslashes come out as slashes.
    const std::tuple<QString, int, QString> cases[] = {
        {u"out/list.html"_s, 2, u"out/list2.html"_s},
        {u"out\\list.html"_s, 3, u"out/list3.html"_s},
        {u"a.b.html"_s, 10, u"a.b10.html"_s},
        {u"out/list"_s, 1, u"out/list1"_s},
        {u"out.d/list"_s, 1, u"out.d/list1"_s},
        {u"out/.html"_s, 1, u"out/.html1"_s},
    };
    for (const auto& [target, page, file] : cases)
        EXPECT_EQ(PageFileName(target, page), file) << target.toStdString();
}

TEST(ExportNavigation, FillsLinksInOrderAndPageNumbers)
{
    // On page 2 of 3 the first two slots both lead to page 1 and the last two to page 3. Links
    // that would lead nowhere stay empty: the first two on page 1, all four in a single page. The
    // href holds the bare file name, since the pages share a folder.
    const QString bar = u"[%s|%s] Page %d of %d [%s|%s]"_s;
    EXPECT_EQ(FilledNavigation(bar, u"/t/list.html"_s, 2, 3),
              uR"([ href="list1.html"| href="list1.html"] Page 2 of 3 [ href="list3.html"| href="list3.html"])"_s);
    EXPECT_EQ(FilledNavigation(bar, u"/t/list.html"_s, 1, 2), uR"([|] Page 1 of 2 [ href="list2.html"| href="list2.html"])"_s);
    EXPECT_EQ(FilledNavigation(bar, u"/t/list.html"_s, 1, 1), u"[|] Page 1 of 1 [|]"_s);
    // Slots beyond the four links and two numbers stay empty; other percent signs are text.
    EXPECT_EQ(FilledNavigation(u"%s%s%s%s%s %d%d%d 100%"_s, u"x.html"_s, 1, 1), u" 11 100%"_s);
    // The file name cannot leave the attribute value.
    EXPECT_EQ(FilledNavigation(u"<a%s>"_s, u"/t/a\"b c.html"_s, 2, 2), uR"(<a href="a%22b%20c1.html">)"_s);
}

class ExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        exports_test::SetUpSurface(surface);
        // Errors are collected rather than reported at once, because several tests provoke them
        // and compare the whole list, which also catches an event raised twice.
        QObject::connect(&surface, &PrintSurface::Error, [this] { errors << surface.ErrorCode(); });
    }

    QString Target(const QString& name) const { return dir.filePath(name); }

    // Needed before each document that is to be exported, since EndDoc clears the target. It must
    // come before StartDoc.
    void Export(int format, const QString& target)
    {
        surface.SetExportFormat(format);
        surface.SetExportFile(target);
    }

    // Page 1: a plain line, a red line with markup characters, an indented blue bold line with "é".
    // Page 2: one line. Header "L|%d|R" on both.
    void WriteTwoPages()
    {
        surface.SetHeader(u"L|%d|R"_s);
        surface.StartDoc();
        Write(surface, u"Sub Main()"_s);
        surface.Paragraph(QString());
        Write(surface, uR"(x = "<b>&{\}")"_s, RGB(255, 0, 0));
        surface.Paragraph(QString());
        // Positions are in twips, 1440 to the inch, so 720 is half an inch. The HTML test finds it
        // again as 36pt of padding, the plain text test as six blanks.
        surface.SetCurrentX(surface.TextAreaLeft() + 720);
        Write(surface, u"café"_s, RGB(0, 0, 255), true);
        surface.Paragraph(QString());
        surface.NewPage();
        Write(surface, u"End Sub"_s);
        surface.Paragraph(QString());
        surface.EndDoc();
    }

    QTemporaryDir dir;
    PrintSurface surface;
    QList<int> errors;
};

// Finds the colour of a run in two steps: the class of the span holding the text, then the colour
// in that class's style rule. The text must be passed as it stands in the file, with its entities.
// "no span" means the text was not found, an empty result that its rule has no colour at the end.
QString ClassColour(const QString& html, const QString& spanText)
{
    const QRegularExpression span(u"<span class=\"(s\\d+)\"[^>]*>"_s + QRegularExpression::escape(spanText) + u"</span>"_s);
    const QRegularExpressionMatch found = span.match(html);
    if (!found.hasMatch())
        return u"no span"_s;
    const QRegularExpression rule(u"\\."_s + found.captured(1) + u"\\{[^}]*color:(#[0-9a-f]{6})\\}"_s);
    return rule.match(html).captured(1);
}

TEST_F(ExportTest, HtmlIsOneUtf8FileWithEscapedTextInItsRunColours)
{
    Export(efHtmlPlain, Target(u"list.html"_s));
    WriteTwoPages();

    const QString html = QString::fromUtf8(ReadAll(Target(u"list.html"_s)));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>"_s));
    EXPECT_TRUE(html.contains(u"<meta charset=\"utf-8\">"_s));
    EXPECT_EQ(ClassColour(html, u"x = &quot;&lt;b&gt;&amp;{\\}&quot;"_s), u"#ff0000");
    EXPECT_EQ(ClassColour(html, u"café"_s), u"#0000ff");
    EXPECT_EQ(ClassColour(html, u"Sub Main()"_s), u"#000000");
    // Neither the <b> in the sample text nor the bold run may show up as a tag: the one is
    // escaped, the other gets its weight some other way.
    EXPECT_FALSE(html.contains(u"<b>"_s));
    EXPECT_EQ(html.count(u"<div class=\"page\""_s), 2);
    // The page box is the sheet; the header parts stand in the top margin where the page has them.
    EXPECT_EQ(html.count(u"<div class=\"page\" style=\"width:612pt;height:792pt\">"_s), 2);
    // Captures the distance from the top, the rest of the style and the text of a header part. Two
    // pages with three parts give the six entries compared below.
    const QRegularExpression header(u"<div class=\"hf s\\d+\" style=\"top:([0-9.]+)pt;(.*?)\">(.*?)</div>"_s);
    QStringList parts;
    for (auto match = header.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        EXPECT_LT(found.captured(1).toDouble(), 72.0);
        parts << found.captured(2) + u" "_s + found.captured(3);
    }
    // The centre part spans the text area, 612 less two margins of 72, which is 468 points, and is
    // centred in it. The right part is placed from the right edge, so its width does not matter.
    EXPECT_EQ(parts, (QStringList{u"left:72pt L"_s, u"left:72pt;width:468pt;text-align:center 1"_s, u"right:72pt R"_s,
                                  u"left:72pt L"_s, u"left:72pt;width:468pt;text-align:center 2"_s, u"right:72pt R"_s}));
    EXPECT_TRUE(html.contains(u"padding-left:36pt"_s));   // the half-inch indent of "café"
    EXPECT_FALSE(QFile::exists(Target(u"list1.html"_s)));
}

TEST_F(ExportTest, PagedHtmlWritesOneFileAPageWithBothBars)
{
    Export(efHtmlPaged, Target(u"my list.html"_s));
    surface.SetExportNavigation(0, u"<p><a%s>first</a><a%s>prev</a> Page %d of %d <a%s>next</a><a%s>last</a></p>"_s);
    // A bar may use fewer slots than there are values: this one has no links and only shows "2/3".
    surface.SetExportNavigation(1, u"<br><br><p>%d/%d</p>"_s);
    surface.StartDoc();
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            surface.NewPage();
        Write(surface, u"text of page %1"_s.arg(page));
    }
    surface.EndDoc();

    QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{u"my list1.html"_s, u"my list2.html"_s, u"my list3.html"_s}));
    const QString second = QString::fromUtf8(ReadAll(Target(u"my list2.html"_s)));
    EXPECT_TRUE(second.contains(
        uR"(<p><a href="my%20list1.html">first</a><a href="my%20list1.html">prev</a> Page 2 of 3 )"_s
        uR"(<a href="my%20list3.html">next</a><a href="my%20list3.html">last</a></p>)"_s));
    EXPECT_TRUE(second.contains(u"<br><br><p>2/3</p>"_s));
    // The two comparisons fix the order within the file: bar 0, then the page's text, then bar 1.
    EXPECT_LT(second.indexOf(u"Page 2 of 3"_s), second.indexOf(u"text of page 2"_s));
    EXPECT_LT(second.indexOf(u"text of page 2"_s), second.indexOf(u"2/3"_s));
    EXPECT_FALSE(second.contains(u"text of page 1"_s));
    const QString first = QString::fromUtf8(ReadAll(Target(u"my list1.html"_s)));
    // On the first page the anchors for first and previous remain but carry no href, so they are
    // not links.
    EXPECT_TRUE(first.contains(u"<p><a>first</a><a>prev</a> Page 1 of 3"_s));
}

TEST_F(ExportTest, RtfCarriesTablesRunsBreaksAndEachFilesHeader)
{
    Export(efRtf, Target(u"list.rtf"_s));
    surface.StartDoc();
    surface.SetExportRtfHeader(uR"({\rtf1\viewkind4\uc1\pard\lang2057\b\f0\fs17 first.vbs \tab  \tab {\field{\*\fldinst PAGE}}\par })"_s);
    Write(surface, u"a{b}\\c"_s, RGB(255, 0, 0));
    surface.NewPage();
    Write(surface, u"é"_s, RGB(0, 128, 0), true);
    surface.NewPage();
    // Set after the second NewPage, so the new header belongs to page 3. The export then needs a
    // section break there instead of a plain page break.
    surface.SetExportRtfHeader(uR"({\rtf1\pard second.vbs\par })"_s);
    Write(surface, u"two"_s);
    surface.EndDoc();

    const QByteArray bytes = ReadAll(Target(u"list.rtf"_s));
    const QString rtf = QString::fromLatin1(bytes);
    ASSERT_FALSE(rtf.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    // Everything beyond ASCII is written as an escape, so reading the bytes as Latin-1 above loses
    // nothing.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }));
    EXPECT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi"_s));
    EXPECT_TRUE(rtf.contains(u"{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Courier New;}}"_s));
    // The empty first entry is index 0, the automatic colour. The others follow in order of first
    // use, so red is \cf1, green is \cf2 and the black of the last page comes third.
    EXPECT_TRUE(rtf.contains(u"{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue0;}"_s));
    // \fs counts half points, so \fs20 is 10 point text.
    EXPECT_TRUE(rtf.contains(u"{\\f1\\fs20\\cf1 a\\{b\\}\\\\c}"_s));
    EXPECT_TRUE(rtf.contains(u"{\\f1\\fs20\\b\\cf2 \\u233?}"_s));
    EXPECT_EQ(rtf.count(u"\\pagebb"_s), 1);     // page 2 within the first file's section
    EXPECT_EQ(rtf.count(u"\\sect\\sectd"_s), 1);  // the second file starts a section on page 3
    EXPECT_EQ(rtf.count(u"{\\header "_s), 2);
    // The outer {\rtf1 ...} group is taken off and tab stops are put in right after \pard: centred
    // at 4680 and right-aligned at 9360 twips, the middle and the end of a 6.5 inch text area.
    // Without them the parts between the \tab words would not line up.
    EXPECT_TRUE(rtf.contains(u"{\\header \\viewkind4\\uc1\\pard\\tqc\\tx4680\\tqr\\tx9360\\lang2057\\b\\f0\\fs17 first.vbs"_s));
    EXPECT_TRUE(rtf.contains(u"{\\header \\pard\\tqc\\tx4680\\tqr\\tx9360 second.vbs\\par }"_s));

    // Our own reader finds the text again, in its colours.
    const rtf::Document read = rtf::ReadRtf(rtf);
    // Three paragraphs for three pages: neither the header texts nor the breaks may count as
    // paragraphs of the body.
    ASSERT_EQ(read.paragraphs.size(), 3);
    EXPECT_EQ(read.paragraphs[0].Text(), u"a{b}\\c");
    EXPECT_EQ(read.paragraphs[0].runs[0].format.color, RGB(255, 0, 0));
    EXPECT_EQ(read.paragraphs[1].Text(), u"é");
    EXPECT_TRUE(read.paragraphs[1].runs[0].format.bold);
    EXPECT_EQ(read.paragraphs[2].Text(), u"two");
    EXPECT_EQ(read.paragraphs[0].runs[0].format.fontName, u"Courier New");
}

TEST_F(ExportTest, AHeaderLineOfAnEarlierDocumentDoesNotCarryOver)
{
    Export(efRtf, Target(u"first.rtf"_s));
    surface.StartDoc();
    surface.SetExportRtfHeader(uR"({\rtf1\pard first.vbs\par })"_s);
    Write(surface, u"one"_s);
    surface.EndDoc();

    Export(efRtf, Target(u"second.rtf"_s));
    surface.StartDoc();
    Write(surface, u"cover"_s);
    surface.NewPage();
    // The first page is written before any header line is set, so it must stay without one, even
    // though the same surface had a header in its previous document.
    surface.SetExportRtfHeader(uR"({\rtf1\pard second.vbs\par })"_s);
    Write(surface, u"two"_s);
    surface.EndDoc();

    const QString rtf = QString::fromLatin1(ReadAll(Target(u"second.rtf"_s)));
    EXPECT_FALSE(rtf.contains(u"first.vbs"_s));
    EXPECT_EQ(rtf.count(u"{\\header "_s), 1);
    EXPECT_LT(rtf.indexOf(u"cover"_s), rtf.indexOf(u"{\\header "_s));
}

TEST_F(ExportTest, AnExportEndsWithItsDocument)
{
    Export(efHtml, Target(u"list.html"_s));
    WriteTwoPages();
    const QByteArray exported = ReadAll(Target(u"list.html"_s));
    // EndDoc clears the target, which keeps the next document on the same surface from overwriting
    // the export.
    EXPECT_EQ(surface.ExportFile(), QString());

    // A later preview, or a PDF run that leaves the export settings alone, writes no file.
    surface.StartDoc();
    Write(surface, u"preview only"_s);
    surface.EndDoc();
    EXPECT_EQ(ReadAll(Target(u"list.html"_s)), exported);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"list.html"_s});
}

TEST(RtfHeaderBody, UnbalancedHeaderTextCannotBreakTheFile)
{
    // With one closing brace too many, the text is not taken as RTF: it is escaped whole, shown as
    // plain text and given its own \par. The second argument is the text width, so the stops stand
    // at 500 and 1000. An unclosed brace, as in the next case, is handled the same way.
    EXPECT_EQ(RtfHeaderBody(uR"({\rtf1 a}})"_s, 1000), uR"(\pard\tqc\tx500\tqr\tx1000 \{\\rtf1 a\}\}\par )"_s);
    EXPECT_EQ(RtfHeaderBody(uR"(plain {x)"_s, 1000), uR"(\pard\tqc\tx500\tqr\tx1000 plain \{x\par )"_s);
    // \pardeftab is not \pard.
    EXPECT_EQ(RtfHeaderBody(uR"(\pardeftab1 x)"_s, 1000), uR"(\pard\tqc\tx500\tqr\tx1000 \pardeftab1 x)"_s);
}

TEST_F(ExportTest, OtherCodesExportPlainTextWithLayoutAndPageBreaks)
{
    Export(7, Target(u"list.txt"_s));
    WriteTwoPages();

    const QString text = QString::fromUtf8(ReadAll(Target(u"list.txt"_s)));
    // The form feed stands between pages and not after the last one, so two pages give exactly two
    // pieces.
    const QStringList pages = text.split(u'\f');
    ASSERT_EQ(pages.size(), 2);
    const QStringList lines = pages[0].split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(u"L"_s));
    EXPECT_TRUE(lines[0].endsWith(u"R"_s));
    // The parts are spread over the line with blanks, so they are compared with the blanks
    // collapsed. A blank line then separates the header from the text.
    EXPECT_EQ(lines[0].simplified(), u"L 1 R");
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], u"Sub Main()");
    EXPECT_EQ(lines[3], uR"(x = "<b>&{\}")");
    EXPECT_EQ(lines[4], u"      café");     // half an inch of 10 pt Courier New: six blanks
    // A Courier New character is 0.6 of the font size wide, which is 6 points here, and 36 points
    // of indent divided by 6 gives the six blanks.
    EXPECT_TRUE(pages[1].contains(u"End Sub\n"_s));
}

TEST_F(ExportTest, PdfCodeLeavesTheFileToTheConverter)
{
    Export(efPdf, Target(u"list.pdf"_s));
    WriteTwoPages();
    EXPECT_FALSE(QFile::exists(Target(u"list.pdf"_s)));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ExportTest, AnUnwritableTargetRaisesTheErrorEventAndTheFailureNamesItAndTheReason)
{
    for (const int format : {int(efHtml), int(efHtmlPaged), int(efRtf), 7}) {
        errors.clear();
        const QString target = Target(u"missing/folder/list.out"_s);
        Export(format, target);
        WriteTwoPages();
        // One event per export, although two pages are written after the failure. The document
        // still runs to its normal end.
        EXPECT_EQ(errors, QList<int>{errCannotOpenFile}) << format;
        EXPECT_EQ(surface.DocumentState(), docEnded);
        // The message names the target as it was set, for the paged format too, whose files would
        // have been list1.out and list2.out. The reason is ENOENT because the folder does not
        // exist.
        EXPECT_EQ(surface.ExportFailure(),
                  u"Cannot write the file '%1': %2"_s.arg(target, QString::fromLocal8Bit(strerror(ENOENT))));
    }
    // The next document starts without the failure of the last.
    surface.StartDoc();
    EXPECT_EQ(surface.ExportFailure(), QString());
    surface.EndDoc();
}

TEST_F(ExportTest, PagesGoToATemporaryFileThatTheEndJoinsAndRemoves)
{
    const struct {
        int Format;
        QStringList Files;
    } cases[] = {
        {efHtml, {u"list.out"_s}},
        {efHtmlPaged, {u"list1.out"_s, u"list2.out"_s}},
        {efRtf, {u"list.out"_s}},
        {7, {u"list.out"_s}},
    };
    for (const auto& c : cases) {
        // A new folder for each format, so any file beyond the expected ones was left by this
        // export.
        QTemporaryDir folder;
        Export(c.Format, folder.filePath(u"list.out"_s));
        WriteTwoPages();   // ends the document
        EXPECT_TRUE(errors.isEmpty()) << c.Format;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), c.Files) << c.Format;
    }
}

TEST_F(ExportTest, AFileThatCannotBeWrittenAtTheEndLeavesNothingBehind)
{
    for (const int format : {int(efHtml), int(efRtf)}) {
        errors.clear();
        QTemporaryDir folder;
        // Pages can still be collected beside the target; the failure comes when the finished file
        // is to take its name. The paged format is not in the list because its files are called
        // list1.out and so on.
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"list.out"_s));   // the target is taken by a folder
        Export(format, folder.filePath(u"list.out"_s));
        WriteTwoPages();
        EXPECT_EQ(errors, QList<int>{errCannotOpenFile}) << format;
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << format;
    }
}

// A document of some thirty pages, enough to fill the spool's buffer more than once.
void WriteLongDocument(PrintSurface& surface)
{
    surface.StartDoc();
    for (int line = 1; line <= 1500; ++line) {
        Write(surface, u"line %1, with text enough to make the pages weigh something"_s.arg(line));
        surface.Paragraph(QString());
    }
    surface.EndDoc();
}

TEST_F(ExportTest, APagedExportOverAnOlderLongerSetLeavesExactlyTheNewSet)
{
    // Near misses that must survive: no number, a number with a leading zero, a letter in its
    // place, another extension, another base name.
    const QStringList others{u"list.html"_s, u"list01.html"_s, u"listA.html"_s, u"list.rtf"_s, u"other9.html"_s};
    for (const QString& name : others)
        ASSERT_TRUE(testing_support::WriteBytes(Target(name), "not a page"));
    // Nine old pages against two new ones: pages 1 and 2 are replaced, and 3 to 9 must go, or the
    // folder would mix two exports.
    for (int page = 1; page <= 9; ++page)
        ASSERT_TRUE(testing_support::WriteBytes(PageFileName(Target(u"list.html"_s), page), "old page"));

    Export(efHtmlPaged, Target(u"list.html"_s));
    WriteTwoPages();

    QStringList expected = others + QStringList{u"list1.html"_s, u"list2.html"_s};
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    for (const QString& name : others)
        EXPECT_EQ(ReadAll(Target(name)), "not a page") << name.toStdString();
    EXPECT_TRUE(ReadAll(Target(u"list2.html"_s)).contains("End Sub"));
}

TEST_F(ExportTest, AFailingPagedExportLeavesTheOldSetWhole)
{
    // More pages than the new document has, so the export must both replace old pages and remove
    // surplus ones, and a failure has to undo both.
    constexpr int kOldPages = 60;
    auto writeOldSet = [this] {
        for (int page = 1; page <= kOldPages; ++page)
            ASSERT_TRUE(testing_support::WriteBytes(PageFileName(Target(u"list.html"_s), page), "old " + QByteArray::number(page)));
    };
    testing_support::FaultyFiles files;
    for (const FileCall call : {FileCall::Write, FileCall::Rename}) {
        writeOldSet();
        // Each kind of call gets two runs. The first lets all calls succeed and counts them; the
        // second fails the last one counted, when as much as possible has already been done and
        // must be taken back.
        files.FailAt(call, 0);   // counting only
        Export(efHtmlPaged, Target(u"list.html"_s));
        WriteLongDocument(surface);
        ASSERT_EQ(surface.ExportFailure(), QString());
        ASSERT_LT(surface.PageCount(), kOldPages);
        ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), surface.PageCount());
        const int last = files.Count(call);
        // With a single call there would be nothing done before the failure, and the test would
        // not show that earlier steps are undone.
        ASSERT_GT(last, 1);

        // The successful run has just replaced the old pages, so they are written again before the
        // failing one.
        writeOldSet();
        files.FailAt(call, last);
        Export(efHtmlPaged, Target(u"list.html"_s));
        WriteLongDocument(surface);

        EXPECT_TRUE(surface.ExportFailure().endsWith(QString::fromLocal8Bit(strerror(ENOSPC))));
        // The count shows that no new page or side file stayed; the loop below shows that the old
        // pages have their old contents.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), kOldPages);
        for (int page = 1; page <= kOldPages; ++page)
            EXPECT_EQ(ReadAll(PageFileName(Target(u"list.html"_s), page)), "old " + QByteArray::number(page));
    }
}

TEST_F(ExportTest, AFullDiskWhileTheRtfPagesAreSpooledEndsTheExportNotTheProgram)
{
    ASSERT_TRUE(testing_support::WriteBytes(Target(u"list.rtf"_s), "old"));
    testing_support::FaultyFiles files;
    files.FailAt(FileCall::Write, 1);
    Export(efRtf, Target(u"list.rtf"_s));
    bool failedWhileBuilt = false;
    // Joins the fixture's own handler and notes whether the document was still open when the error
    // came. That tells a failure while pages are spooled from one at EndDoc.
    QObject::connect(&surface, &PrintSurface::Error, [&] { failedWhileBuilt = surface.DocumentState() == docOpen; });
    WriteLongDocument(surface);

    EXPECT_TRUE(failedWhileBuilt);
    // The rest of the 1500 lines is still written to the surface after the failure, yet no second
    // error may follow.
    EXPECT_EQ(errors, QList<int>{errCannotOpenFile});
    EXPECT_EQ(ReadAll(Target(u"list.rtf"_s)), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"list.rtf"_s});
}

TEST_F(ExportTest, AnExportWhoseDocumentNeverEndsLeavesTheOldFileAndNoOtherFile)
{
    for (const int format : {int(efHtml), int(efHtmlPaged), int(efRtf), 7}) {
        ASSERT_TRUE(testing_support::WriteBytes(Target(u"list.out"_s), "old"));
        {
            // Lives in a scope of its own and never gets an EndDoc, so its destructor has to
            // remove the spool. The old file is untouched because it would be replaced only at the
            // end.
            PrintSurface abandoned;
            exports_test::SetUpSurface(abandoned);
            abandoned.SetExportFormat(format);
            abandoned.SetExportFile(Target(u"list.out"_s));
            abandoned.StartDoc();
            Write(abandoned, u"never ended"_s);
            abandoned.NewPage();
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "the spool beside the target";
        }
        EXPECT_EQ(ReadAll(Target(u"list.out"_s)), "old") << format;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"list.out"_s}) << format;
    }
}

TEST_F(ExportTest, AnEmptyDocumentStillGivesAReadableFile)
{
    Export(efRtf, Target(u"empty.rtf"_s));
    surface.StartDoc();
    surface.EndDoc();
    const QString rtf = QString::fromLatin1(ReadAll(Target(u"empty.rtf"_s)));
    EXPECT_TRUE(rtf.startsWith(u"{\\rtf1"_s));
    // The reader must accept a file without any text, so an empty document still has to give
    // complete RTF.
    EXPECT_EQ(rtf::ReadRtf(rtf).PlainText(), QString());
}

TEST_F(ExportTest, EveryFormatRemovesWhatKilledExportsToItsTargetLeftOnceItIsAMinuteOld)
{
    const struct {
        int Format;
        QString Target;
        QStringList Written;   // by the export
        QStringList Stale;     // by killed exports of the same target
    } cases[] = {
        {efHtml, u"list.html"_s, {u"list.html"_s}, {u"list.html.AbC123"_s}},
        // The spool, a new page and a kept old page of a set interrupted while it was put in place.
        {efHtmlPaged, u"list.html"_s, {u"list1.html"_s}, {u"list.html.AbC123"_s, u"list2.html.x9Y8z7"_s, u"list1.html.Kept01"_s}},
        {efRtf, u"list.rtf"_s, {u"list.rtf"_s}, {u"list.rtf.AbC123"_s}},
        {7, u"list.txt"_s, {u"list.txt"_s}, {u"list.txt.AbC123"_s}},
        {efPdf, u"list.pdf"_s, {u"list.pdf"_s}, {u"list.pdf.AbC123"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QFileInfo target(folder.filePath(c.Target));
        // A live export's side file, and an old one of another target.
        const QStringList others{c.Target + u".Fresh1"_s, u"other."_s + target.suffix() + u".AbC123"_s};
        for (const QString& name : c.Stale + others)
            ASSERT_TRUE(testing_support::WriteBytes(folder.filePath(name), "left behind"));
        // Skips the first of the others, so the ".Fresh1" file keeps its new time stamp. It has
        // the right name but is too young to remove; the other one is old enough but belongs to
        // another target.
        for (const QString& name : c.Stale + others.mid(1))
            ASSERT_TRUE(testing_support::MakeOld(folder.filePath(name)));

        const QString failure = testing_support::ExportDocument(surface, c.Format, target.filePath(), [this] {
            Write(surface, u"Sub Main()"_s);
            surface.Paragraph(QString());
        });

        EXPECT_EQ(failure, QString());
        QStringList expected = c.Written + others;
        expected.sort();
        // Hidden files are listed as well, so a side file with a leading dot would not go
        // unnoticed.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
}

} // namespace
