// The main window's panes on every resize, and the two splitter bars. All lengths are twips.

#include "program/common/lvwFunctions.h"
#include "platform/widgets/ColorPicker.h"
#include "program/shell/DirTree.h"
#include "program/shell/SplitterBar.h"
#include "program/shell/Twips.h"
#include "program/shell/frmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

using namespace twips;

namespace {

constexpr int kBarThickness = 60;
// Each pane keeps room to be used whatever the window's size and the stored splitter places: the filter
// bar and file buttons, a few rows of the tree and the list, the source format bar.
constexpr int kLeftPaneMinimumWidth = 3300;
constexpr int kRightPaneMinimumWidth = 4500;
constexpr int kTreeMinimumHeight = 1200;
constexpr int kListMinimumHeight = 1500;
constexpr int kSourceMinimumHeight = 900;

// A bar's place between the room the pane before it needs and the room the pane after it needs; the
// first wins when there is not room for both.
int BarPlace(int position, int before, int inner, int after)
{
    return std::max(before, std::min(position, inner - (kBarThickness + 1) - after));
}

} // namespace

int frmMain::LeftPaneMinimumWidth() const
{
    return std::max(kLeftPaneMinimumWidth, Width(tbMiniToolbar) + 60);
}

int frmMain::RightPaneMinimumWidth() const
{
    return std::max(kRightPaneMinimumWidth, platform::PixelsToTwipsX(tbSource->sizeHint().width()) + 220);
}

int frmMain::TopLeftMinimumHeight() const
{
    return Top(txtHomeDirectory) + Height(txtHomeDirectory) + kTreeMinimumHeight;
}

int frmMain::BottomLeftMinimumHeight() const
{
    return Height(picFileFilter) + kListMinimumHeight + Height(picFileSelectionButtons) + 30;
}

int frmMain::VerticalBarPlace(int wanted) const
{
    return BarPlace(wanted, LeftPaneMinimumWidth(), InnerWidth(picOuterFrame), RightPaneMinimumWidth());
}

int frmMain::HorizontalBarPlace(int wanted) const
{
    return BarPlace(wanted, TopLeftMinimumHeight(), InnerHeight(picLeft), BottomLeftMinimumHeight());
}

void frmMain::SetMinimumWindowSize()
{
    // The frame's borders and the rounding of twips to pixels.
    constexpr int kSlack = 90;
    const int width = LeftPaneMinimumWidth() + kBarThickness + 1 + RightPaneMinimumWidth() + kSlack;
    const int left = TopLeftMinimumHeight() + kBarThickness + 1 + BottomLeftMinimumHeight();
    const int right = Height(lblFileName) + kSourceMinimumHeight + Height(tbSource) + 50;
    const int height = 10 + std::max(left, right) + kSlack;
    // The window's least size follows from its client's, with the menu, toolbar and status bar.
    centralWidget()->setMinimumSize(platform::TwipsToPixels(QSize(width, height)));
}

void frmMain::Form_Resize()
{
    if (!sbStatusBar)
        return;
    const int h = std::max(InnerHeight(this) - Height(sbStatusBar) - Height(tbMain) - Height(menuBar()), 0);
    const int w = std::max(InnerWidth(this) - 120, 0);
    // Docked under the toolbar: the frame keeps its place and the client's width; the height takes effect.
    setUpdatesEnabled(false);
    Move(picOuterFrame, 0, 0, std::max(w, Width(centralWidget())), h);
    setUpdatesEnabled(true);
    picRight_Resize();
    picLeft_Resize();
}

void frmMain::picOuterFrame_Resize()
{
    const int H = InnerHeight(picOuterFrame);
    const int b = VerticalBarPlace(m_verticalBarPlace);
    Move(picLeft, 0, 10, b - 1, H - 10);
    Move(spltVertical, b, 0, kBarThickness, H);
    Move(picRight, b + 61, 10, InnerWidth(picOuterFrame) - (b + 61), H - 10);
    picLeft_Resize();
}

void frmMain::picLeft_Resize()
{
    const int a = Width(picLeft);
    const int t = HorizontalBarPlace(m_horizontalBarPlace);
    Move(picTopLeft, 0, 0, a, t - 2);
    Move(spltHorizontal, 0, t, a, kBarThickness);
    Move(picBottomLeft, 0, t + 61, a, InnerHeight(picLeft) - (t + 61));
}

void frmMain::picTopLeft_Resize()
{
    const int W = Width(picTopLeft);
    SetLeft(lblHomeSite, 50);
    SetTop(lblHomeSite, 30);
    SetLeft(txtHomeDirectory, 50);
    SetWidth(txtHomeDirectory, W - Width(cmdBrowseHomeSiteDirectory) - 50 - 50);
    const int treeTop = Top(txtHomeDirectory) + Height(txtHomeDirectory) - 30;
    Move(dirTree, 0, treeTop, W - 30, Height(picTopLeft) - treeTop);
    SetLeft(cmdBrowseHomeSiteDirectory, W - Width(cmdBrowseHomeSiteDirectory) - 60);
}

void frmMain::picBottomLeft_Resize()
{
    const int W = Width(picBottomLeft);
    const int Hb = Height(picBottomLeft);
    Move(picFileSelectionButtons, 0, Hb - Height(picFileSelectionButtons), W - 30, Height(picFileSelectionButtons));
    Move(picFileFilter, 0, 0, W - 30, Height(picFileFilter));
    SetWidth(txtFileFilter, Width(picFileFilter) - Left(txtFileFilter) - 50 - Width(cmdApply));
    SetLeft(cmdApply, Left(txtFileFilter) + Width(txtFileFilter) + 20);
    const int listTop = Top(picFileFilter) + Height(picFileFilter);
    Move(lvwFiles, 30, listTop, W - 30 - 50, Hb - listTop - Height(picFileSelectionButtons) - 30);
    SetTop(cmdCancelSearch, (Hb - Height(cmdCancelSearch)) / 2);
    SetLeft(cmdCancelSearch, (W - Width(cmdCancelSearch)) / 2);
    lvwFunctions::AutoSizeLastColumn(*lvwFiles);
}

void frmMain::picRight_Resize()
{
    const int Wr = Width(picRight);
    const int Hr = Height(picRight);
    Move(lblFileName, 30, 20, Wr - 30 - 90, Height(lblFileName));
    // Under the label, not over its foot.
    Move(rtfSource, 0, Top(lblFileName) + Height(lblFileName), Wr - 60, Hr - Height(lblFileName) - Height(tbSource) - 80);
    // The bar sits at the pane's foot, measured from the pane's own top within its frame.
    Move(tbSource, 0, Hr - Height(tbSource) - 25, Width(lblFileName) - 100, Height(tbSource));
}

void frmMain::MoveVerticalBar(qint32 x)
{
    Move(spltVertical, Left(spltVertical) - 30 + x, 0, kBarThickness, InnerHeight(picOuterFrame));
}

void frmMain::MoveHorizontalBar(qint32 y)
{
    Move(spltHorizontal, 0, Top(spltHorizontal) - 30 + y, InnerWidth(picLeft), kBarThickness);
}

void frmMain::spltVertical_MouseDown(Qt::MouseButton button, qint32 x)
{
    if (button != Qt::LeftButton)
        return;
    MoveVerticalBar(x);
    spltVertical->SetDragging(true);
}

void frmMain::spltVertical_MouseMove(qint32 x)
{
    if (spltVertical->Dragging())
        MoveVerticalBar(x);
}

void frmMain::spltVertical_MouseUp(qint32 x)
{
    if (!spltVertical->Dragging())
        return;
    spltVertical->SetDragging(false);
    MoveVerticalBar(x);
    m_verticalBarPlace = VerticalBarPlace(Left(spltVertical));
    picOuterFrame_Resize();
}

void frmMain::spltHorizontal_MouseDown(Qt::MouseButton button, qint32 y)
{
    if (button != Qt::LeftButton)
        return;
    spltHorizontal->SetDragging(true);
    MoveHorizontalBar(y);
}

void frmMain::spltHorizontal_MouseMove(qint32 y)
{
    if (spltHorizontal->Dragging())
        MoveHorizontalBar(y);
}

void frmMain::spltHorizontal_MouseUp(qint32 y)
{
    if (!spltHorizontal->Dragging())
        return;
    spltHorizontal->SetDragging(false);
    MoveHorizontalBar(y);
    m_horizontalBarPlace = HorizontalBarPlace(Top(spltHorizontal));
    picLeft_Resize();
}
