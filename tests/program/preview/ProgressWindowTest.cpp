/*
 * Drives the one shared progress window through its public calls and reads the results back from
 * its widgets. The fixture builds a small print document for each test and publishes it through
 * g_vsPrinter, which the page indicator depends on. The window itself comes from
 * frmProgress::Instance() and outlives each test, so label texts and bar states carry over, while
 * the document and the abort flag start fresh.
 */
#include "RecordingUiServices.h"

#include "program/common/Globals.h"
#include "program/preview/frmProgress.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/widgets/ElidedLabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_vsPrinter = &m_surface;
        m_surface.StartDoc();
        // StartDoc already opens the first page, so two NewPage calls make the three pages that
        // the indicator tests expect.
        m_surface.NewPage();
        m_surface.NewPage();
        m_surface.EndDoc();
        g_bAbortRequested = false;
    }
    void TearDown() override
    {
        // m_surface dies with the fixture, so the global must not keep pointing at it.
        g_vsPrinter = nullptr;
        g_bAbortRequested = false;
    }

    platform::PrintSurface m_surface;
};

} // namespace

TEST_F(ProgressWindowTest, EveryControlIsThereByName)
{
    frmProgress& progress = frmProgress::Instance();
    // findChild matches object names exactly, including case, so the odd capitals in
    // imgApplicationNAme have to stay.
    for (const char* name : {"imgApplicationNAme", "pbrSite", "lblFile", "pbrFile", "lblProgressPage", "cmdAbort", "stMain"})
        EXPECT_NE(progress.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(progress.cmdAbort->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(&frmProgress::Instance(), &progress);
}

TEST_F(ProgressWindowTest, PageIndicator)
{
    frmProgress& progress = frmProgress::Instance();
    progress.UpdateStatusPage(2);
    EXPECT_EQ(progress.lblProgressPage->text(), QStringLiteral("2 of 3"));
    // Page 0 leaves the label as it was, whereas a call with no argument takes the surface's
    // current preview page.
    progress.UpdateStatusPage(0);
    EXPECT_EQ(progress.lblProgressPage->text(), QStringLiteral("2 of 3"));
    progress.UpdateStatusPage();
    EXPECT_EQ(progress.lblProgressPage->text(), QStringLiteral("%1 of 3").arg(m_surface.PreviewPage()));
}

TEST_F(ProgressWindowTest, StatusFileLabelAndBars)
{
    frmProgress& progress = frmProgress::Instance();
    progress.DisplayStatus(QStringLiteral("Generating output.."));
    EXPECT_EQ(progress.stMain->currentMessage(), QStringLiteral("Generating output.."));
    progress.DisplayProgressStatus(1, QStringLiteral("a.vbs"));
    EXPECT_EQ(progress.lblFile->text(), QStringLiteral("a.vbs"));

    progress.StartProgress(1, 10);
    EXPECT_EQ(progress.pbrFile->minimum(), 1);
    // The maximum is start plus count: 1 + 10 = 11.
    EXPECT_EQ(progress.pbrFile->maximum(), 11);
    EXPECT_EQ(progress.pbrFile->value(), 1);
    progress.ShowProgress(1);
    progress.ShowProgress(1);
    // Two calls move the bar only from 1 to 2, because the first one still shows the starting
    // value.
    EXPECT_EQ(progress.pbrFile->value(), 2);
    progress.EndProgress(1);
    EXPECT_TRUE(progress.pbrFile->isHidden());
    // Component 2 has a counter but no bar.
    progress.StartProgress(2, 5);
    progress.ShowProgress(2);
}

TEST_F(ProgressWindowTest, ALongLineOrFileNameEndsInAnEllipsisInsideTheWindow)
{
    frmProgress& progress = frmProgress::Instance();
    progress.show();
    const int width = progress.width();
    const QString line = QStringLiteral("WScript.Echo \"") + QStringLiteral("a long message ").repeated(40) + QLatin1Char('"');
    progress.DisplayStatus(line);
    const QString name = QStringLiteral("a_very_long_name_").repeated(20) + QStringLiteral(".vbs");
    progress.DisplayProgressStatus(1, name);
    // Pending layout and resize events must run first, or the widths below would be measured too
    // early.
    QCoreApplication::processEvents();

    EXPECT_EQ(progress.width(), width);
    const QString shownLine = progress.stMain->currentMessage();
    EXPECT_TRUE(shownLine.endsWith(QChar(0x2026))) << shownLine.toStdString();
    // Without its final ellipsis, the shown text must be an unaltered beginning of the line.
    EXPECT_TRUE(line.startsWith(shownLine.chopped(1)));
    EXPECT_LE(progress.stMain->fontMetrics().horizontalAdvance(shownLine), progress.stMain->width());
    // The label keeps the whole name and shows what fits of it.
    EXPECT_EQ(progress.lblFile->text(), name);
    EXPECT_LE(progress.lblFile->mapTo(&progress, QPoint(progress.lblFile->width(), 0)).x(), progress.width());
    auto* label = qobject_cast<platform::ElidedLabel*>(progress.lblFile);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->ShownText().contains(QChar(0x2026)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->ShownText()), label->width());
    progress.hide();
}

TEST_F(ProgressWindowTest, CancelRequestsAStop)
{
    frmProgress::Instance().cmdAbort->click();
    EXPECT_TRUE(g_bAbortRequested);
}
