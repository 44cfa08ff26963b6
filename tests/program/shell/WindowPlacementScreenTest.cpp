// Where the program's windows stand on a desktop with a window manager: frames, title bars and close
// boxes on the screen, where the user can reach them.

#include "program/preview/frmPreview.h"
#include "program/settings/clsOptions.h"

#include "tests/program/common/ProgramTestFixture.h"
#include "tests/program/common/ProgramWindows.h"

#include <QDeadlineTimer>
#include <QScreen>
#include <QTest>

namespace {

class WindowPlacementTest : public program_test::ProgramTestFixture {
protected:
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        g_Options = clsOptions();
        g_Options.LoadOptions();
    }

    void TearDown() override
    {
        program_test::UnloadProgramWindows();
        ProgramTestFixture::TearDown();
    }

    // The window's outer frame once the window manager has put one around it.
    static QRect FrameOf(QWidget& window)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QDeadlineTimer deadline(5000);
        while (window.frameGeometry() == window.geometry() && !deadline.hasExpired())
            QTest::qWait(20);
        EXPECT_NE(window.frameGeometry(), window.geometry()) << "the window manager put no frame around it";
        return window.frameGeometry();
    }
};

std::string Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

TEST_F(WindowPlacementTest, ThePreviewWindowsTitleBarAndCloseBoxAreOnTheScreen)
{
    frmPreview& preview = frmPreview::Instance();
    const QRect frame = FrameOf(preview);
    const QRect screen = preview.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame.topLeft()) && screen.contains(frame.topRight()))
        << "frame " << Text(frame) << " on screen " << Text(screen);
    EXPECT_LE((frame.topLeft() - screen.topLeft()).manhattanLength(), 2) << Text(frame);
}

} // namespace
