// What the user chose is what is printed: the print dialog's choices reach the job of the surface that
// prints, Cancel sends nothing, unconfirmed preferences stay out of runs, and a run asked for while a
// sample draws waits for the event loop with the main window disabled. Printing goes to a private CUPS
// queue that writes PDF.

#include "program/shell/frmMain.h"

#include "FileBytes.h"
#include "OutsideTools.h"
#include "PrivateCups.h"
#include "program/common/Globals.h"
#include "program/engine/OutputRequest.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/settings/clsOptions.h"
#include "program/shell/DirTree.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/widgets/NumericEdit.h"

#include "tests/program/common/ProgramWindows.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {

using testing_support::FakeUi;
using testing_support::PrivateCups;
using testing_support::RunTool;

const QString kQueue = QStringLiteral("Requests");

// A test ticks files with MainWithTickedFiles, prints through Print and counts the resulting pages
// with PrintedPages. The private server belongs to the whole suite, while the folder and the main
// window are new for each test. The queue's output file outlives a job, so a test that prints more
// than once must remove it between jobs.
class OutputRequestTest : public program_test::ProgramWindowsTest {
protected:
    static void SetUpTestSuite()
    {
        // With tools missing, cups stays null. SetUp therefore has its REQUIRE_PRIVATE_CUPS check
        // ahead of the first use of the pointer.
        if (PrivateCups::MissingTools().isEmpty())
            cups = std::make_unique<PrivateCups>(QList<PrivateCups::Queue>{{kQueue}});
    }
    static void TearDownTestSuite() { cups.reset(); }

    void SetUp() override
    {
        ProgramWindowsTest::SetUp();
        REQUIRE_PRIVATE_CUPS();
        // The macro is given the name of a local, so the path is copied to a member for
        // PrintedPages to use later.
        REQUIRE_TOOL(info, "pdfinfo");
        pdfinfo = info;
        ASSERT_TRUE(cups->IsRunning()) << cups->Error().toStdString();
        ASSERT_TRUE(m_folder.isValid());
        // This must come before a test builds its main window, which lists the folder set here.
        // The values are saved as well as set, so stored and live settings agree.
        g_Options.Device = kQueue;
        g_Options.CurrentHomeSite = m_folder.path();
        g_Options.SaveOptions();
        // PrintedPages takes an existing file as a printed job, so one left by an earlier test
        // would be counted here.
        QFile::remove(cups->Output(kQueue));
    }

    void TearDown() override
    {
        EXPECT_TRUE(Reports().isEmpty()) << Reports().join(QStringLiteral("\n")).toStdString();
        m_main.reset();
        ProgramWindowsTest::TearDown();
    }

    // The main window listing the test's folder with every file ticked.
    frmMain& MainWithTickedFiles(const QMap<QString, int>& sources)
    {
        // The value is the number of lines: {"one.vbs", 3} writes "x1 = 1" to "x3 = 3". It steers
        // the page count: the tests rely on 3 lines filling one page and 400 lines more than
        // three.
        for (auto source = sources.cbegin(); source != sources.cend(); ++source) {
            QFile file(m_folder.filePath(source.key()));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            for (int line = 1; line <= source.value(); ++line)
                file.write("x" + QByteArray::number(line) + " = " + QByteArray::number(line) + "\r\n");
        }
        // The files have to exist before the window lists them, and the folder has to be clicked
        // before SelectAll, which would otherwise have no files to tick.
        m_main = std::make_unique<frmMain>();
        m_main->DirTree_Click(m_main->dirTree->findChild<QTreeWidget*>(QStringLiteral("DirTree"))->topLevelItem(0));
        m_main->tbMiniToolbar_ButtonClick(QStringLiteral("SelectAll"));
        return *m_main;
    }

    // Prints from the main window, answering its print dialog with choose.
    void Print(const std::function<bool(QPrinter&)>& choose)
    {
        // The reply is queued first because the menu click opens the dialog. The run may still be
        // waiting for the event loop when the click returns, so the waiting work is run before the
        // caller looks at results.
        FakeUi().PrintDialogReplies << choose;
        m_main->mnuOutputArray_Click(2);
        program_test::RunWaitingWork();
    }

    // The pages of the job the queue printed last; 0 when it printed none.
    int PrintedPages() const
    {
        // CUPS works on a job after the program has handed it over. Without this wait the file
        // could still be missing or half written.
        EXPECT_TRUE(cups->WaitUntilIdle()) << cups->Log().toStdString();
        const QString output = cups->Output(kQueue);
        if (!QFileInfo::exists(output))
            return 0;
        // A line such as "Pages:          3" gives 3. Output without such a line gives 0, the same
        // as no job.
        const QRegularExpressionMatch pages
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool(pdfinfo, {output}).Output);
        return pages.hasMatch() ? pages.captured(1).toInt() : 0;
    }

    // Static because the suite's set-up creates it before any test object exists; NoPrinterTest
    // fills the same pointer with its own server.
    static inline std::unique_ptr<PrivateCups> cups;
    QString pdfinfo;
    QTemporaryDir m_folder;
    std::unique_ptr<frmMain> m_main;
};

TEST_F(OutputRequestTest, CopiesChosenForOneJobDoNotOutliveIt)
{
    MainWithTickedFiles({{QStringLiteral("one.vbs"), 3}});
    Print([](QPrinter& printer) {
        EXPECT_EQ(printer.copyCount(), 1);
        printer.setCopyCount(3);
        return true;
    });
    // The source fills one page, so three copies make three pages in the PDF.
    EXPECT_EQ(PrintedPages(), 3);

    // Any change of the page layout in between.
    frmPageLayoutPreferences& layout = frmPageLayoutPreferences::Instance();
    layout.Display();
    layout.findChild<platform::NumericEdit*>(QStringLiteral("txtcolumns"))->SetText(QStringLiteral("2"));
    layout.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    // Otherwise a second job that never arrived would leave the first PDF to be counted.
    QFile::remove(cups->Output(kQueue));

    // Starts at a value the dialog cannot validly offer, so the check below also fails if the
    // dialog never opened.
    int offered = 0;
    Print([&](QPrinter& printer) {
        offered = printer.copyCount();
        return true;
    });
    EXPECT_EQ(offered, 1) << "the dialog opens with what will be used";
    EXPECT_EQ(PrintedPages(), 1);
}

TEST_F(OutputRequestTest, APageRangeChosenInTheMainWindowIsThePrintedRange)
{
    frmMain& main = MainWithTickedFiles({{QStringLiteral("long.vbs"), 400}});
    // A document shown before offers nothing to the next dialog: the pages are those of the run to come.
    main.DoPreview();
    program_test::RunWaitingWork();
    const int pages = frmPreview::Instance().vsPrinter->PageCount();
    // Pages 2 to 3 must be a real part of the document, with pages left out on both sides;
    // otherwise a range that was ignored could pass.
    ASSERT_GT(pages, 3);
    Print([](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    });
    EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("PrintDialog")).last().Style, 0);
    EXPECT_EQ(PrintedPages(), 2);
    // The range limits what is sent, not what is built: the surface still holds every page after
    // the job.
    EXPECT_EQ(frmPreview::Instance().vsPrinter->PageCount(), pages);
}

TEST_F(OutputRequestTest, TheDuplexChosenInTheDialogIsTheJobsNotTheStoredOne)
{
    g_Options.Duplex = platform::dupSimplex;
    MainWithTickedFiles({{QStringLiteral("one.vbs"), 3}});
    Print([](QPrinter& printer) {
        EXPECT_EQ(printer.duplex(), QPrinter::DuplexNone) << "the stored choice is offered";
        printer.setDuplex(QPrinter::DuplexShortSide);
        return true;
    });
    EXPECT_EQ(PrintedPages(), 1);
    // A PDF's page count says nothing about duplex, so the job is read from the surface and then
    // applied to a fresh printer. This checks the mapping in both directions: short side becomes
    // dupHorizontal and back.
    const platform::PrintSurface& surface = *frmPreview::Instance().vsPrinter;
    EXPECT_EQ(surface.GetPrintJob().Duplex, platform::dupHorizontal);
    QPrinter printer(QPrinter::HighResolution);
    surface.ConfigurePrinter(printer, surface.GetPrintJob());
    EXPECT_EQ(printer.duplex(), QPrinter::DuplexShortSide);
}

TEST_F(OutputRequestTest, CancelDuringAPrintSendsNoJob)
{
    const struct {
        const char* When;
        int State;   // the surface's document state at which Cancel is pressed
    } cases[] = {{"while the document is built", platform::docOpen}, {"while its pages are sent", platform::docPrinting}};
    MainWithTickedFiles({{QStringLiteral("long.vbs"), 3000}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.When);
        QFile::remove(cups->Output(kQueue));
        QTimer cancel;
        // Both conditions matter: the state picks the phase being tested, and the button is
        // pressed only while the progress window shows. If the phase never came up, nothing would
        // be cancelled and the page count below would fail.
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            if (frmPreview::Instance().vsPrinter->DocumentState() == c.State && frmProgress::Instance().isVisible())
                frmProgress::Instance().cmdAbort->click();
        });
        // An interval of 0 fires whenever events are processed, so the phase is caught from inside
        // the run that Print starts.
        cancel.start(0);
        Print([](QPrinter&) { return true; });
        cancel.stop();
        EXPECT_EQ(PrintedPages(), 0);
        EXPECT_TRUE(m_main->isEnabled());
        EXPECT_FALSE(frmProgress::Instance().isVisible());
        // The flag is global and the second case uses the same window, so a request left set would
        // carry over into the next run.
        EXPECT_FALSE(g_bAbortRequested);
    }
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty()) << FakeUi().MessagesShown().join(u'\n').toStdString();
}

TEST_F(OutputRequestTest, APreferenceWindowsUnconfirmedEditsStayOutOfRunsAndCancelStoresNothing)
{
    frmMain& main = MainWithTickedFiles({{QStringLiteral("one.vbs"), 3}});
    g_Options.Columns = 2;
    g_Options.SaveOptions();
    // Each entry holds a file's name and its content, so comparing two lists shows added and
    // removed files as well as changed ones.
    const auto settingsFiles = [this] {
        QStringList files;
        for (const QString& name : QDir(m_registryDir.path()).entryList({QStringLiteral("*.reg")}))
            files << name + QLatin1Char('\n') + QString::fromUtf8(testing_support::ReadBytes(m_registryDir.filePath(name)));
        return files;
    };
    const QStringList stored = settingsFiles();

    frmPageLayoutPreferences& layout = frmPageLayoutPreferences::Instance();
    layout.Display();
    layout.findChild<platform::NumericEdit*>(QStringLiteral("txtcolumns"))->SetText(QStringLiteral("3"));
    program_test::ActivateWindow(layout);   // draws the sample
    EXPECT_EQ(g_Options.Columns, 2);

    main.DoPreview();
    program_test::RunWaitingWork();
    EXPECT_EQ(frmPreview::Instance().vsPrinter->Columns(), 2);
    EXPECT_EQ(layout.Vp->Columns(), 3) << "the sample draws the draft";

    layout.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    // Cancel comes first, then this save: had the draft's 3 columns leaked into g_Options, they
    // would now reach the files and differ from the snapshot.
    frmPreview::Instance().Unload();   // closing the preview saves every setting
    EXPECT_EQ(settingsFiles(), stored);
    EXPECT_EQ(g_Options.Columns, 2);

    // Shown again, the window starts from what is stored.
    layout.Display();
    // The same window instance last held "3", so "2" proves that Display reloads the field.
    EXPECT_EQ(layout.findChild<platform::NumericEdit*>(QStringLiteral("txtcolumns"))->Text(), QStringLiteral("2"));
}

TEST_F(OutputRequestTest, ARunAskedForDuringASampleStartsAfterItWithTheMainWindowDisabledUntilItEnds)
{
    frmMain& main = MainWithTickedFiles({{QStringLiteral("one.vbs"), 300}});
    frmLanguagePreferences& language = frmLanguagePreferences::Instance();
    language.Display();
    bool asked = false;
    bool enabledWhileWaiting = true;
    int sampleStateAtRunStart = -1;
    // This handler runs in the middle of drawing the sample, which is the moment the run is asked
    // for. The guard keeps later pages of the sample from asking again.
    QObject::connect(language.Vp, &platform::PrintSurface::NewPageEvent, [&] {
        if (asked)
            return;
        asked = true;
        main.DoPreview();
        enabledWhileWaiting = main.isEnabled();
    });
    QObject::connect(frmPreview::Instance().vsPrinter, &platform::PrintSurface::NewPageEvent, [&] {
        // Only the run's first page records the state; -1 means no page has been seen yet.
        if (sampleStateAtRunStart < 0)
            sampleStateAtRunStart = language.Vp->DocumentState();
        EXPECT_FALSE(main.isEnabled());
    });
    program_test::ActivateWindow(language);
    ASSERT_TRUE(asked);
    EXPECT_FALSE(enabledWhileWaiting);
    EXPECT_FALSE(main.isEnabled()) << "the run still waits";
    // The request was made, but no page may be built before the event loop gets its turn.
    EXPECT_EQ(frmPreview::Instance().vsPrinter->PageCount(), 0);

    program_test::RunWaitingWork();
    EXPECT_EQ(sampleStateAtRunStart, platform::docEnded);
    EXPECT_GT(frmPreview::Instance().vsPrinter->PageCount(), 1);
    EXPECT_TRUE(main.isEnabled());
}

// Same fixture on a server without queues. SetUp still stores kQueue as the device, so the
// settings name a printer that does not exist here.
class NoPrinterTest : public OutputRequestTest {
protected:
    static void SetUpTestSuite()
    {
        if (PrivateCups::MissingTools().isEmpty())
            cups = std::make_unique<PrivateCups>(QList<PrivateCups::Queue>{});
    }
};

TEST_F(NoPrinterTest, PrintSaysOnceThatNoPrinterIsInstalledOrPrintsToTheChosenFile)
{
    ASSERT_EQ(frmPreview::Instance().vsPrinter->DeviceCount(), 0);
    MainWithTickedFiles({{QStringLiteral("one.vbs"), 3}});
    Print([](QPrinter&) { return true; });
    ASSERT_EQ(FakeUi().MessagesShown().size(), 1);
    EXPECT_TRUE(FakeUi().MessagesShown().first().startsWith(QStringLiteral("No printer is installed.")));
    EXPECT_EQ(frmPreview::Instance().vsPrinter->PageCount(), 0) << "no run";

    const QString pdf = m_folder.filePath(QStringLiteral("printed.pdf"));
    Print([&](QPrinter& printer) {
        printer.setOutputFileName(pdf);
        return true;
    });
    // The size of a missing file is 0, so this covers both existence and content.
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    // The count is cumulative: one message for the refused print and one naming the PDF.
    ASSERT_EQ(FakeUi().MessagesShown().size(), 2);
    EXPECT_TRUE(FakeUi().MessagesShown().last().contains(pdf));

    // The preference windows draw their samples and close without a word about the printer.
    for (preferences::PreferenceDialog* dialog :
         std::initializer_list<preferences::PreferenceDialog*>{&frmLanguagePreferences::Instance(),
                                                               &frmPageLayoutPreferences::Instance()}) {
        // The second round shows the same instance again after Cancel, so reopening is checked
        // too.
        for (int round = 0; round < 2; ++round) {
            dialog->Display();
            program_test::ActivateWindow(*dialog);
            program_test::RunWaitingWork();
            dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
            EXPECT_FALSE(dialog->isVisible());
        }
    }
    EXPECT_EQ(FakeUi().MessagesShown().size(), 2) << FakeUi().MessagesShown().join(u'\n').toStdString();
}

} // namespace
