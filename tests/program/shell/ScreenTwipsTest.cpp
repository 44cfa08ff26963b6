// Window designs in twips take the screen's own resolution. The suite runs this test on a screen of 96
// and on one of 144 dots per inch; QUILLERY_SCREEN_DPI names the one it asked for.

#include "program/common/ktCmDlg.h"
#include "program/settings/clsOptions.h"
#include "program/shell/DirTree.h"
#include "program/shell/Twips.h"
#include "program/shell/frmExport.h"

#include "tests/program/common/ProgramTestFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>
#include <memory>

namespace {

struct AtResolution {
    int Dpi;
    QSize CommonDialog;    // 375 x 360 twips
    QSize ExportDialog;    // 5175 x 3210 twips
    int TreeMargin;        // 50 twips
    QRect Placed;          // 1440, 720, 2880, 30 twips
};

// An inch has 1440 twips, so a pixel is 15 twips at 96 dots per inch and 10 at 144. The common
// dialog's 375 twips make 25 pixels on the first screen and 37.5, taken to 38, on the second; the
// tree margin of 50 gives 3.33, taken to 3, and 5.
const AtResolution kResolutions[] = {
    {96, {25, 24}, {345, 214}, 3, {96, 48, 192, 2}},
    {144, {38, 36}, {518, 321}, 5, {144, 72, 288, 3}},   // halves go to the even pixel
};

class ScreenTwipsTest : public program_test::ProgramTestFixture {
protected:
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        const int dpi = qEnvironmentVariableIntValue("QUILLERY_SCREEN_DPI");
        for (const AtResolution& resolution : kResolutions) {
            if (resolution.Dpi == dpi)
                expected = &resolution;
        }
        // An unset or non-numeric variable reads as 0, which matches no row, so the test stops
        // here instead of going on without expectations.
        ASSERT_NE(expected, nullptr) << "QUILLERY_SCREEN_DPI=" << dpi;
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->logicalDotsPerInchX(), dpi);
        ASSERT_EQ(screen->logicalDotsPerInchY(), dpi);
    }

    const AtResolution* expected = nullptr;
};

TEST_F(ScreenTwipsTest, WindowsTakeTheirDesignSizesAtTheScreensResolution)
{
    ktCmDlg control;
    EXPECT_EQ(control.size(), expected->CommonDialog);

    g_Options = clsOptions();
    g_Options.LoadOptions();
    const std::unique_ptr<frmExport> dialog(new frmExport);
    EXPECT_EQ(dialog->size(), expected->ExportDialog);

    DirTree tree;
    // Qt holds back the resize event of a hidden widget until it is shown, so showing the tree
    // first lets the resize take effect before the geometry is read.
    tree.show();
    tree.resize(240, 180);
    const QRect view = tree.findChild<QTreeWidget*>(QStringLiteral("DirTree"))->geometry();
    EXPECT_EQ(view.topLeft(), QPoint(expected->TreeMargin, expected->TreeMargin));
}

TEST_F(ScreenTwipsTest, MainWindowPlacesGoToPixelsAndReadBackAsTwips)
{
    QWidget parent;
    auto* control = new QWidget(&parent);
    twips::Move(control, 1440, 720, 2880, 30);
    EXPECT_EQ(control->geometry(), expected->Placed);
    // The four values are multiples of both 15 and 10, so nothing is lost to rounding on the way
    // back: 30 twips become 2 or 3 pixels and then 30 again.
    EXPECT_EQ(twips::Left(control), 1440);
    EXPECT_EQ(twips::Top(control), 720);
    EXPECT_EQ(twips::Width(control), 2880);
    EXPECT_EQ(twips::Height(control), 30);
}

} // namespace
