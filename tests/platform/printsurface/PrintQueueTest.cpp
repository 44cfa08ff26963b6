// Printing through a real CUPS queue of a scheduler of the test's own, whose queues write PDF files.

#include "PdfCheck.h"
#include "PrivateCups.h"
#include "platform/printsurface/PdfConverter.h"
#include "platform/printsurface/PrintSurface.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using testing_support::PrivateCups;
using testing_support::RunTool;

namespace {

// The printing tests build a five-page document, send some of it to this queue with PrintDoc, wait
// until the scheduler is idle and then examine the PDF the queue has written, using the command
// line tools. One scheduler and its output files are shared by the whole suite, so a test may find
// the output of an earlier one unless it removes it. The wait must come before any look at the
// output, because the scheduler works in processes of its own.
const QString kQueue = QStringLiteral("QuilleryPrintSurfaceTest");
const QString kA4Queue = QStringLiteral("QuilleryPrintSurfaceTestA4");

// Mean difference of two grey pictures over their common area.
double Distance(const QImage& a, const QImage& b)
{
    // Two renderings of the same sheet may differ in size by a rounded pixel, so only the area
    // both have is compared. The loop reads one byte a pixel, which holds for the Grayscale8
    // pictures that Pictures returns.
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        for (int x = 0; x < width; ++x)
            sum += std::abs(int(lineA[x]) - int(lineB[x]));
    }
    // Pictures without a common area get the same huge value the search for the closest page
    // starts from, so they can never be taken for a match.
    return width * height > 0 ? sum / (width * height) : 1e300;
}

class PrintQueueTest : public testing::Test {
protected:
    // One scheduler serves the suite: starting one takes longer than a test.
    static void SetUpTestSuite()
    {
        // Without the tools no scheduler is made and the pointer stays null, which is why SetUp
        // has to pass REQUIRE_PRIVATE_CUPS before it uses the pointer.
        if (PrivateCups::MissingTools().isEmpty())
            cups = std::make_unique<PrivateCups>(QList<PrivateCups::Queue>{
                {kQueue}, {kA4Queue, {{QStringLiteral("A4"), 595, 842}, {QStringLiteral("Letter"), 612, 792}}}});
    }
    // Ends the scheduler with the suite instead of leaving it to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { cups.reset(); }

    void SetUp() override
    {
        REQUIRE_PRIVATE_CUPS();
        REQUIRE_TOOL(info, "pdfinfo");
        REQUIRE_TOOL(text, "pdftotext");
        REQUIRE_TOOL(pictures, "pdftoppm");
        // REQUIRE_TOOL declares its variable in SetUp's own scope, so the paths are copied to
        // members for the tests.
        pdfinfo = info;
        pdftotext = text;
        pdftoppm = pictures;
        ASSERT_TRUE(cups->IsRunning()) << cups->Error().toStdString();
    }

    // Five pages, each with its number in large figures and a marker line.
    void BuildFivePages(PrintSurface& surface, const QString& name)
    {
        surface.SetDevice(kQueue);
        // Letter is 8.5 by 11 inches, which gives the 612 x 792 points expected of the printed
        // file.
        surface.SetPaperSize(kPaperLetter);
        surface.SetDocumentName(name);
        surface.SetFontName(QStringLiteral("Arial"));
        surface.StartDoc();
        for (int page = 1; page <= 5; ++page) {
            // StartDoc has already opened page 1, so only pages 2 to 5 ask for a new one.
            if (page > 1)
                surface.NewPage();
            surface.SetFontSize(14);
            surface.Paragraph(QStringLiteral("Marker of page %1").arg(page));
            surface.SetFontSize(200);
            // The figure moves right by an inch with each page, starting at 4320 twips on page 3,
            // so the pages differ in where the ink is as well as in its shape.
            surface.SetCurrentX(1440.0 * page);
            surface.Paragraph(QString::number(page));
        }
        surface.EndDoc();
    }

    // The pages of a PDF as small grey pictures.
    QList<QImage> Pictures(const QString& pdf, const QString& folder)
    {
        // The pictures are named after their PDF, so those of two differently named PDFs can share
        // a folder without mixing.
        const QString prefix = QDir(folder).filePath(QFileInfo(pdf).completeBaseName());
        // At 12 dpi a Letter page is only 102 by 132 pixels: enough for the large figures, too
        // coarse for small differences in drawing to matter. The gray option makes the .pgm files
        // looked for below.
        RunTool(pdftoppm, {QStringLiteral("-r"), QStringLiteral("12"), QStringLiteral("-gray"), pdf, prefix});
        QList<QImage> pictures;
        QStringList files = QDir(folder).entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.pgm")});
        // The page number ends the file name, and with no more than five pages it is a single
        // digit, so the order of names is the order of pages. If the tool fails the list is empty,
        // which the callers' size checks catch.
        files.sort();
        for (const QString& file : files)
            pictures.append(QImage(QDir(folder).filePath(file)).convertToFormat(QImage::Format_Grayscale8));
        return pictures;
    }

    static inline std::unique_ptr<PrivateCups> cups;
    QString pdfinfo, pdftotext, pdftoppm;
};

TEST_F(PrintQueueTest, PrintsTheChosenPageRangeToTheQueue)
{
    PrintSurface surface;
    BuildFivePages(surface, QStringLiteral("surface-range"));
    ASSERT_EQ(surface.PageCount(), 5);
    EXPECT_EQ(surface.Device(), kQueue);
    // Both ends of the range are included: 2 to 3 is two pages.
    ASSERT_TRUE(surface.PrintDoc(false, 2, 3));

    ASSERT_TRUE(cups->WaitUntilIdle()) << cups->Log().toStdString();
    const QString file = cups->Output(kQueue);
    ASSERT_TRUE(QFileInfo::exists(file)) << cups->Log().toStdString();

    EXPECT_SOUND_PDF(file);
    const auto info = RunTool(pdfinfo, {file});
    EXPECT_TRUE(info.Output.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts"))))
        << info.Output.toStdString();
    // pdftotext ends each page with a form feed, so the split can leave an empty piece after the
    // last page; hence at least two pieces, not exactly two.
    const QStringList pages = RunTool(pdftotext, {file, QStringLiteral("-")}).Output.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Marker of page 2"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Marker of page 3"))) << pages[1].toStdString();

    // Each printed page also looks like its page of the document as the PDF converter draws it.
    QTemporaryDir folder;
    const QString reference = folder.filePath(QStringLiteral("reference.pdf"));
    // The converter takes the whole document, whatever range was printed, so all five pages are
    // there to compare with.
    PdfConverter().ConvertToPdf(surface, reference);
    EXPECT_SOUND_PDF(reference);
    const QList<QImage> expected = Pictures(reference, folder.path());
    const QList<QImage> printed = Pictures(file, folder.path());
    ASSERT_EQ(expected.size(), 5);
    ASSERT_EQ(printed.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Taking the nearest of the five pages needs no fixed limit for how alike two renderings
        // must be. The first printed page (i = 0) should be nearest to expected[1], which is page
        // 2.
        int closest = 0;
        double closestDistance = 1e300;
        for (int j = 0; j < 5; ++j) {
            const double distance = Distance(printed[i], expected[j]);
            if (distance < closestDistance) {
                closestDistance = distance;
                closest = j;
            }
        }
        EXPECT_EQ(closest + 1, i + 2) << "printed page " << i + 1;
    }
}

TEST_F(PrintQueueTest, EachQueueOffersItsOwnDefaultPaper)
{
    // The first queue given to the scheduler is the default one. The A4 queue offers Letter too,
    // but lists A4 first.
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), kQueue);
    EXPECT_EQ(QPrinterInfo::printerInfo(kQueue).defaultPageSize().id(), QPageSize::Letter);
    EXPECT_EQ(QPrinterInfo::printerInfo(kA4Queue).defaultPageSize().id(), QPageSize::A4);
}

TEST_F(PrintQueueTest, AJobWithdrawnByItsProgressRaisesUserAbortAndNothingReachesTheQueue)
{
    PrintSurface surface;
    BuildFivePages(surface, QStringLiteral("surface-abort"));
    struct WithdrawAtPageThree : PrintProgress {
        // Pages 1 and 2 are let through and page 3 is refused, so the job is withdrawn when part
        // of it has already been sent.
        bool SendingPage(int, int, int page) override { return page < 3; }
    } progress;
    // Clears what an earlier test may have printed; the check for a missing file at the end would
    // otherwise find that.
    QFile::remove(cups->Output(kQueue));
    int errors = 0;
    QObject::connect(&surface, &PrintSurface::Error, [&] { ++errors; });
    surface.SetPrintJob(PrintJob{}, &progress);
    // Withdrawal shows as a false result, a single Error signal and the error code, not as an
    // exception, and the document stays ended.
    EXPECT_FALSE(surface.PrintDoc(false, 1, 5));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(surface.ErrorCode(), errUserAbort);
    EXPECT_EQ(surface.DocumentState(), docEnded);
    // Waits here too, so that a file written late would be there to be noticed.
    ASSERT_TRUE(cups->WaitUntilIdle()) << cups->Log().toStdString();
    EXPECT_FALSE(QFileInfo::exists(cups->Output(kQueue)));
}

TEST_F(PrintQueueTest, TheJobsCopiesAndSidesReachTheQueue)
{
    PrintSurface surface;
    BuildFivePages(surface, QStringLiteral("surface-copies"));
    PrintJob job;
    job.Copies = 3;
    job.Duplex = dupHorizontal;
    surface.SetPrintJob(job);
    ASSERT_TRUE(surface.PrintDoc(false, 4, 5));
    ASSERT_TRUE(cups->WaitUntilIdle()) << cups->Log().toStdString();
    // The queue's file holds each copy in full: two pages in three copies make six.
    const auto info = RunTool(pdfinfo, {cups->Output(kQueue)});
    EXPECT_TRUE(info.Output.contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n")))) << info.Output.toStdString();
    // The scheduler's page log shows what it was told: dupHorizontal arrives as two-sided on the
    // short edge, along with the document name and the three copies.
    EXPECT_TRUE(cups->PageLog().contains(QStringLiteral("surface-copies two-sided-short-edge 3"))) << cups->PageLog().toStdString();
}

} // namespace
