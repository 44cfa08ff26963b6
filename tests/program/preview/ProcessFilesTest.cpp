// Whole output runs on the real surface, read back from the document the preview window built.

#include "DocumentText.h"
#include "OutputRunFixture.h"
#include "tests/platform/shellexec/RecordingShell.h"
#include "RecordingUiServices.h"
#include "FileBytes.h"

#include "program/common/Globals.h"
#include "program/engine/OutputRequest.h"
#include "program/engine/RunReport.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/export/ExportFormats.h"
#include "platform/vb/VbError.h"

#include <QImage>
#include <QRegularExpression>
#include <sys/stat.h>
#include <QPushButton>
#include <QStringEncoder>

using testing_support::FakeUi;
using testing_support::ReadBytes;

namespace {

// The shared fixture under a suite name of its own, with nothing added.
class ProcessFilesTest : public testing_support::OutputRunTest {};

} // namespace

TEST_F(ProcessFilesTest, EachFileStartsOnANewPageNumberedFromOneWithItsOwnHeader)
{
    const QString first = WriteSource(QStringLiteral("first.vbs"), 3);
    const QString second = WriteSource(QStringLiteral("second.vbs"), 2);
    Run({first, second});

    ASSERT_EQ(Surface().PageCount(), 2);
    // Line numbers are printed with five digits, so 00003 is the last line of the first file.
    EXPECT_TRUE(PageText(1).contains(QStringLiteral("00003")));
    EXPECT_TRUE(PageText(2).contains(QStringLiteral("00001")));
    // The second file has two lines. A 00003 here would mean that numbering went on from the first
    // file or that its text ran over.
    EXPECT_FALSE(PageText(2).contains(QStringLiteral("00003")));
    EXPECT_TRUE(PageAt(1).Header.startsWith(first + QLatin1Char('|')));
    EXPECT_TRUE(PageAt(2).Header.startsWith(second + QLatin1Char('|')));
    // Pages are counted through the whole run, while line numbers start again with each file.
    EXPECT_TRUE(PageAt(2).Footer.contains(QStringLiteral("|Page 2|")));
    // The run is over: flags, windows and the Close button are back at rest.
    EXPECT_FALSE(g_bOutputInProgress);
    EXPECT_EQ(frmPreview::Instance().cmdClose->text(), QStringLiteral("Close"));
    EXPECT_FALSE(frmProgress::Instance().isVisible());
    EXPECT_TRUE(frmPreview::Instance().isVisible());
}

// New pages come far faster than the window shows their count; the count it ends with is the run's.
TEST_F(ProcessFilesTest, ThePageCountShownWhenTheRunEndsIsAllItsPages)
{
    QStringList files;
    for (int file = 1; file <= 30; ++file)
        files << WriteSource(QStringLiteral("file%1.vbs").arg(file), 1);
    Run(files);

    ASSERT_EQ(Surface().PageCount(), 30);
    // The preview stays on page 1 after the run, and only the total has moved.
    EXPECT_EQ(frmPreview::Instance().lblPage->text(), QStringLiteral("1 of 30"));
}

TEST_F(ProcessFilesTest, AFileThatCannotBeReadGetsAPageSayingWhyAndTheRunNamesItAtTheEnd)
{
    const QString missing = m_folder.filePath(QStringLiteral("missing.vbs"));
    const QString folder = m_folder.filePath(QStringLiteral("folder.vbs"));
    // A folder named like a script: it exists, so it must be told apart from a missing file by its
    // own reason.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = m_folder.filePath(QStringLiteral("pipe.vbs"));
    // Opening a pipe for reading waits until someone writes to it, and nobody does here. A run
    // that opened it in the plain way would hang instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString after = WriteSource(QStringLiteral("after.vbs"), 2);
    Run({missing, folder, pipe, after});

    // In the order of the files, so that entry page - 1 is the text of that page, and joined by
    // line feeds they form the list in the closing message.
    const QStringList failures = {
        QStringLiteral("Cannot read ") + missing + QStringLiteral(": No such file or directory"),
        QStringLiteral("Cannot read ") + folder + QStringLiteral(": Is a directory"),
        QStringLiteral("Cannot read ") + pipe + QStringLiteral(": Not a regular file"),
    };
    ASSERT_EQ(Surface().PageCount(), 4);
    const auto text = g_Options.Fonts.Item(QStringLiteral("Text"));
    for (int page = 1; page <= 3; ++page) {
        // The whole page text is compared, so the reason stands there without a line number.
        EXPECT_EQ(PageText(page), failures[page - 1]) << page;
        const auto runs = testing_support::RunsOf(PageAt(page));
        ASSERT_FALSE(runs.empty());
        // A text run holds an index into the document's styles, so the font and colour are looked
        // up there. The reason is set in the same Text font as a listing.
        const platform::RunStyle& style = Surface().GetDocument().Styles.at(size_t(runs.front().Style));
        EXPECT_EQ(style.FontName, text->Name);
        EXPECT_EQ(style.Color, platform::OleColor(text->Color));
    }
    EXPECT_TRUE(PageText(4).contains(QStringLiteral("x2")));
    // One message for the run lists all three files. The readable file after them is printed as
    // usual.
    EXPECT_EQ(FakeUi().MessagesShown(),
              QStringList{QStringLiteral("These files could not be read; their pages say why:\n\n") + failures.join(QLatin1Char('\n'))});
}

// A writer changes sources while the run reads them: the pages read stay, and at the end one message names
// each file that changed, once, whatever the run makes of its pages.
TEST_F(ProcessFilesTest, ASourceThatChangesWhileItIsReadKeepsThePagesReadAndIsNamedOnce)
{
    // More than the first read takes, so that the change comes between reads.
    constexpr int kLines = 10000;
    constexpr int kLinesLeft = 7000;   // of the shortened file
    // Changes a source in the middle of the run: it remembers the file just started and runs the
    // change registered for it when the progress is still 0. The other calls do nothing.
    struct ChangingReport : RunReport {
        void RunStarted(const OutputRequest&, int) override {}
        void FileStarted(const QString& name) override { File = name; }
        // Told as the file has been opened and its first part read.
        void FileProgress(qint64 done, qint64) override
        {
            // The entry is looked for first, because value() would return an empty function for
            // kept.vbs, and calling that throws.
            if (done == 0 && Changes.contains(File))
                Changes.value(File)();
        }
        void FilesDone(int) override {}
        void Status(const QString&) override {}
        void RunEnded() override {}
        bool SendingPage(int, int, int) override { return true; }
        QString File;
        // Keyed by the bare file name, which is how FileStarted names a file.
        QMap<QString, std::function<void()>> Changes;
    };
    // The text of every page of a file.
    const auto textOf = [](const QString& path) {
        QString text;
        for (int page = 1; page <= Surface().PageCount(); ++page) {
            // A page belongs to the file its header begins with. The bar after the path keeps a
            // path from matching a longer one that starts the same way.
            if (PageAt(page).Header.startsWith(path + QLatin1Char('|')))
                text += PageText(page) + QLatin1Char(' ');
        }
        return text;
    };
    const auto lastLineNumber = [&](const QString& path) {
        // In a line such as "x7000 = 7000" only the name carries the x, so the values and the
        // printed line numbers are not picked up. The word boundaries keep the match to whole
        // names.
        const QRegularExpression line(QStringLiteral("\\bx(\\d+)\\b"));
        int last = 0;
        for (auto found = line.globalMatch(textOf(path)); found.hasNext();)
            last = std::max(last, found.next().captured(1).toInt());
        return last;
    };

    for (const OutputMode mode : {OutputMode::Preview, OutputMode::Export}) {
        SCOPED_TRACE(int(mode));
        // Clears the messages of the round before, since the list at the end is compared as a
        // whole.
        FakeUi().Calls.clear();
        // The files are written anew in each round, because the round before has cut one and
        // lengthened another.
        const QString shortened = WriteSource(QStringLiteral("shortened.vbs"), kLines);
        const QString grown = WriteSource(QStringLiteral("grown.vbs"), kLines);
        const QString kept = WriteSource(QStringLiteral("kept.vbs"), kLines);
        // Gives the exact size of the first 7000 lines. Cutting the other file to that size ends
        // it right after a line end, so x7000 is the last line left and no half line follows.
        const QByteArray firstLines = ReadBytes(WriteSource(QStringLiteral("first.vbs"), kLinesLeft));
        ChangingReport report;
        // A failed ASSERT leaves only the lambda, so the run itself would go on and the later
        // checks would report as well.
        report.Changes[QStringLiteral("shortened.vbs")] = [&] { ASSERT_TRUE(QFile::resize(shortened, firstLines.size())); };
        report.Changes[QStringLiteral("grown.vbs")] = [&] {
            QFile file(grown);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("x10001 = 10001\r\n");
        };
        const OutputRequest request = mode == OutputMode::Export
            ? OutputRequest::MakeExport(Items({shortened, grown, kept}), m_folder.filePath(QStringLiteral("out.html")), platform::exports::efHtml)
            : OutputRequest::Make(mode, Items({shortened, grown, kept}));

        // Called directly rather than through Run, so that the test's own report can be handed in.
        clsCodeProcessor::Instance().ProcessFiles(request, Surface(), report);

        EXPECT_EQ(lastLineNumber(shortened), kLinesLeft);
        // The appended line x10001 is not printed: the listing ends where the file ended when the
        // run opened it. The change is still told.
        EXPECT_EQ(lastLineNumber(grown), kLines);
        EXPECT_EQ(lastLineNumber(kept), kLines);
        // Both changed files share one message, in the order of the run, and kept.vbs is not
        // named. A second message for either file would make the list longer and fail the
        // comparison.
        EXPECT_EQ(FakeUi().MessagesShown(),
                  QStringList{QStringLiteral("The file '") + shortened
                              + QStringLiteral("' changed while it was printed; its pages may be incomplete.\nThe file '") + grown
                              + QStringLiteral("' changed while it was printed; its pages may be incomplete.")});
    }
}

TEST_F(ProcessFilesTest, MixedLineEndsGiveOneLinePerLineEnd)
{
    // Three line ends of three kinds, and a last line without one, make four lines. Taking \r\n
    // for two ends would give a fifth.
    const QString mixed = WriteFile(QStringLiteral("mixed.vbs"), "a = 1\r\nb = 2\nc = 3\rd = 4");
    Run({mixed});
    EXPECT_TRUE(PageText(1).contains(QStringLiteral("00004")));
    EXPECT_FALSE(PageText(1).contains(QStringLiteral("00005")));
}

// Strings left open end at their line end: the listing's numbers are the editor's, every quote printed.
TEST_F(ProcessFilesTest, EverySourceLineOfAFileWithOpenStringsKeepsItsNumber)
{
    // The folder comes from the environment. Without the variable the path would begin at /tests,
    // and the assertion on opening the file stops the test.
    const QString fixture = qEnvironmentVariable("QUILLERY_SOURCE_DIR") + QStringLiteral("/tests/fixtures/golden/strings.vbs");
    QFile file(fixture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray source = file.readAll();
    // Counts line feeds and adds one for a last line that has none: "a\nb" gives 1 + 1 = 2, and
    // "a\nb\n" gives 2 + 0 = 2.
    const qsizetype lines = source.count('\n') + (source.endsWith('\n') ? 0 : 1);
    Run({fixture});
    const QString text = PageText(1);
    EXPECT_TRUE(text.contains(QStringLiteral("%1").arg(lines, 5, 10, QLatin1Char('0')))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("%1").arg(lines + 1, 5, 10, QLatin1Char('0')))) << text.toStdString();
    // Equal counts show that no quote was lost or added where a string was left open. The source
    // is expected to fit on page 1, the one page read here.
    EXPECT_EQ(text.count(QLatin1Char('"')), source.count('"'));
}

// Memory that runs out while a file prints ends the run with one message naming the file, and nothing aborts.
TEST_F(ProcessFilesTest, RunningOutOfMemoryEndsTheRunWithAMessageNamingTheFile)
{
    const QString first = WriteSource(QStringLiteral("first.vbs"), 300);
    const QString second = WriteSource(QStringLiteral("second.vbs"), 3);
    platform::PrintSurface& surface = Surface();
    // Memory runs out as the first file's second page begins.
    const QMetaObject::Connection failing = QObject::connect(&surface, &platform::PrintSurface::NewPageEvent, &surface, [&] {
        // The event arrives when the new page is already counted, so 2 means that the second page
        // has just begun. The 300 lines are more than one page holds.
        if (g_sCurrentSourceFile == first && surface.PageCount() == 2)
            throw std::bad_alloc();
    });
    Run({first, second});
    // The handler refers to locals of this test, so it must not stay connected to the surface.
    QObject::disconnect(failing);

    EXPECT_EQ(FakeUi().MessagesShown(),
              QStringList{QStringLiteral("There was not enough memory to print ") + first + QStringLiteral(".\n\nThe output stops there.")});
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("ShowModal")).isEmpty()) << "no error report besides";
    // The run ends with the first file and does not go on to the next, so no page carries the
    // second file's header.
    for (const platform::Page& page : surface.GetDocument().Pages)
        EXPECT_FALSE(page.Header.contains(second));
    // The document is closed in spite of the failure, so the pages made so far can still be shown.
    EXPECT_EQ(surface.DocumentState(), platform::docEnded);
    EXPECT_FALSE(g_bOutputInProgress);
    EXPECT_FALSE(g_bAbortRequested);
    EXPECT_EQ(frmPreview::Instance().cmdClose->text(), QStringLiteral("Close"));
}

TEST_F(ProcessFilesTest, CancelDuringTheThirdOfFiveStopsThatFileAndSkipsTheRest)
{
    QStringList paths;
    // 200 lines take several pages each, so the third file would have more to print after its
    // first page.
    for (int file = 1; file <= 5; ++file)
        paths << WriteSource(QStringLiteral("file%1.vbs").arg(file), 200);
    frmPreview& preview = frmPreview::Instance();
    // The user presses Cancel as the third file begins.
    QObject::connect(preview.vsPrinter, &platform::PrintSurface::NewPageEvent, preview.vsPrinter, [&] {
        // The global already names the third file when its first page begins. During the run the
        // button acts as Cancel, so the click requests a stop instead of closing the window.
        if (g_sCurrentSourceFile == paths[2])
            preview.cmdClose->click();
    });
    Export(paths, m_folder.filePath(QStringLiteral("out.rtf")), 4);

    QStringList headers;
    for (const platform::Page& page : Surface().GetDocument().Pages)
        headers << page.Header;
    const QString all = headers.join(QLatin1Char('\n'));
    // The page that was being started is kept with its header, and files four and five never get
    // one.
    EXPECT_TRUE(all.contains(paths[2]));
    EXPECT_FALSE(all.contains(paths[3]));
    EXPECT_FALSE(all.contains(paths[4]));
    const int last = Surface().PageCount();
    // The third file stops before its second line. The blank after x2 keeps x20 and its like from
    // matching.
    EXPECT_FALSE(PageText(last).contains(QStringLiteral("x2 ")));
    EXPECT_EQ(Surface().DocumentState(), platform::docEnded);
    // Cancelling ends the document in the usual way, so the export is still there. The stop
    // request is then taken back, or the next run would stop at once.
    EXPECT_TRUE(QFileInfo::exists(m_folder.filePath(QStringLiteral("out.rtf"))));
    EXPECT_FALSE(g_bAbortRequested);
}

TEST_F(ProcessFilesTest, RtfExportCarriesEachFilesEscapedHeaderLine)
{
    const QString braces = WriteSource(QStringLiteral("a{b}.vbs"), 1);
    Export({braces}, m_folder.filePath(QStringLiteral("out.rtf")), 4);
    // The braces in the file name would open and close groups in RTF, so they reach the header
    // line with a backslash each.
    EXPECT_TRUE(Surface().ExportRtfHeader().contains(QStringLiteral("a\\{b\\}.vbs")));
}

TEST_F(ProcessFilesTest, PreviewAfterAnExportWritesNothing)
{
    const QString source = WriteSource(QStringLiteral("s.vbs"), 1);
    Export({source}, m_folder.filePath(QStringLiteral("first.html")), 0);
    ASSERT_TRUE(QFileInfo::exists(m_folder.filePath(QStringLiteral("first.html"))));
    // Removed, so that the file can exist afterwards only if the preview wrote it again. The
    // surface outlives the export and must have forgotten its target.
    QFile::remove(m_folder.filePath(QStringLiteral("first.html")));
    Run({source});
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath(QStringLiteral("first.html"))));
    EXPECT_TRUE(Surface().ExportFile().isEmpty());
}

TEST_F(ProcessFilesTest, PagedHtmlExportGetsTheNavigationBars)
{
    const QString source = WriteSource(QStringLiteral("s.vbs"), 1);
    Export({source}, m_folder.filePath(QStringLiteral("paged.html")), 2);
    // The bar at index 1 is the bar at index 0 with two line breaks in front, so the checks below
    // look at the first alone.
    const QString bar = Surface().ExportNavigation(0);
    // The %d marks are still in the stored text, as are the %s marks in the links that the pattern
    // below looks for. They are not yet filled in here.
    EXPECT_TRUE(bar.contains(QStringLiteral("Page %d of %d")));
    EXPECT_EQ(Surface().ExportNavigation(1), QStringLiteral("<br><br>") + bar);
    // First, previous, next and last: four links with arrows of a face every browser has, in that order.
    const QRegularExpression links(QStringLiteral("<a%s[^>]*>([^<]*)</a>"));
    QStringList arrows;
    for (auto match = links.globalMatch(bar); match.hasNext();)
        arrows << match.next().captured(1);
    EXPECT_EQ(arrows, (QStringList{QStringLiteral("\u2190\u2190"), QStringLiteral("\u2190"), QStringLiteral("\u2192"),
                                   QStringLiteral("\u2192\u2192")}));
    EXPECT_LT(bar.indexOf(arrows[1]), bar.indexOf(QStringLiteral("Page %d")));
    EXPECT_FALSE(bar.contains(QStringLiteral("Wingdings")));
    EXPECT_TRUE(bar.contains(QStringLiteral("sans-serif")));
}

TEST_F(ProcessFilesTest, PdfThatCannotBeWrittenIsReportedAndNothingIsOpened)
{
    const QString source = WriteSource(QStringLiteral("s.vbs"), 1);
    g_Options.ExportFormat = 99;
    // Viewing is switched on, so a successful export would be opened. The recording shell then
    // shows that a failed one is not.
    g_Options.ViewExportedFile = true;
    testing_support::RecordingShell shell;
    Export({source}, m_folder.path(), 99);   // a folder: the converter cannot write it
    const QStringList messages = FakeUi().MessagesShown();
    ASSERT_EQ(messages.size(), 1);
    // Only the beginning and the end are compared, because the words between the quotes are the
    // converter's own.
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Failure to convert output to PDF. \nError = '")));
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("'\n\nPlease make sure that the file is not currently open.")));
    EXPECT_TRUE(shell.Opened.isEmpty());
}

TEST_F(ProcessFilesTest, PrintingNamesTheJobAndShowsOnlyTheProgressWindow)
{
    const QString source = WriteSource(QStringLiteral("s.vbs"), 1);
    // With preview off the run prints, so the job name and the progress text are those of
    // printing, and the preview window stays hidden.
    Run({source}, false);
    EXPECT_EQ(Surface().DocumentName(), QStringLiteral("Quillery - Printing"));
    EXPECT_EQ(Surface().PageProgressText(), QStringLiteral("Now Printing Page %d"));
    EXPECT_FALSE(frmPreview::Instance().isVisible());
    EXPECT_FALSE(frmPreview::Instance().m_Preview);
}

TEST_F(ProcessFilesTest, EveryRunIsTitledByItsFirstTickedFileAndTheNumberOfTheOthers)
{
    // Ticked files alone count. In the third case a, b and d are ticked, so a.vbs gives the name
    // and 2 others remain. One other file takes the singular, and no ticked file gives an empty
    // title.
    const struct {
        QList<bool> Ticked;   // of a.vbs, b.vbs, c.vbs, d.vbs
        const char* Title;
    } cases[] = {
        {{true, false, false, false}, "a.vbs"},
        {{false, true, true, false}, "b.vbs and 1 more file"},
        {{true, true, false, true}, "a.vbs and 2 more files"},
        {{false, false, false, false}, ""},
    };
    for (const auto& c : cases) {
        OutputItemList items;
        // The letter is counted up from a, so item 0 is a.vbs and item 3 is d.vbs.
        for (int i = 0; i < c.Ticked.size(); ++i)
            items.append({QStringLiteral("%1.vbs").arg(QChar(u'a' + i)), m_folder.path(), c.Ticked[i]});
        EXPECT_EQ(OutputRequest::Make(OutputMode::Preview, items).Title(), QString::fromUtf8(c.Title));
    }

    // The same title has to reach the surface in a real run, not just come out of the request.
    Run({WriteSource(QStringLiteral("a.vbs"), 1), WriteSource(QStringLiteral("b.vbs"), 1)});
    EXPECT_EQ(Surface().DocumentTitle(), QStringLiteral("a.vbs and 1 more file"));
}

TEST_F(ProcessFilesTest, PlainTextCoverSheetFillsPageOneAndTheListingStartsOnPageTwo)
{
    // The value holds braces, which a plain text cover must print as they are.
    // %QUILLERY_COVER_AUTHOR% in the cover is replaced by it.
    qputenv("QUILLERY_COVER_AUTHOR", "Ann {Lee}");
    g_Options.CoverSheetFileName = WriteFile(QStringLiteral("cover.txt"), "Title line\nBy %QUILLERY_COVER_AUTHOR%\n");
    // Two columns and a border are set so that the cover page can be seen to go without the
    // border, and the listing to get both back.
    g_Options.Columns = 2;
    g_Options.PageBorder = 3;
    const QString source = WriteSource(QStringLiteral("s.vbs"), 2);
    Run({source});

    ASSERT_EQ(Surface().PageCount(), 2);
    EXPECT_TRUE(PageText(1).contains(QStringLiteral("Title line")));
    EXPECT_TRUE(PageText(1).contains(QStringLiteral("By Ann {Lee}")));
    EXPECT_FALSE(PageText(1).contains(QStringLiteral("00001")));
    // The cover has no header or footer, yet it counts as a page, so the listing begins on page 2
    // while its lines still start at 00001.
    EXPECT_TRUE(PageAt(1).Header.isEmpty());
    EXPECT_TRUE(PageAt(1).Footer.isEmpty());
    EXPECT_EQ(PageAt(1).Border, 0);
    EXPECT_TRUE(PageText(2).contains(QStringLiteral("00001")));
    EXPECT_EQ(PageAt(2).Columns, 2);
    EXPECT_EQ(PageAt(2).Border, 3);
    EXPECT_TRUE(PageAt(2).Header.startsWith(source));
}

TEST_F(ProcessFilesTest, CoverSheetOfBlanksOnlyIsNoCoverSheet)
{
    // A name of blanks is treated as none: there is neither a cover page nor a message about a
    // missing file.
    g_Options.CoverSheetFileName = QStringLiteral("   ");
    Run({WriteSource(QStringLiteral("s.vbs"), 1)});
    EXPECT_EQ(Surface().PageCount(), 1);
    EXPECT_TRUE(PageText(1).contains(QStringLiteral("00001")));
}

TEST_F(ProcessFilesTest, MissingCoverSheetGivesOneMessageAndAnEmptyCoverPage)
{
    g_Options.CoverSheetFileName = m_folder.filePath(QStringLiteral("none.txt"));
    Run({WriteSource(QStringLiteral("s.vbs"), 1)});
    // Named as a missing watermark is.
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{QStringLiteral("Failure to render the Coversheet file '")
                                                    + g_Options.CoverSheetFileName
                                                    + QStringLiteral("'. Error = 53 - File not found")});
    // The cover page is made although its file is missing, so the listing still starts on page 2.
    EXPECT_EQ(Surface().PageCount(), 2);
    EXPECT_TRUE(PageText(1).trimmed().isEmpty());
}

// A cover sheet the run cannot print by its name is said once for the run, which goes on behind an empty
// cover page; a web address is never read.
TEST_F(ProcessFilesTest, ACoverSheetOfAKindThatCannotPrintIsSaidOnceAndTheRunGoesOn)
{
    // The file exists and can be read, so it is turned down for its kind alone. Its text would
    // show on page 1 if it were printed after all.
    const QString script = WriteFile(QStringLiteral("cover.vbs"), "MsgBox \"a script, not a cover\"\r\n");
    const struct {
        QString name;
        QString told;
    } cases[] = {
        {QStringLiteral("HTTP://example.invalid/cover.txt"), QStringLiteral("' is a web address: only a file on this computer is printed")},
        {script, QStringLiteral("' is neither an RTF file (.rtf) nor a text file (.txt): its page would stay empty")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        FakeUi().Reset();
        g_Options.CoverSheetFileName = c.name;
        // Two sources, so that a message given per file instead of per run would appear twice. The
        // cover and one page for each source make the three pages.
        Run({WriteSource(QStringLiteral("s1.vbs"), 1), WriteSource(QStringLiteral("s2.vbs"), 1)});
        EXPECT_EQ(FakeUi().MessagesShown(), QStringList{QStringLiteral("Coversheet file '") + c.name + c.told});
        ASSERT_EQ(Surface().PageCount(), 3);
        EXPECT_TRUE(PageText(1).trimmed().isEmpty());
        EXPECT_TRUE(PageText(2).contains(QStringLiteral("00001")));
    }
}

TEST_F(ProcessFilesTest, WatermarkIsDrawnFirstCentredAndDecodedOncePerRun)
{
    const QString picture = m_folder.filePath(QStringLiteral("mark.png"));
    // 200 by 100 pixels are drawn at 15 twips a pixel, so the mark is 3000 twips wide and 1500
    // high.
    QImage(200, 100, QImage::Format_RGB32).save(picture);
    g_Options.WatermarkBitmapFile = picture;
    QStringList paths;
    for (int file = 1; file <= 3; ++file)
        paths << WriteSource(QStringLiteral("f%1.vbs").arg(file), 1);
    frmPreview& preview = frmPreview::Instance();
    // A changed file in the middle of a run does not reach the run's later pages.
    QObject::connect(preview.vsPrinter, &platform::PrintSurface::NewPageEvent, preview.vsPrinter, [&] {
        // As the first page begins, the file is replaced by a smaller picture, which would be 40 *
        // 15 = 600 twips wide. The later pages must still show the first one.
        if (preview.vsPrinter->PageCount() == 1)
            QImage(40, 40, QImage::Format_RGB32).save(picture);
    });
    Run(paths);

    ASSERT_EQ(Surface().PageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        const auto items = PageAt(page).Items();
        ASSERT_FALSE(items.empty());
        // The front item is the first one drawn, so the text lies over the mark. get_if gives null
        // if the page begins with anything but a picture.
        const auto* mark = std::get_if<platform::PictureItem>(&items.front());
        ASSERT_NE(mark, nullptr) << page;
        // Letter paper is 12240 by 15840 twips, so the centred mark lies at (12240 - 3000) / 2 =
        // 4620 across and (15840 - 1500) / 2 = 7170 down.
        EXPECT_DOUBLE_EQ(mark->X, 4620) << page;
        EXPECT_DOUBLE_EQ(mark->Y, 7170) << page;
        EXPECT_DOUBLE_EQ(mark->Width, 3000) << page;
    }
}

TEST_F(ProcessFilesTest, MissingWatermarkIsToldOncePerRunAndTheRunCompletes)
{
    g_Options.WatermarkBitmapFile = m_folder.filePath(QStringLiteral("gone.png"));
    QStringList paths;
    for (int file = 1; file <= 5; ++file)
        paths << WriteSource(QStringLiteral("s%1.vbs").arg(file), 1);
    const QString expected = QStringLiteral("Watermark file '") + g_Options.WatermarkBitmapFile + QStringLiteral("' does not exist");
    for (int run = 1; run <= 2; ++run) {
        Run(paths);
        EXPECT_EQ(Surface().PageCount(), 5);
        // Messages are not cleared between the runs, so the count equals the number of the run:
        // five files give one message, and the second run adds one more.
        EXPECT_EQ(FakeUi().MessagesShown().count(expected), run);
    }
}

// A file's header and footer are made once for the file, yet every page keeps its own number and a later
// run of the same file shows codes changed since.
TEST_F(ProcessFilesTest, HeadersMadeOncePerFileKeepPageNumbersAndFollowChangedCodes)
{
    const QString file = WriteSource(QStringLiteral("long.vbs"), 200);
    const auto header = g_Options.HeaderCodes.Item(QStringLiteral("Header Codes"));
    for (const QString& centre : {QStringLiteral("first words"), QStringLiteral("second words")}) {
        SCOPED_TRACE(centre.toStdString());
        // Changed between two runs of the same file, so a header kept from the first run would
        // still show the old words in the second.
        header->Centre = centre;
        Run({file});
        ASSERT_GE(Surface().PageCount(), 3);
        for (int page = 1; page <= Surface().PageCount(); ++page) {
            // The bars on both sides show that the words fill the centre part exactly. The footer
            // is checked with the page's own number, which a text made once for the file must
            // still allow for.
            EXPECT_TRUE(PageAt(page).Header.contains(QLatin1Char('|') + centre + QLatin1Char('|'))) << page;
            EXPECT_TRUE(PageAt(page).Footer.contains(QStringLiteral("|Page %1|").arg(page))) << page;
        }
    }
}

// A file's progress is told as its statements are printed, not only at its start and end: one long file
// moves the file bar.
TEST_F(ProcessFilesTest, ALongFilesProgressIsToldAsItsStatementsPrint)
{
    // Keeps each progress call as a pair of done and total, and does nothing on the other events.
    struct ProgressReport : RunReport {
        void RunStarted(const OutputRequest&, int) override {}
        void FileStarted(const QString&) override {}
        void FileProgress(qint64 done, qint64 total) override { Told.append({done, total}); }
        void FilesDone(int) override {}
        void Status(const QString&) override {}
        void RunEnded() override {}
        bool SendingPage(int, int, int) override { return true; }
        QList<std::pair<qint64, qint64>> Told;
    } report;
    const QString file = WriteSource(QStringLiteral("long.vbs"), 400);
    clsCodeProcessor::Instance().ProcessFiles(OutputRequest::Make(OutputMode::Preview, Items({file})), Surface(), report);

    // Progress is measured in bytes of the file, so the size on disk is the total expected in each
    // call.
    const qint64 size = QFileInfo(file).size();
    QList<qint64> between;
    for (const auto& [done, total] : report.Told) {
        EXPECT_EQ(total, size);
        // The calls at the start and at the end are left out, since they would come even if
        // nothing were told in between.
        if (done > 0 && done < total)
            between << done;
    }
    // The file has 400 statements, so 100 calls mean at least one for every four on average. Equal
    // neighbours are allowed below, but no step back.
    EXPECT_GE(between.size(), 100);
    EXPECT_TRUE(std::is_sorted(between.cbegin(), between.cend()));
    ASSERT_FALSE(report.Told.isEmpty());
    // The last call reports the whole file as done, so a bar driven by it ends full.
    EXPECT_EQ(report.Told.last(), std::make_pair(size, size));
}

TEST_F(ProcessFilesTest, WithTwoColumnsTheNextFileStillStartsOnANewPage)
{
    // Two lines leave the second column of page 1 free. The next file must not begin there, or it
    // would share a page that carries the first file's header.
    g_Options.Columns = 2;
    Run({WriteSource(QStringLiteral("a.vbs"), 2), WriteSource(QStringLiteral("b.vbs"), 2)});
    ASSERT_EQ(Surface().PageCount(), 2);
    EXPECT_TRUE(PageAt(2).Header.startsWith(m_folder.filePath(QStringLiteral("b.vbs"))));
}

TEST_F(ProcessFilesTest, TheCoverPageHasNeitherWatermarkNorBorder)
{
    const QString picture = m_folder.filePath(QStringLiteral("mark.png"));
    QImage(20, 20, QImage::Format_RGB32).save(picture);
    g_Options.WatermarkBitmapFile = picture;
    // The name ends in neither .rtf nor .txt, so the text is not printed and the cover page stays
    // empty.
    g_Options.CoverSheetFileName = WriteFile(QStringLiteral("cover.doc"), "ignored");
    Run({WriteSource(QStringLiteral("s.vbs"), 1)});
    ASSERT_EQ(Surface().PageCount(), 2);
    // None of the items on the cover may be a picture, wherever it stands in the drawing order. On
    // the listing page the mark is again the first item.
    for (const platform::DisplayItem& item : PageAt(1).Items())
        EXPECT_FALSE(std::holds_alternative<platform::PictureItem>(item));
    EXPECT_TRUE(PageText(1).trimmed().isEmpty());
    EXPECT_EQ(PageAt(1).Border, 0);
    ASSERT_FALSE(PageAt(2).Items().empty());
    EXPECT_TRUE(std::holds_alternative<platform::PictureItem>(PageAt(2).Items().front()));
}

TEST_F(ProcessFilesTest, RichTextCoverSheetTakesEnvironmentValuesAsPlainText)
{
    // The value looks like RTF markup. Put into the cover unescaped, it would open a group and
    // switch to bold instead of showing its braces and \b.
    qputenv("QUILLERY_COVER_OWNER", "Ann {\\b Lee}");
    // The extension is in capitals, and the file must still be taken as rich text.
    g_Options.CoverSheetFileName = WriteFile(QStringLiteral("cover.RTF"), "{\\rtf1\\ansi Owner: %QUILLERY_COVER_OWNER%\\par}");
    Run({WriteSource(QStringLiteral("s.vbs"), 1)});
    ASSERT_EQ(Surface().PageCount(), 2);
    EXPECT_TRUE(PageText(1).contains(QStringLiteral("Ann {\\b Lee}"))) << PageText(1).toStdString();
}

TEST_F(ProcessFilesTest, AFailingCoverSheetLeavesTheListingItsColumns)
{
    // 300 lines are more than a page holds, so the cover runs on to a second page.
    QByteArray cover;
    for (int line = 0; line < 300; ++line)
        cover += "cover line\n";
    g_Options.CoverSheetFileName = WriteFile(QStringLiteral("long.txt"), cover);
    g_Options.Columns = 2;
    g_Options.PageBorder = 3;
    frmPreview& preview = frmPreview::Instance();
    // The cover overflows its page, and the page it runs onto fails.
    QObject::connect(preview.vsPrinter, &platform::PrintSurface::NewPageEvent, preview.vsPrinter, [] {
        // Section 3 is in force while the cover prints, so the error strikes the cover's second
        // page and leaves later pages of the listing alone.
        if (g_lPrintSection == 3 && g_vsPrinter->PageCount() == 2)
            throw platform::VbError(platform::vbErrInvalidProcedureCall);
    });
    const QString source = WriteSource(QStringLiteral("s.vbs"), 1);
    Run({source});

    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("ShowModal")).size(), 1);
    FakeUi().Calls.clear();
    // The last page is taken, because the failing cover leaves it open on which page the listing
    // begins. The columns set aside for the cover must be back by then.
    const platform::Page& listing = PageAt(Surface().PageCount());
    EXPECT_TRUE(listing.Header.startsWith(source));
    EXPECT_EQ(listing.Columns, 2);
}

TEST_F(ProcessFilesTest, Utf16WithoutAByteOrderMarkPrintsItsLinesAsWritten)
{
    const QString source = QStringLiteral("Dim total\r\ntotal = \"\u00e9t\u00e9\"\r\n");
    // The encoder writes no byte order mark unless told to, so the reader has to find both the
    // encoding and the byte order from the bytes themselves.
    for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(order);
        QStringEncoder encoder(order);
        const QString path = WriteFile(QStringLiteral("wide.vbs"), encoder.encode(source));
        Run({path});
        const QString text = PageText(1);
        EXPECT_TRUE(text.contains(QStringLiteral("00002"))) << text.toStdString();
        // Two lines, each with its line end, must not give a third. Misread bytes would also spoil
        // the words and the accented string checked next.
        EXPECT_FALSE(text.contains(QStringLiteral("00003"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("total"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"\u00e9t\u00e9\""))) << text.toStdString();
    }
}

TEST_F(ProcessFilesTest, EachPageHeaderNamesTheFileItsFirstLineComesFrom)
{
    // One layout to try: the number of columns, and whether a cover page comes before the listing.
    struct Case {
        int columns;
        bool coverSheet;
    };
    for (const Case& c : {Case{2, false}, Case{3, false}, Case{2, true}}) {
        g_Options.Columns = c.columns;
        // Without a cover the name is set to empty again, so that no case inherits one from the
        // case before.
        g_Options.CoverSheetFileName = c.coverSheet ? WriteFile(QStringLiteral("cover.txt"), "Cover\r\n") : QString();
        // Files of a few lines, of more than a column, of more than a page, and of a few lines again;
        // every line names its file by its first letter.
        QStringList paths;
        // Each pair is the letter that names the file and the number of its lines. For b the
        // source reads "b1 = 1" to "b90 = 90".
        const QList<QPair<char, int>> files = {{'a', 3}, {'b', 90}, {'c', 260}, {'d', 2}};
        for (const auto& [letter, lines] : files) {
            QByteArray source;
            for (int line = 1; line <= lines; ++line)
                source += letter + QByteArray::number(line) + " = " + QByteArray::number(line) + "\r\n";
            paths << WriteFile(QString(QLatin1Char(letter)) + QStringLiteral(".vbs"), source);
        }
        Run(paths);

        // Tied to the start of a text run, so page furniture and line numbers do not match. The
        // captured letter leads back to the file.
        const QRegularExpression listed(QStringLiteral("^([a-d])\\d+ ="));
        for (int page = 1; page <= Surface().PageCount(); ++page) {
            QString firstFile;
            // Takes the first run that looks like a source line and stops there, since later lines
            // on the page do not decide the header.
            for (const platform::TextRun& run : testing_support::RunsOf(PageAt(page))) {
                const auto match = listed.match(run.Text);
                if (match.hasMatch()) {
                    firstFile = m_folder.filePath(match.captured(1) + QStringLiteral(".vbs"));
                    break;
                }
            }
            const QString header = PageAt(page).Header.section(QLatin1Char('|'), 0, 0);
            // On the cover page no run matches, so firstFile stays empty and the header must be
            // empty too. A null and an empty QString compare equal.
            EXPECT_EQ(header, firstFile) << c.columns << " columns, cover " << c.coverSheet << ", page " << page;
        }
    }
}

// Margins that leave no room for a line would give every line an empty page of its own: the run says so
// once, before it makes anything, and an earlier export at the target stays as it was.
TEST_F(ProcessFilesTest, MarginsWithoutRoomForALineMakeNoPagesAndLeaveTheTargetAlone)
{
    const QString sources[] = {WriteSource(QStringLiteral("s1.vbs"), 40), WriteSource(QStringLiteral("s2.vbs"), 40)};
    const QByteArray earlier = "an earlier export";
    // A top margin of 20 in is more than the 11 in of the page, and side margins of 5 + 4 = 9 in
    // are more than its 8.5 in. Preview and export must both refuse.
    const struct {
        const char* what;
        double top, left, right;
        int format;   // -1: a preview
        QString told;
    } cases[] = {
        {"a 20 in top margin, preview", 20, 0.5, 0.5, -1,
         QStringLiteral("The top and bottom margins (20 in and 0.5 in) leave no room for a line on a page 11 in high")},
        {"a 20 in top margin, PDF", 20, 0.5, 0.5, 99,
         QStringLiteral("The top and bottom margins (20 in and 0.5 in) leave no room for a line on a page 11 in high")},
        {"side margins wider than Letter, HTML", 0.5, 5, 4, 1,
         QStringLiteral("The left and right margins (5 in and 4 in) leave no room for a line on a page 8.5 in wide")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeUi().Reset();
        // All three margins are set in each case, so none carries over. The bottom margin keeps
        // its default of 0.5 in, which the message names.
        g_Options.MarginTop = c.top;
        g_Options.MarginLeft = c.left;
        g_Options.MarginRight = c.right;
        const QString target = m_folder.filePath(QStringLiteral("out%1.export").arg(c.format));
        if (c.format < 0) {
            Run({sources[0], sources[1]});
        } else {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Gives the target a content that an export would replace. It is read back after the
            // run and must be the same byte for byte, so the target may not even be opened for
            // writing and emptied.
            file.write(earlier);
            file.close();
            Export({sources[0], sources[1]}, target, c.format);
            QFile written(target);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_EQ(written.readAll(), earlier);
        }
        // The message stands alone although two files were to be printed: the margins are judged
        // once for the run, not for each file.
        EXPECT_EQ(FakeUi().MessagesShown(),
                  QStringList{c.told + QStringLiteral(", so no pages were made.\n\nPlease make them smaller in the Page Layout Preferences.")});
        // The surface holds no pages, the preview is not shown and the run counts as over, so the
        // next one can start.
        EXPECT_EQ(Surface().PageCount(), 0);
        EXPECT_FALSE(frmPreview::Instance().isVisible());
        EXPECT_FALSE(g_bOutputInProgress);
    }
}
