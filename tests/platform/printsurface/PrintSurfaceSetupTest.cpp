// Page set-up, preview settings and the extension seams of the print surface.

#include "RecordingUiServices.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/VbError.h"

#include <QPrinter>
#include <limits>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// One surface goes through all the sheets in turn, so each code has to replace both dimensions the
// previous one left. Sizes are in twips, 1440 to the inch: Letter is 8.5 x 1440 = 12240 wide and
// 11 x 1440 = 15840 high.
TEST(PrintSurfaceSetup, PaperCodesGiveTheirSheets)
{
    struct Case {
        int Code;
        double Width, Height;
    };
    const Case cases[] = {
        {1, 12240, 15840},   // Letter
        {5, 12240, 20160},   // Legal
        {9, 11906, 16838},   // A4
        {11, 8391, 11906},   // A5
        {8, 16838, 23811},   // A3
    };
    PrintSurface surface;
    for (const Case& c : cases) {
        surface.SetPaperSize(c.Code);
        EXPECT_EQ(surface.PaperSize(), c.Code);
        // The metric sheets do not come out in whole twips, so 12 twips, less than a hundredth of
        // an inch, are allowed either way.
        EXPECT_NEAR(surface.PageWidth(), c.Width, 12) << c.Code;
        EXPECT_NEAR(surface.PageHeight(), c.Height, 12) << c.Code;
    }
    EXPECT_THROW(surface.SetPaperSize(0), VbError);
    EXPECT_THROW(surface.SetPaperSize(255), VbError);
    // Both refused codes must leave the paper alone: 8 was the last row of the table and is still
    // set.
    EXPECT_EQ(surface.PaperSize(), 8);
}

TEST(PrintSurfaceSetup, ASetSheetSizeMakesTheUserPaperCustom)
{
    PrintSurface surface;
    // No paper code is set here; assigning the dimensions alone has to turn the code into the
    // custom one. Unlike the table sizes, these are compared exactly, since a size given by the
    // caller must come back unrounded.
    surface.SetPageWidth(10000);
    surface.SetPageHeight(7000);
    EXPECT_EQ(surface.PaperSize(), kPaperCustom);
    EXPECT_EQ(surface.PageWidth(), 10000);
    EXPECT_EQ(surface.PageHeight(), 7000);
}

TEST(PrintSurfaceSetup, OutOfRangeValuesAreRefused)
{
    PrintSurface surface;
    EXPECT_THROW(surface.SetMarginLeft(-1), VbError);
    // NaN compares false with every number, so a check such as "value < 0" would let it through;
    // it needs a refusal of its own, as infinity does against a check of the lower bound alone.
    EXPECT_THROW(surface.SetMarginTop(std::numeric_limits<double>::quiet_NaN()), VbError);
    EXPECT_THROW(surface.SetMarginRight(std::numeric_limits<double>::infinity()), VbError);
    EXPECT_THROW(surface.SetPageWidth(0), VbError);
    EXPECT_THROW(surface.SetZoom(std::numeric_limits<double>::quiet_NaN()), VbError);
    EXPECT_THROW(surface.SetFontSize(5000), VbError);
    EXPECT_THROW(surface.SetHeaderFontSize(-1), VbError);
    EXPECT_THROW(surface.SetLineSpacing(-50), VbError);
    EXPECT_THROW(surface.SetColumns(0), VbError);
    EXPECT_THROW(surface.SetZoomMode(6), VbError);
    EXPECT_THROW(surface.SetPageOrientation(2), VbError);
    EXPECT_THROW(surface.SetFontSize(0), VbError);
    EXPECT_THROW(surface.SetDuplex(4), VbError);
}

TEST(PrintSurfaceSetup, ZoomStaysWithinItsRange)
{
    PrintSurface surface;
    surface.SetZoomMax(100);
    surface.SetZoomMin(25);
    // A finite zoom beyond the limits is clamped, not refused: with limits of 25 and 100, 400
    // becomes 100 and 10 becomes 25. The limits are set first because they act on the later
    // SetZoom calls.
    surface.SetZoom(400);
    EXPECT_EQ(surface.Zoom(), 100);
    surface.SetZoom(10);
    EXPECT_EQ(surface.Zoom(), 25);
    surface.SetZoomMode(zmStretch);
    EXPECT_EQ(surface.ZoomMode(), zmStretch);
}

TEST(PrintSurfaceSetup, AnUnknownPrinterIsRefusedAndTheDefaultStays)
{
    PrintSurface surface;
    const QString before = surface.Device();
    EXPECT_THROW(surface.SetDevice(QStringLiteral("No Such Printer 42")), VbError);
    EXPECT_EQ(surface.Device(), before);
    // A null name is accepted without an error and leaves the current device, whereas an unknown
    // name throws.
    surface.SetDevice(QString());
    EXPECT_EQ(surface.Device(), before);
}

TEST(PrintSurfaceSetup, TheStandardPapersAreOfferedWithoutAPrinter)
{
    PrintSurface surface;
    if (surface.DeviceCount() > 0)
        GTEST_SKIP() << "a printer is installed; its own paper list applies";
    EXPECT_TRUE(surface.PaperSizes(kPaperLetter));
    EXPECT_TRUE(surface.PaperSizes(kPaperA4));
    EXPECT_TRUE(surface.PaperSizes(kPaperCustom));
    // Asking about a code that is no paper answers false; only setting such a code throws.
    EXPECT_FALSE(surface.PaperSizes(0));
    EXPECT_FALSE(surface.PaperSizes(300));
    EXPECT_TRUE(surface.PaperBins(7));
    EXPECT_FALSE(surface.PaperBins(1));
    // With no devices even index 0 is out of range, and the answer is a null string instead of an
    // exception.
    EXPECT_EQ(surface.Devices(0), QString());
}

TEST(PrintSurfaceSetup, PrintingWithoutAPrinterRaisesPrinterNotAvailable)
{
    PrintSurface surface;
    if (surface.DeviceCount() > 0)
        GTEST_SKIP() << "a printer is installed";
    int errors = 0;
    // Counting the signal shows that one failed PrintDoc reports once, not once at every layer it
    // passes through.
    QObject::connect(&surface, &PrintSurface::Error, [&] { ++errors; });
    surface.StartDoc();
    surface.Text(QStringLiteral("x"));
    surface.EndDoc();
    // The failure comes back as false, with its reason kept in ErrorCode; PrintDoc does not throw
    // here as the setters do.
    EXPECT_FALSE(surface.PrintDoc(false, 1, 1));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(surface.ErrorCode(), errPrinterNotAvailable);
}

TEST(PrintSurfaceSetup, ThePrintDialogOpensWithTheJobAndGivesBackEveryChoice)
{
    PrintSurface surface;
    surface.StartDoc();
    // StartDoc opens page 1 and the loop adds four, which gives the five pages the dialog is
    // expected to offer.
    for (int page = 1; page < 5; ++page)
        surface.NewPage();
    surface.EndDoc();
    // (Without a printer that prints on two sides, the duplex choice is the queue test's.)
    PrintJob job;
    job.Copies = 2;
    auto& ui = testing_support::FakeUi();
    // Each queued reply plays the user for one dialog: it sees the printer as the dialog was given
    // it, changes it, and returns true to accept or false to cancel.
    ui.PrintDialogReplies.append([](QPrinter& printer) {
        // What the dialog shows is what will be used.
        EXPECT_EQ(printer.copyCount(), 2);
        EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 4);
        printer.setCopyCount(3);
        printer.setCollateCopies(false);
        return true;
    });
    ASSERT_TRUE(surface.PrintDialog(job, true));
    EXPECT_EQ(ui.CallsOf(QStringLiteral("PrintDialog")).last().Style, 5) << "the range offered is the document's";
    EXPECT_EQ(job.FromPage, 2);
    EXPECT_EQ(job.ToPage, 4);
    EXPECT_EQ(job.Copies, 3);
    EXPECT_FALSE(job.Collate);

    // The next dialog opens with those choices; cancelled, it changes nothing.
    ui.PrintDialogReplies.append([](QPrinter& printer) {
        EXPECT_EQ(printer.copyCount(), 3);
        EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
        EXPECT_EQ(printer.fromPage(), 2);
        EXPECT_EQ(printer.toPage(), 4);
        // The printer is changed before the cancel, so the job keeps its 3 copies only if choices
        // are copied back after an accepted dialog.
        printer.setCopyCount(9);
        return false;
    });
    EXPECT_FALSE(surface.PrintDialog(job, true));
    EXPECT_EQ(job.Copies, 3);

    // Printing into a file: the job names the file instead of a printer.
    ui.PrintDialogReplies.append([](QPrinter& printer) {
        printer.setOutputFileName(QStringLiteral("/tmp/chosen.pdf"));
        // The job still holds pages 2 to 4 from the first dialog; choosing all pages must reset
        // that range to 0.
        printer.setPrintRange(QPrinter::AllPages);
        return true;
    });
    ASSERT_TRUE(surface.PrintDialog(job, true));
    EXPECT_EQ(job.OutputFile, QStringLiteral("/tmp/chosen.pdf"));
    EXPECT_EQ(job.FromPage, 0) << "all pages";
}

TEST(PrintSurfaceSetup, NoRangeIsOfferedForADocumentStillToBeBuilt)
{
    PrintSurface surface;
    auto& ui = testing_support::FakeUi();
    // Opens one dialog with a fresh job, accepts it unchanged and returns the page count offered
    // as the range, 0 when none is. The untouched job must come back with no range in each case.
    const auto offered = [&](bool thisDocument) {
        PrintJob job;
        ui.PrintDialogReplies.append([](QPrinter&) { return true; });
        EXPECT_TRUE(surface.PrintDialog(job, thisDocument));
        EXPECT_EQ(job.FromPage, 0);
        EXPECT_EQ(job.ToPage, 0);
        return ui.CallsOf(QStringLiteral("PrintDialog")).last().Style;
    };
    EXPECT_EQ(offered(true), 0) << "no document";
    surface.StartDoc();
    surface.NewPage();
    surface.EndDoc();
    EXPECT_EQ(offered(false), 0) << "the document shown is not the one to print";
    EXPECT_EQ(offered(true), 2);
}

} // namespace
