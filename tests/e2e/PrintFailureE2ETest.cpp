// Whole print runs that cannot print: into a file whose writing fails at any step, to a queue whose spool
// cannot be written, that refuses the job, does not exist, or whose scheduler is gone or stopped. Each
// leaves what was there as it was, sends nothing half-written, and says once why, naming the file or the
// printer. And the titles: the files printed name the job's document and every PDF made of them.

#include "EnvironmentScope.h"
#include "FaultyFiles.h"
#include "FileBytes.h"
#include "OutputRunFixture.h"
#include "OutsideTools.h"
#include "PrivateCups.h"
#include "RecordingUiServices.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/printsurface/SchedulerConnection.h"
#include "platform/printsurface/export/ExportFormats.h"
#include "program/common/Globals.h"
#include "program/engine/OutputRequest.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/settings/clsOptions.h"
#include "program/shell/basMain_OutputEntry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstring>

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

// The tests start runs as the program does, make them fail through FaultyFiles or a private
// scheduler, and then compare the messages shown with the files, jobs and windows left behind.
// PrintFailureTest provides the source, the folders and Print, and PrintQueueFailureTest adds a
// scheduler with one queue. Print clears the recorded messages first, so what is read after it
// belongs to that run alone; tests that call Export or Run a second time clear them themselves. A
// test that pauses the scheduler must resume it before it counts jobs, since JobsPrinted waits for
// an idle queue.
const QString kQueue = QStringLiteral("QuilleryPrintFailures");

// Takes the text from the system, as the wording for an error number differs between platforms and
// locales.
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The scheduler's patience for one test.
class PatienceScope {
public:
    // The old value is read in the initialiser, before the body replaces it; the other way round
    // the new patience would be saved and restored.
    explicit PatienceScope(std::chrono::milliseconds patience) : m_before(platform::SchedulerPatience())
    {
        platform::SetSchedulerPatience(patience);
    }
    // Runs on an early return from a failed ASSERT too, so a patience of one second doesn't carry
    // over to the next test.
    ~PatienceScope() { platform::SetSchedulerPatience(m_before); }

private:
    std::chrono::milliseconds m_before;
};

class PrintFailureTest : public OutputRunTest {
protected:
    void SetUp() override
    {
        OutputRunTest::SetUp();
        FakeUi().Reset();
        ASSERT_TRUE(QDir().mkpath(Out()));
        ASSERT_TRUE(QDir().mkpath(Spools()));
        // Long enough that its PDF takes several writes, which the tests need to tell a first, a
        // middle and a last write apart.
        m_source = WriteSource(QStringLiteral("listing.vbs"), 3000);
    }

    QString Out() const { return m_folder.filePath(QStringLiteral("out")); }
    QString Spools() const { return m_folder.filePath(QStringLiteral("spools")); }
    QString Target() const { return Out() + QStringLiteral("/printed.pdf"); }

    // A snapshot of names and contents. Hidden and system files are included so that a side file
    // left behind shows up whatever its name, and one comparison covers both a changed target and
    // a stray file.
    QMap<QString, QByteArray> Folder(const QString& path) const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System))
            files.insert(name, ReadBytes(QDir(path).filePath(name)));
        return files;
    }

    // A print run from the output entry, as the print dialog confirmed it.
    void Print(const QStringList& paths, const platform::PrintJob& job)
    {
        FakeUi().Reset();
        OutputRequest request = OutputRequest::Make(OutputMode::Print, Items(paths));
        request.Print = job;
        basMain::PreviewObjects(request);
    }

    // Leaves the printer unset; OnQueue is the counterpart that sets the printer and leaves the
    // file unset.
    static platform::PrintJob IntoFile(const QString& file)
    {
        platform::PrintJob job;
        job.OutputFile = file;
        return job;
    }

    static platform::PrintJob OnQueue(const QString& queue)
    {
        platform::PrintJob job;
        job.Printer = queue;
        return job;
    }

    QString m_source;
};

// A private scheduler for each test that needs one: some stop or end it.
class PrintQueueFailureTest : public PrintFailureTest {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_CUPS();
        PrintFailureTest::SetUp();
        m_cups = std::make_unique<PrivateCups>(QList<PrivateCups::Queue>{{kQueue}});
        ASSERT_TRUE(m_cups->IsRunning()) << m_cups->Error().toStdString();
        // Print names its queue in the job, but Export and Run take the printer from the options.
        g_Options.Device = kQueue;
    }
    void TearDown() override
    {
        // The base class is torn down while the scheduler still exists; the scheduler goes last.
        PrintFailureTest::TearDown();
        m_cups.reset();
    }

    // How many jobs the queue printed since the scheduler started.
    int JobsPrinted() const
    {
        // The page log gets one line per job, so line ends count jobs. The count runs from the
        // scheduler's start and is not reset between runs: after one good print and several failed
        // ones it must still be 1.
        EXPECT_TRUE(m_cups->WaitUntilIdle(20000)) << m_cups->Log().toStdString();
        return int(m_cups->PageLog().count(QLatin1Char('\n')));
    }

    // The whole message as shown. Given just the start of a reason, it serves as a prefix to
    // compare with.
    static QString PrinterFailure(const QString& printer, const QString& reason)
    {
        return QStringLiteral("Printer is not responding\n\nPrinter: %1\nReason: %2").arg(printer, reason);
    }

    std::unique_ptr<PrivateCups> m_cups;
};

TEST_F(PrintFailureTest, PrintingIntoAFileThatFailsAtAnyStepKeepsTheOlderFileAndSaysOnceWhy)
{
    const platform::PrintJob job = IntoFile(Target());
    // How many writes the print makes when all goes well; it says where the pages went, once they are there.
    FaultyFiles files;
    ASSERT_TRUE(WriteBytes(Target(), "the older file\n"));
    // An Nth of 0 fails no call, so this run only counts them.
    files.FailAt(FileCall::Write, 0);
    Print({m_source}, job);
    ASSERT_EQ(FakeUi().MessagesShown(), QStringList{QStringLiteral("The pages were printed to the file '%1'.").arg(Target())});
    EXPECT_TRUE(ReadBytes(Target()).startsWith("%PDF-"));
    const int writes = files.Count(FileCall::Write);
    // With three writes the first, middle and last are numbers 1, 2 and 3. With two, the middle
    // would be (2 + 1) / 2 = 1, the first again.
    ASSERT_GE(writes, 3);
    // One sync and one rename per print, so failing the first of each in the table below fails the
    // one that matters.
    ASSERT_EQ(files.Count(FileCall::Sync), 1);
    ASSERT_EQ(files.Count(FileCall::Rename), 1);

    const struct {
        const char* Step;
        FileCall Call;
        int Nth;
        int Error;
    } failures[] = {
        {"the side file cannot be made (a read-only or missing folder)", FileCall::Open, 1, EACCES},
        {"first write", FileCall::Write, 1, ENOSPC},
        {"middle write", FileCall::Write, (writes + 1) / 2, ENOSPC},
        {"last write", FileCall::Write, writes, ENOSPC},
        {"sync", FileCall::Sync, 1, EIO},
        {"rename", FileCall::Rename, 1, EACCES},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.Step);
        // Written anew for each step, so that a step that spoils the file doesn't make the
        // following ones fail as well.
        ASSERT_TRUE(WriteBytes(Target(), "the older file\n"));
        files.FailAt(failure.Call, failure.Nth, failure.Error);
        Print({m_source}, job);
        // The folder must hold the older file and nothing else: the target is untouched and the
        // side file is gone.
        EXPECT_EQ(Folder(Out()), (QMap<QString, QByteArray>{{QStringLiteral("printed.pdf"), "the older file\n"}}));
        // The message names the file the user asked for, not the side file on which the call
        // failed.
        EXPECT_EQ(FakeUi().MessagesShown(),
                  QStringList{QStringLiteral("Cannot write the file '%1': %2").arg(Target(), SystemReason(failure.Error))});
    }
}

TEST_F(PrintFailureTest, PrintingIntoAFileClearsWhatKilledPrintsIntoItLeftBesideIt)
{
    // Side files are named after the target plus a dot and six characters. The two here differ in
    // age, which decides whether one counts as abandoned.
    const QString killed = Target() + QStringLiteral(".Ab3x9Z");
    const QString running = Target() + QStringLiteral(".Cd4y0W");   // another print's, still being written
    // Aged after it is written, since writing would set its time to now again.
    ASSERT_TRUE(WriteBytes(killed, "%PDF-1.4 cut short") && MakeOld(killed));
    ASSERT_TRUE(WriteBytes(running, "%PDF-1.4 on its way"));
    Print({m_source}, IntoFile(Target()));
    EXPECT_EQ(Folder(Out()).keys(), (QStringList{QStringLiteral("printed.pdf"), QStringLiteral("printed.pdf.Cd4y0W")}));
}

TEST_F(PrintFailureTest, TheFilesPrintedTitleThePdfsMadeOfThem)
{
    REQUIRE_TOOL(pdfinfo, "pdfinfo");
    const QStringList three = {WriteSource(QStringLiteral("a.vbs"), 3), WriteSource(QStringLiteral("b.vbs"), 3),
                               WriteSource(QStringLiteral("c.vbs"), 3)};
    const auto title = [&](const QString& pdf) {
        // The multiline option lets the anchors match at each line of the tool's output, so the
        // capture is the title line's value alone.
        const QRegularExpressionMatch line =
            QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
                .match(RunTool(pdfinfo, {pdf}).Output);
        return line.hasMatch() ? line.captured(1) : QStringLiteral("(no title)");
    };

    // The title is the first file's name plus the number of the others: three files give "and 2
    // more files", two give the singular "and 1 more file", and one gives its name alone.
    Print(three, IntoFile(Target()));
    EXPECT_EQ(title(Target()), QStringLiteral("a.vbs and 2 more files"));

    const QString exported = Out() + QStringLiteral("/exported.pdf");
    Export(three.mid(1), exported, platform::exports::efPdf);
    EXPECT_EQ(title(exported), QStringLiteral("b.vbs and 1 more file"));
    Export(three.mid(2), exported, platform::exports::efPdf);
    EXPECT_EQ(title(exported), QStringLiteral("c.vbs"));

    // The preview window's Print button prints the document the run built, under the same title.
    const QString printedFromPreview = Out() + QStringLiteral("/from-preview.pdf");
    // Stands in for the user in the print dialog: it sets the output file and accepts by returning
    // true.
    FakeUi().PrintDialogReplies << [&](QPrinter& printer) {
        printer.setOutputFileName(printedFromPreview);
        return true;
    };
    // The last run exported c.vbs, so that is the document the preview window holds now.
    frmPreview::Instance().cmdPrint->click();
    EXPECT_EQ(title(printedFromPreview), QStringLiteral("c.vbs"));
}

TEST_F(PrintQueueFailureTest, TheJobIsNamedAsBeforeAndItsDocumentAfterTheFilesPrinted)
{
    const QStringList two = {WriteSource(QStringLiteral("a.vbs"), 3), WriteSource(QStringLiteral("b.vbs"), 3)};
    Print(two, OnQueue(kQueue));
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty()) << FakeUi().MessagesShown().join(u'\n').toStdString();
    ASSERT_TRUE(m_cups->WaitUntilIdle()) << m_cups->Log().toStdString();
    // Per job: its number, name, sides, copies and [document name].
    EXPECT_TRUE(m_cups->PageLog().contains(QStringLiteral(" Quillery - Printing one-sided - [a.vbs and 1 more file]")))
        << m_cups->PageLog().toStdString();
}

TEST_F(PrintQueueFailureTest, ASpoolThatCannotBeWrittenWholeNeverReachesTheQueue)
{
    // Sends the spool files to a folder of the test's own, where any that are left over can be
    // seen.
    const EnvironmentScope temporaryFolder({{"TMPDIR", Spools()}});
    FaultyFiles files;
    files.FailAt(FileCall::Write, 0);
    Print({m_source}, OnQueue(kQueue));
    // Counted on a print that goes to the queue, for the row that fails the last write.
    const int writes = files.Count(FileCall::Write);
    ASSERT_GE(writes, 3);
    // The good print is job number one, and the total must stay there through the failures.
    ASSERT_EQ(JobsPrinted(), 1);

    const struct {
        const char* Step;
        FileCall Call;
        int Nth;
        int Error;
    } failures[] = {
        {"a temporary folder that cannot be written", FileCall::Open, 1, EACCES},
        {"a full temporary folder, first write", FileCall::Write, 1, ENOSPC},
        {"a full temporary folder, last write", FileCall::Write, writes, ENOSPC},
        {"sync", FileCall::Sync, 1, ENOSPC},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.Step);
        files.FailAt(failure.Call, failure.Nth, failure.Error);
        Print({m_source}, OnQueue(kQueue));
        const QStringList messages = FakeUi().MessagesShown();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
        // The message is checked in pieces because the spool file's name is not known beforehand:
        // the printer at the start, the folder in the middle, the system's reason at the end.
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The pages could not be sent to the printer '%1'.\n\n").arg(kQueue)))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QStringLiteral("Cannot write the file '%1/").arg(Spools()))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral("': ") + SystemReason(failure.Error))) << messages[0].toStdString();
        EXPECT_TRUE(Folder(Spools()).isEmpty()) << "no spool is left behind";
    }
    EXPECT_EQ(JobsPrinted(), 1);
}

TEST_F(PrintQueueFailureTest, AQueueFailureNamesThePrinterAndTheSchedulersReason)
{
    REQUIRE_TOOL(cupsreject, "cupsreject");
    // From here on the queue exists but turns jobs away. Shutting the scheduler down has to come
    // last, as the job count needs it running.
    ASSERT_EQ(RunTool(cupsreject, {kQueue}).ExitCode, 0);
    Print({m_source}, OnQueue(kQueue));
    EXPECT_EQ(FakeUi().MessagesShown(),
              QStringList{PrinterFailure(kQueue, QStringLiteral("Destination \"%1\" is not accepting jobs.").arg(kQueue))});

    const QString unknown = QStringLiteral("NoSuchQueue");
    Print({m_source}, OnQueue(unknown));
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{PrinterFailure(unknown, QStringLiteral("The printer or class does not exist."))});
    EXPECT_EQ(JobsPrinted(), 0);

    m_cups->Shutdown();
    Print({m_source}, OnQueue(kQueue));
    const QStringList messages = FakeUi().MessagesShown();
    ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
    // Only the start is compared, because the system's own words for the failed connection follow
    // the colon.
    EXPECT_TRUE(messages[0].startsWith(PrinterFailure(kQueue, QStringLiteral("The print system cannot be reached: "))))
        << messages[0].toStdString();
}

TEST_F(PrintQueueFailureTest, AStoppedSchedulerEndsTheRunWithinItsPatienceAndLeavesNoJob)
{
    const PatienceScope patience(1s);
    const QString silent = PrinterFailure(kQueue, QStringLiteral("The printer did not answer within 1 second."));

    // Stopped before the run: the run ends before it asks about the printer.
    m_cups->Pause();
    Print({m_source}, OnQueue(kQueue));
    m_cups->Resume();
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{silent});
    // No pages means that the run gave up before drawing, not at the hand-over.
    EXPECT_EQ(frmPreview::Instance().vsPrinter->PageCount(), 0) << "no document was built";

    // Stopped while the pages are drawn: the hand-over gives up.
    FaultyFiles files;
    // The first write happens when the document is already being put into its spool file, so the
    // scheduler answers the questions before the run and falls silent for the job itself.
    files.Before = [&](FileCall call) {
        if (call == FileCall::Write)
            m_cups->Pause();
    };
    Print({m_source}, OnQueue(kQueue));
    // Cleared before the scheduler resumes, so that no later write can pause it again.
    files.Before = nullptr;
    m_cups->Resume();
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{silent});
    EXPECT_GT(frmPreview::Instance().vsPrinter->PageCount(), 1) << "the document was built";
    EXPECT_FALSE(frmProgress::Instance().isVisible());
    // Asked after the scheduler runs again, when a job that had been left with it would have been
    // printed.
    EXPECT_EQ(JobsPrinted(), 0) << "a job cut short is no job";
}

TEST_F(PrintQueueFailureTest, AStoppedSchedulerEndsPreviewsAndExportsWithinItsPatienceTooAndLeavesTheTarget)
{
    // They set the surface up from the printer as well, which the print support would wait for for minutes.
    const PatienceScope patience(1s);
    const QString silent = PrinterFailure(kQueue, QStringLiteral("The printer did not answer within 1 second."));
    const QString target = Out() + QStringLiteral("/listing.html");
    ASSERT_TRUE(WriteBytes(target, "the older export\n"));
    m_cups->Pause();
    QElapsedTimer clock;
    clock.start();
    Export({m_source}, target, platform::exports::efHtml);
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{silent});
    // Clears the export's message, so that the one expected next is the preview's.
    FakeUi().Reset();
    Run({m_source});
    EXPECT_EQ(FakeUi().MessagesShown(), QStringList{silent});
    // One clock for both runs: two waits of a second each, with ample room for a slow machine, yet
    // far below minutes.
    EXPECT_LT(clock.elapsed(), 30000) << "waited past the patience";
    m_cups->Resume();
    // The export gave up before touching its target.
    EXPECT_EQ(ReadBytes(target), "the older export\n");
    EXPECT_FALSE(frmProgress::Instance().isVisible());

    // Answering again, the same export goes through.
    FakeUi().Reset();
    Export({m_source}, target, platform::exports::efHtml);
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty()) << FakeUi().MessagesShown().join(u'\n').toStdString();
    EXPECT_TRUE(ReadBytes(target).contains("listing.vbs"));
}

TEST_F(PrintQueueFailureTest, CancelEndsTheWaitForAStoppedSchedulerAtOnce)
{
    // Twice the limit checked below, so a run that ends within 60 seconds was ended by Cancel and
    // not by the patience running out.
    const PatienceScope patience(120s);
    QTimer cancel;
    // Looks every 50 milliseconds and clicks only while the status bar tells of the wait. A click
    // at an earlier stage would cancel the run without testing the wait.
    QObject::connect(&cancel, &QTimer::timeout, [] {
        frmProgress& progress = frmProgress::Instance();
        if (progress.isVisible() && progress.stMain->currentMessage().startsWith(QStringLiteral("Waiting for the printer")))
            progress.cmdAbort->click();
    });
    cancel.start(50);
    FaultyFiles files;
    for (const bool duringHandOver : {false, true}) {
        SCOPED_TRACE(duringHandOver ? "while the job is handed over" : "before the run");
        files.Before = [&](FileCall call) {
            if (call == FileCall::Write && duringHandOver)
                m_cups->Pause();
        };
        // In the first round the scheduler is silent from the start; in the second the hook above
        // silences it at the first write.
        if (!duringHandOver)
            m_cups->Pause();
        QElapsedTimer clock;
        clock.start();
        Print({m_source}, OnQueue(kQueue));
        EXPECT_LT(clock.elapsed(), 60000) << "the wait went on after Cancel";
        m_cups->Resume();
        // A cancelled run isn't a failure, so no message is due.
        EXPECT_TRUE(FakeUi().MessagesShown().isEmpty()) << FakeUi().MessagesShown().join(u'\n').toStdString();
        EXPECT_FALSE(frmProgress::Instance().isVisible());
        // A request left standing could cancel the next run before it starts.
        EXPECT_FALSE(g_bAbortRequested);
    }
    // Covers both rounds, including the job that was being handed over when Cancel came.
    EXPECT_EQ(JobsPrinted(), 0);
}

} // namespace
