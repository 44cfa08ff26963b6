// Print works on whatever surface is current; after the window that owned it has closed it reaches the
// print dialog all the same.

#include "program/shell/frmMain.h"

#include "platform/printsurface/PrintSurface.h"

#include "tests/program/common/ProgramWindows.h"

#include <QApplication>
#include <functional>
#include <memory>

namespace {

using testing_support::FakeUi;

class PrintAfterClosingTest : public program_test::ProgramWindowsTest {
protected:
    void TearDown() override
    {
        m_main.reset();
        ProgramWindowsTest::TearDown();
    }

    // Shows a preference dialog and lets its activation draw the sample, which makes its surface current.
    static void DrawSample(preferences::PreferenceDialog& dialog)
    {
        dialog.Display();
        program_test::ActivateWindow(dialog);
        program_test::RunWaitingWork();
        ASSERT_EQ(g_vsPrinter, dialog.Vp);
    }

    // The user closes a window with its close box; a window that unloads goes at once.
    static void CloseBox(QWidget& window)
    {
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<frmMain> m_main;
};

TEST_F(PrintAfterClosingTest, PrintReachesThePrintDialogAfterTheWindowOfTheCurrentSurfaceCloses)
{
    const struct {
        const char* What;
        std::function<void()> Close;
    } cases[] = {
        {"preview window", [] {
             frmPreview& preview = frmPreview::Instance();
             preview.show();
             ASSERT_EQ(g_vsPrinter, preview.vsPrinter);
             CloseBox(preview);
             ASSERT_FALSE(frmPreview::IsLoaded());
         }},
        {"language preferences", [] {
             DrawSample(frmLanguagePreferences::Instance());
             CloseBox(frmLanguagePreferences::Instance());
             ASSERT_FALSE(frmLanguagePreferences::IsLoaded());
         }},
        {"page layout preferences", [] {
             DrawSample(frmPageLayoutPreferences::Instance());
             CloseBox(frmPageLayoutPreferences::Instance());
         }},
    };
    m_main = std::make_unique<frmMain>();
    for (const auto& c : cases) {
        c.Close();
        const auto dialogs = FakeUi().CallsOf(QStringLiteral("PrintDialog")).size();
        FakeUi().PrintDialogReplies << [](QPrinter&) { return false; };
        m_main->mnuOutputArray_Click(2);
        EXPECT_EQ(FakeUi().CallsOf(QStringLiteral("PrintDialog")).size(), dialogs + 1) << c.What;
        EXPECT_TRUE(Reports().isEmpty()) << c.What << ": " << Reports().join(QStringLiteral("\n")).toStdString();
        ASSERT_NE(g_vsPrinter, nullptr) << c.What;
        EXPECT_FALSE(g_vsPrinter->objectName().isEmpty()) << c.What;
    }
}

} // namespace
