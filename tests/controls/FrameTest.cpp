/*
 * Checks a frame's geometry, its saved properties and its refusals against a fake site, without a
 * real host. The fixture gives every test a new, visible frame in design mode whose ambient font
 * is its own font. The geometry tests compare the rules, kept in twips, with the measured pixels
 * of the title and the frame. The others watch what goes into the property bag, which changes the
 * site is told of, and which calls throw.
 */
#include "FakeHost.h"
#include "controls/frame/Frame.h"
#include "platform/vb/Twips.h"
#include "platform/vb/VbError.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace bwFrame;
using controls_test::FakeSite;
using platform::com::PropertyBag;

namespace {

class FrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        site.Name = QStringLiteral("Frame1");
        // Design mode, because BottomLineVisible cannot be read in run mode; the test of that rule
        // switches the mode itself.
        site.RunMode = false;
        // As on a real host, the frame inherits the host window's font, which is the ambient font.
        site.AmbientFont = frame.font();
        frame.SetSite(&site);
        frame.InitProperties();
        frame.show();
    }

    QLabel* Title() const { return frame.findChild<QLabel*>(QStringLiteral("Title")); }
    void ResizeTwips(double width, double height)
    {
        // Rounds to whole pixels, so the frame may miss the size asked for: at 12 twips to the
        // pixel, 1650 gives 138 pixels, or 1656 twips. Tests therefore measure the result with
        // InnerWidth and HeightTwips.
        frame.resize(qRound(width / platform::TwipsPerPixelX()), qRound(height / platform::TwipsPerPixelY()));
    }
    float InnerWidth() const { return float(frame.width() * platform::TwipsPerPixelX()); }
    float HeightTwips() const { return float(frame.height() * platform::TwipsPerPixelY()); }

    // Declared before the frame, which keeps a pointer to it, so that it is destroyed after the
    // frame.
    FakeSite site;
    Frame frame;
};

// The title starts 50 twips in, the rule 100 twips to the right of the title, and the grey and
// white lines lie 10 twips above and below the title's middle. For a title of 40 by 13 pixels at
// 15 twips each, the right edge is 650, so the rule starts at 750, with grey at 87.5 and white at
// 107.5.
TEST_F(FrameTest, UpperRuleFollowsTheMeasuredCaption)
{
    QFont bold(QStringLiteral("MS Sans Serif"), 8);
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    frame.SetFont(bold);
    frame.SetCaption(QStringLiteral("Fonts:"));

    const QRectF title = frame.TitleTwips();
    EXPECT_EQ(title.left(), 50);
    EXPECT_EQ(title.width(), Title()->width() * platform::TwipsPerPixelX());
    EXPECT_GT(title.width(), 0);
    EXPECT_EQ(Title()->pos(), QPoint(qRound(50 / platform::TwipsPerPixelX()), 0));

    const Line& grey = frame.Line1(0);
    const Line& white = frame.Line1(1);
    EXPECT_FLOAT_EQ(grey.X1, float(title.right()) + 100);
    EXPECT_FLOAT_EQ(grey.Y1, float(title.height()) / 2 - 10);
    EXPECT_FLOAT_EQ(grey.Y2, grey.Y1);
    // The full inner width is added to the start, so the line ends beyond the frame's right edge.
    EXPECT_FLOAT_EQ(grey.X2, InnerWidth() + grey.X1);
    EXPECT_FLOAT_EQ(white.X1, grey.X1);
    EXPECT_FLOAT_EQ(white.X2, grey.X2);
    EXPECT_FLOAT_EQ(white.Y1, grey.Y1 + 20);
    EXPECT_FLOAT_EQ(white.Y2, white.Y1);
}

// A caption of spaces counts as blank: both the title's indent and the gap before the rule fall
// away.
TEST_F(FrameTest, BlankCaptionStartsTheRuleAtTheLeftEdge)
{
    frame.SetCaption(QStringLiteral("   "));
    EXPECT_EQ(frame.TitleTwips().left(), 0);
    EXPECT_EQ(Title()->x(), 0);
    EXPECT_EQ(frame.Line1(0).X1, 0);
    EXPECT_EQ(frame.Line1(1).X1, 0);
}

TEST_F(FrameTest, BottomRuleSitsFiftyTwipsAboveTheBottom)
{
    frame.SetBottomLineVisible(true);
    ResizeTwips(3000, 1650);
    const Line& grey = frame.Line2(0);
    const Line& white = frame.Line2(1);
    EXPECT_FLOAT_EQ(grey.Y1, HeightTwips() - 50);
    EXPECT_FLOAT_EQ(white.Y1, HeightTwips() - 30);
    EXPECT_EQ(grey.X1, 0);
    EXPECT_FLOAT_EQ(grey.X2, InnerWidth());
    EXPECT_TRUE(grey.Visible && white.Visible);
    // The round figures hold only where 1650 twips are a whole 110 pixels: 1650 - 50 = 1600 and
    // 1650 - 30 = 1620.
    if (platform::TwipsPerPixelY() == 15) {
        EXPECT_FLOAT_EQ(grey.Y1, 1600);
        EXPECT_FLOAT_EQ(white.Y1, 1620);
    }

    frame.SetBottomLineVisible(false);
    EXPECT_FALSE(frame.Line2(0).Visible || frame.Line2(1).Visible);
}

// Setting the font does not move the rule; the next resize does, and then uses the title's new
// width.
TEST_F(FrameTest, FontAloneLeavesTheRuleUntilTheNextLayout)
{
    frame.SetCaption(QStringLiteral("Fonts:"));
    const float before = frame.Line1(0).X1;
    QFont large = frame.Font();
    large.setPointSize(large.pointSize() * 3);
    frame.SetFont(large);
    EXPECT_EQ(frame.Line1(0).X1, before);

    ResizeTwips(5000, 1200);
    EXPECT_GT(frame.Line1(0).X1, before);
    EXPECT_FLOAT_EQ(frame.Line1(0).X1, float(frame.TitleTwips().right()) + 100);
}

// The properties are set in one order and written in another: the site hears of them in call
// order, while the bag keeps its own fixed order. The bag then goes through its text form into a
// second frame, which must come out equal.
TEST_F(FrameTest, DefaultsAreNotWrittenAndOthersKeepTheirOrder)
{
    PropertyBag empty;
    frame.WriteProperties(empty);
    EXPECT_TRUE(empty.IsEmpty()) << empty.Text().toStdString();

    QFont bold = site.AmbientFont;
    bold.setBold(true);
    frame.SetBottomLineVisible(true);
    frame.SetFont(bold);
    frame.SetCaption(QStringLiteral("Paper Bin:"));
    frame.SetAlignment(2);
    EXPECT_EQ(site.Changed, QStringList({"BottomLineVisible", "Font", "Caption", "Alignment"}));

    PropertyBag bag;
    frame.WriteProperties(bag);
    EXPECT_EQ(bag.Names(), QStringList({"Alignment", "Caption", "Font", "BottomLineVisible"}));

    FakeSite otherSite;
    otherSite.RunMode = false;
    Frame loaded;
    loaded.SetSite(&otherSite);
    loaded.ReadProperties(PropertyBag::FromDesignText(bag.Text()));
    EXPECT_EQ(loaded.Alignment(), 2);
    EXPECT_EQ(loaded.Caption(), "Paper Bin:");
    EXPECT_EQ(loaded.Font(), bold);
    EXPECT_TRUE(loaded.BottomLineVisible());
    EXPECT_TRUE(loaded.Line2(0).Visible);
    EXPECT_TRUE(otherSite.Changed.isEmpty()) << "loading is not a change";
}

TEST_F(FrameTest, AbsentPropertiesKeepTheDesignCaptionAndTakeTheAmbientFont)
{
    // Changed after SetUp, so the expected font can only come from asking the site again during
    // ReadProperties.
    site.AmbientFont = QFont(QStringLiteral("DejaVu Serif"), 11);
    frame.ReadProperties(PropertyBag());
    EXPECT_EQ(frame.Caption(), "Caption");
    EXPECT_EQ(frame.Font(), site.AmbientFont);
    EXPECT_EQ(frame.Alignment(), 0);
    EXPECT_FALSE(frame.BottomLineVisible());
}

TEST_F(FrameTest, BottomLineVisibleCannotBeReadWhileTheHostRuns)
{
    frame.SetBottomLineVisible(true);
    EXPECT_TRUE(frame.BottomLineVisible());
    // The frame asks the site for the mode at each read, so the same property that was readable
    // two lines earlier now throws.
    site.RunMode = true;
    try {
        (void)frame.BottomLineVisible();
        ADD_FAILURE() << "read in user mode";
    } catch (const platform::VbError& error) {
        EXPECT_EQ(error.Number, 393);
        EXPECT_TRUE(error.Source.isEmpty());
    }
    PropertyBag bag;
    frame.WriteProperties(bag);
    EXPECT_EQ(bag.Names(), QStringList({"BottomLineVisible"})) << "saving still works in user mode";
}

TEST_F(FrameTest, AlignmentOutsideTheLabelsRangeIsRefused)
{
    // The two values just outside the accepted range; the alignment must still be 0 after both
    // refusals.
    for (qint16 value : {qint16(-1), qint16(3)}) {
        EXPECT_THROW(frame.SetAlignment(value), platform::VbError) << value;
    }
    EXPECT_EQ(frame.Alignment(), 0);
}

} // namespace
