// The preview widget: zoom modes, painting only what is in view, the user's zoom and paging.

#include "SampleDocument.h"
#include "platform/printsurface/PreviewWidget.h"
#include "platform/printsurface/PrintSurface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each test gets a fresh ten-page sample document and an 800 by 600 widget that has been shown and
// painted once. The tests change the zoom or page on the surface, or send key and wheel events to
// the widget, then read the result back from whichever of the two holds it. PaintedPages tells
// about the last painting, so a test that changes the view has to call Paint before asking for it.
class PreviewTest : public testing::Test {
protected:
    void SetUp() override
    {
        testing_support::BuildSampleDocument(surface, 10);
        widget.resize(800, 600);
        widget.show();
        Paint();
    }

    // Paints the viewport as the screen would.
    void Paint()
    {
        // Grabbing renders the viewport at once, without waiting for the event loop; the picture
        // itself is dropped, as only the act of painting matters here.
        widget.viewport()->grab();
    }

    // Declared before the widget, which is constructed on a reference to it and is destroyed
    // first.
    PrintSurface surface;
    PreviewWidget widget{surface};
};

TEST_F(PreviewTest, EachZoomModeShowsItsPagesAndPaintsOnlyThoseInView)
{
    struct Case {
        int Mode;
        QList<int> Painted;
    };
    // Page 3 has a right-hand neighbour, so the two-page mode has a full pair, 3 and 4, to show.
    surface.SetPreviewPage(3);
    const Case cases[] = {
        {zmPercentage, {3}}, {zmTwoPages, {3, 4}}, {zmWholePage, {3}}, {zmPageWidth, {3}}, {zmStretch, {3}},
    };
    for (const Case& c : cases) {
        surface.SetZoomMode(c.Mode);
        Paint();
        EXPECT_EQ(widget.PaintedPages(), c.Painted) << "mode " << c.Mode;
    }
    surface.SetZoomMode(zmThumbnail);
    // A small window has room for only some of the thumbnails: fewer than 10 / 2 = 5 pages may be
    // painted, beginning with page 1 although the preview page is 3.
    widget.resize(320, 240);
    Paint();
    const QList<int> painted = widget.PaintedPages();
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_LT(painted.size(), surface.PageCount() / 2);
    EXPECT_EQ(painted.front(), 1);
}

TEST_F(PreviewTest, ScaleFollowsTheModeAndTheZoom)
{
    surface.SetZoomMode(zmPercentage);
    surface.SetZoom(100);
    const double atHundred = widget.Scale().width();
    // The scale is in pixels per twip, with 1440 twips to the inch: at 96 dpi and 100 percent it
    // is 96 / 1440, about 0.067.
    EXPECT_NEAR(atHundred, widget.logicalDpiX() / 1440.0, 1e-9);
    surface.SetZoom(50);
    EXPECT_NEAR(widget.Scale().width(), atHundred / 2, 1e-9);
    surface.SetZoomMode(zmWholePage);
    EXPECT_LE(widget.Scale().height() * surface.PageHeight(), widget.viewport()->height());
    surface.SetZoomMode(zmPageWidth);
    // The page width mode leaves 24 pixels of the viewport beside the page.
    EXPECT_NEAR(widget.Scale().width() * surface.PageWidth(), widget.viewport()->width() - 24, 1);
    surface.SetZoomMode(zmStretch);
    EXPECT_NE(widget.Scale().width(), widget.Scale().height());
}

TEST_F(PreviewTest, TheUserPagesWithTheKeysBetweenTheFirstAndLastPage)
{
    QList<int> before;
    int after = 0;
    QObject::connect(&surface, &PrintSurface::BeforeUserPage, [&](int page) { before.append(page); });
    QObject::connect(&surface, &PrintSurface::AfterUserPage, [&] { ++after; });
    auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent returns only after the widget has handled the key, so the page can be checked
        // straight away.
        QApplication::sendEvent(&widget, &event);
    };
    press(Qt::Key_PageDown);
    EXPECT_EQ(surface.PreviewPage(), 2);
    press(Qt::Key_End);
    const int last = surface.PageCount();
    EXPECT_EQ(surface.PreviewPage(), last);
    press(Qt::Key_PageDown);   // already on the last page: nothing happens
    press(Qt::Key_Home);
    press(Qt::Key_PageUp);
    EXPECT_EQ(surface.PreviewPage(), 1);
    // Six presses would be too simple a count: of the five keys sent, only Page Down to 2, End and
    // Home change the page. Page Down on the last page and Page Up on the first raise neither
    // signal.
    EXPECT_EQ(before, (QList<int>{2, last, 1}));
    EXPECT_EQ(after, 3);
}

TEST_F(PreviewTest, ControlWheelZoomsInPercentageMode)
{
    surface.SetZoomMode(zmWholePage);
    QList<double> before;
    int after = 0;
    QObject::connect(&surface, &PrintSurface::BeforeUserZoom, [&](double zoom) { before.append(zoom); });
    QObject::connect(&surface, &PrintSurface::AfterUserZoom, [&] { ++after; });
    // Turns the whole-page scale back into a percentage, the reverse of the scale at 100 percent:
    // half of that scale gives 50.
    const double shown = widget.Scale().width() * 1440.0 / widget.logicalDpiX() * 100.0;
    // An angle of 120 is one notch of the wheel, turned away from the user.
    QWheelEvent wheel(QPointF(100, 100), widget.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget.viewport(), &wheel);
    ASSERT_EQ(before.size(), 1);
    EXPECT_GT(before.front(), shown);
    EXPECT_EQ(after, 1);
    // The wheel leaves the whole-page mode, and the surface keeps exactly the zoom that
    // BeforeUserZoom announced.
    EXPECT_EQ(surface.ZoomMode(), zmPercentage);
    EXPECT_EQ(surface.Zoom(), before.front());
}

TEST_F(PreviewTest, APageIsDrawnOnPaperInTheEmptyArea)
{
    surface.SetZoomMode(zmWholePage);
    surface.SetBackColor(RGB(255, 255, 255));
    surface.SetEmptyColor(RGB(128, 128, 128));
    const QImage shot = widget.viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(128, 128, 128));
    // Somewhere on the page there is dark text.
    int dark = 0;
    // Looks at every second pixel both ways. The limit of 100 lies below the grey 128 of the empty
    // area, so only darker things such as text count.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);
}

} // namespace
