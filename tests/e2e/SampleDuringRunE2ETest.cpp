// Output runs and the page layout window's sample take turns on the current surface: the window
// activated during an export leaves the exported file as it would be without, and a run asked for while
// the sample is drawn waits for it.

#include "DocumentText.h"
#include "OutputRunFixture.h"
#include "tests/program/common/ProgramWindows.h"
#include "OutsideTools.h"
#include "PdfCheck.h"
#include "RecordingUiServices.h"

#include "program/common/Globals.h"
#include "program/preferences/frmPageLayoutPreferences.h"
#include "program/preview/frmPreview.h"
#include "program/settings/clsOptions.h"

#include "platform/printsurface/PrintSurface.h"

#include <QApplication>
#include <QRegularExpression>

using namespace testing_support;

namespace {

// Both tests set two surfaces against each other: the preview's, which output runs draw on, and
// the page layout window's own, which holds the sample.
class SampleDuringRunTest : public OutputRunTest {
protected:
    void SetUp() override
    {
        OutputRunTest::SetUp();
        // Two exports made one after the other are compared as text, so a printed date or time
        // must not differ between them.
        FakeUi().FixedNow = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    }

    static frmPageLayoutPreferences& Dialog() { return frmPageLayoutPreferences::Instance(); }

    // The window becomes the active one: its activation draws the sample.
    static void Activate() { program_test::ActivateWindow(Dialog()); }

    void ExportPdf(const QString& pdf, const QString& source) { Export({source}, pdf, 99); }

    // Reads the window's own surface, whichever surface is current.
    static QString SampleText() { return JoinedText(Dialog().Vp->GetDocument()); }
};

// The same source is exported twice, first undisturbed as the reference, then with the window
// activated in the middle.
TEST_F(SampleDuringRunTest, ActivatingThePageLayoutWindowDuringAnExportLeavesTheExportAsItIs)
{
    REQUIRE_TOOL(pdfinfo, "pdfinfo");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    // Long enough for more than ten pages, so that page 3 falls well inside the run.
    const QString source = WriteSource(QStringLiteral("long.vbs"), 1200);
    // The window has been activated before either export, so its first activation is not a
    // difference between them.
    Activate();
    const QString alone = m_folder.filePath(QStringLiteral("alone.pdf"));
    ExportPdf(alone, source);

    int activations = 0;
    QObject::connect(frmPreview::Instance().vsPrinter, &platform::PrintSurface::NewPageEvent, [&] {
        // The counter moves only when page 3 starts, since && skips it on other pages. It is 0 the
        // first time, which activates the window; the check for 1 below proves that this happened
        // and that page 3 came once.
        if (frmPreview::Instance().vsPrinter->CurrentPage() == 3 && activations++ == 0)
            Activate();
    });
    const QString meanwhile = m_folder.filePath(QStringLiteral("meanwhile.pdf"));
    ExportPdf(meanwhile, source);
    ASSERT_EQ(activations, 1);
    EXPECT_SOUND_PDF(alone);
    EXPECT_SOUND_PDF(meanwhile);

    const auto pages = [&](const QString& pdf) {
        // A line such as "Pages:   24" gives 24. Without a match the result is 0, and the check
        // for more than 10 keeps two unreadable files from passing as equal.
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool(pdfinfo, {pdf}).Output);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    EXPECT_GT(pages(alone), 10);
    EXPECT_EQ(pages(meanwhile), pages(alone));
    const QString text = RunTool(pdftotext, {meanwhile, QStringLiteral("-")}).Output;
    EXPECT_EQ(text, RunTool(pdftotext, {alone, QStringLiteral("-")}).Output);
    // The source's last line is there, so the listing ran to its end.
    EXPECT_TRUE(text.contains(QStringLiteral("x1200 = 1200")));
    EXPECT_TRUE(FakeUi().CallsOf(QStringLiteral("ShowModal")).isEmpty());

    // The sample asked for during the run is drawn from the event loop once it ended.
    EXPECT_EQ(g_vsPrinter, frmPreview::Instance().vsPrinter);
    // The current surface changes from the preview's to the window's only in this call, which
    // shows that the sample was held back and not drawn inside the export.
    program_test::RunWaitingWork();
    EXPECT_EQ(g_vsPrinter, Dialog().Vp);
    EXPECT_EQ(Dialog().Vp->DocumentState(), platform::docEnded);
    EXPECT_FALSE(SampleText().contains(QStringLiteral("x1200")));
}

// The reverse case: the request comes from inside the sample's own page event.
TEST_F(SampleDuringRunTest, ARunAskedForWhileTheSampleIsDrawnStartsFromTheEventLoopOnceItIsDrawn)
{
    const QString source = WriteSource(QStringLiteral("short.vbs"), 40);
    bool asked = false;
    bool drawingSample = false;
    bool runNestedInTheSample = false;
    bool sampleDrawnWhenTheRunStarted = false;
    QObject::connect(Dialog().Vp, &platform::PrintSurface::NewPageEvent, [&] {
        if (asked)
            return;
        // Set before Run, so that later pages of the sample do not ask for a second run.
        asked = true;
        Run({source});
        // Nothing of the run happened yet.
        EXPECT_EQ(frmPreview::Instance().vsPrinter->PageCount(), 0);
    });
    QObject::connect(frmPreview::Instance().vsPrinter, &platform::PrintSurface::NewPageEvent, [&] {
        // Once true it stays true, so one page of the run printed inside the sample is enough to
        // fail. The next flag is written anew by each page of the run.
        runNestedInTheSample = runNestedInTheSample || drawingSample;
        sampleDrawnWhenTheRunStarted = Dialog().Vp->DocumentState() == platform::docEnded;
    });
    // Activate draws the sample before it returns, so the flag is true exactly while a page of the
    // run would be nested.
    drawingSample = true;
    Activate();
    drawingSample = false;
    // Without this the checks below could pass although the sample never started a page.
    ASSERT_TRUE(asked);
    EXPECT_EQ(frmPreview::Instance().vsPrinter->PageCount(), 0) << "the run waits for the event loop";
    program_test::RunWaitingWork();
    EXPECT_FALSE(runNestedInTheSample);
    EXPECT_TRUE(sampleDrawnWhenTheRunStarted);

    const QString listing = JoinedText(frmPreview::Instance().vsPrinter->GetDocument());
    // "x40" belongs to the source and "intTotal" to the sample; each must be found on its own
    // surface and be absent from the other.
    EXPECT_TRUE(listing.contains(QStringLiteral("x40"))) << listing.right(200).toStdString();
    EXPECT_FALSE(listing.contains(QStringLiteral("intTotal")));
    EXPECT_TRUE(SampleText().contains(QStringLiteral("intTotal")));
    EXPECT_FALSE(SampleText().contains(QStringLiteral("x40")));
    EXPECT_EQ(g_vsPrinter, frmPreview::Instance().vsPrinter);
}

} // namespace
