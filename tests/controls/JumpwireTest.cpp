/*
 * Drives a link label directly, with a fake site for its ambient values and one log that takes
 * both its events and its shell calls. SetUp connects all three before a test starts, and most
 * tests then clear the log so that it holds only their own steps. The tests cover saving and
 * loading, change notices, the order of events around a click, the hover highlight, and how the
 * control's size follows its caption or picture.
 */
#include "FakeHost.h"
#include "controls/linklabel/Jumpwire.h"
#include "platform/shellexec/ShellServices.h"
#include "platform/vb/VbError.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace JumpwireKit;
using controls_test::FakeSite;
using platform::com::PropertyBag;

namespace {

// Records events and shell hand-overs in one log, so their order shows.
class EventLog : public JumpwireEvents, public platform::ShellServices {
public:
    // Events and shell calls in the order they arrive; an opened address is entered as "open " and
    // the address.
    QStringList Entries;
    bool CancelJump = false;

    void Click() override { Entries << QStringLiteral("Click"); }
    void HyperJump(bool& Cancel) override
    {
        Entries << QStringLiteral("HyperJump");
        // Answers through the reference, which the control reads after the handler returns, before
        // it decides whether to open.
        Cancel = CancelJump;
    }
    void Change() override { Entries << QStringLiteral("Change"); }
    void Resize() override { Entries << QStringLiteral("Resize"); }

    // Runs in the middle of ShellOpen, so that a test can look at the control's state at that
    // moment. It must be set before anything is opened, as calling an empty std::function throws;
    // SetUp does so.
    std::function<void()> WhileOpening;
    qint32 ShellOpen(const QString& fileOrUrl) override
    {
        Entries << QStringLiteral("open ") + fileOrUrl;
        WhileOpening();
        // A value that HyperJumpReturnsTheShellResult can recognise when the control passes it on.
        return 42;
    }
    void OpenWith(const QString& fileName) override { Entries << QStringLiteral("open with ") + fileName; }

    QStringList Without(const QString& kind) const
    {
        // Works on a copy, so the log itself stays whole for later checks.
        QStringList kept = Entries;
        kept.removeAll(kind);
        return kept;
    }
};

class JumpwireTest : public testing::Test {
protected:
    void SetUp() override
    {
        site.Name = QStringLiteral("Jumpwire1");
        control.SetSite(&site);
        control.Advise(&log);
        // The cursor is sampled during the opening, because by the time a simulated click returns
        // the control has already changed it back.
        log.WhileOpening = [this] { cursorWhileOpening = control.cursor().shape(); };
        platform::SetShellServices(&log);
    }
    // The log is a member of the fixture, so the global pointer must not outlive it.
    void TearDown() override { platform::SetShellServices(nullptr); }

    QLabel* Label() const { return control.findChild<QLabel*>(QStringLiteral("Label1")); }
    QLabel* Image() const { return control.findChild<QLabel*>(QStringLiteral("Image1")); }
    void ShowNewInstance()
    {
        // Initialising and showing can raise events and notices of their own; clearing both lists
        // afterwards leaves a test only what it causes itself.
        control.InitProperties();
        control.show();
        log.Entries.clear();
        site.Changed.clear();
    }
    // Qt drops a move to where the pointer already is, which may be where an earlier test left it.
    void MoveMouseTo(QPoint at)
    {
        QTest::mouseMove(&control, QPoint(-20, -20));
        QTest::mouseMove(&control, at);
    }
    bool InLinkLook() const
    {
        // The look is read from the inner label, not from the control's Font and ForeColor, which
        // stay as the host set them. Both the underline and the link colour must be there.
        return Label()->font().underline()
            && Label()->palette().color(QPalette::WindowText) == platform::OleToQColor(control.LinkColor());
    }

    // The control is handed pointers to the site and the log, so both are declared before it and
    // destroyed after it.
    FakeSite site;
    EventLog log;
    Jumpwire control;
    Qt::CursorShape cursorWhileOpening = Qt::ArrowCursor;
};

// A new control takes its caption from the site's name and its font from the ambient font. Values
// equal to those defaults are left out of the bag, which is therefore empty.
TEST_F(JumpwireTest, NewInstanceWritesNothingToTheDesign)
{
    control.InitProperties();
    EXPECT_EQ(control.Caption(), "Jumpwire1");
    EXPECT_EQ(control.Font(), site.AmbientFont);
    PropertyBag bag;
    control.WriteProperties(bag);
    EXPECT_TRUE(bag.IsEmpty()) << bag.Text().toStdString();
}

TEST_F(JumpwireTest, WritesChangedPropertiesInTheirFixedOrderAndReadsThemBack)
{
    control.InitProperties();
    QFont font(QStringLiteral("DejaVu Serif"), 12);
    // Set in an order unlike the design's, to show the design's order wins.
    control.SetURL(QStringLiteral("https://example.org/"));
    // Standard is the default, so Style must be missing from the names below although it was set,
    // just as ForeColor and Hover, which were not touched.
    control.SetStyle(Standard);
    control.SetLinkColor(0x00008000);
    control.SetBackColor(0x00C0C0C0);
    control.SetBackStyle(Transparent);
    control.SetFont(font);
    control.SetCaption(QStringLiteral("Visit us"));
    QPixmap picture(5, 7);
    picture.fill(Qt::green);
    control.SetPicture(picture);
    control.SetEnabled(false);
    PropertyBag bag;
    control.WriteProperties(bag);
    EXPECT_EQ(bag.Names(),
              QStringList({"Caption", "Font", "BackStyle", "Enabled", "BackColor", "LinkColor", "Picture", "URL"}));

    FakeSite otherSite;
    Jumpwire loaded;
    loaded.SetSite(&otherSite);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Caption(), "Visit us");
    EXPECT_EQ(loaded.Font(), font);
    EXPECT_EQ(loaded.BackStyle(), Transparent);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.BackColor(), 0x00C0C0C0u);
    // ForeColor was not in the bag, so this is the default that reading falls back on.
    EXPECT_EQ(loaded.ForeColor(), 0x80000012u);
    EXPECT_EQ(loaded.LinkColor(), 0x00008000u);
    EXPECT_TRUE(loaded.Hover());
    EXPECT_EQ(loaded.URL(), "https://example.org/");
    EXPECT_EQ(loaded.Picture().size(), QSize(5, 7));
    EXPECT_TRUE(otherSite.Changed.isEmpty()) << "loading is not a change";
}

// Loading from an empty bag must give the same caption and font as InitProperties gives a new
// control.
TEST_F(JumpwireTest, AbsentPropertiesTakeTheSiteNameAndAmbientFont)
{
    PropertyBag empty;
    control.ReadProperties(empty);
    EXPECT_EQ(control.Caption(), "Jumpwire1");
    EXPECT_EQ(control.Font(), site.AmbientFont);
    EXPECT_EQ(control.BackStyle(), Opaque);
    EXPECT_TRUE(control.Enabled());
    EXPECT_EQ(control.Style(), Standard);
    EXPECT_TRUE(control.Picture().isNull());
}

TEST_F(JumpwireTest, OutOfRangeBackStyleOrStyleFailsWith380AndChangesNothing)
{
    using Setter = void (Jumpwire::*)(qint32);
    // The setters take a plain integer, so values outside the enumerations can be passed; each
    // property gets one on either side of its range.
    const struct {
        Setter set;
        qint32 value;
        const char* source;
    } cases[] = {
        {&Jumpwire::SetBackStyle, -1, "Jumpwire.BackStyle"},
        {&Jumpwire::SetBackStyle, 2, "Jumpwire.BackStyle"},
        {&Jumpwire::SetStyle, -1, "Jumpwire.Style"},
        {&Jumpwire::SetStyle, 2, "Jumpwire.Style"},
    };
    ShowNewInstance();
    for (const auto& c : cases) {
        try {
            (control.*c.set)(c.value);
            ADD_FAILURE() << c.source << " accepted " << c.value;
        } catch (const platform::VbError& error) {
            EXPECT_EQ(error.Number, 380);
            EXPECT_EQ(error.Source, c.source);
            EXPECT_EQ(error.Description, "Illegal Property Value");
        }
    }
    // The value must be checked before it is stored or reported: neither property has changed and
    // the site has heard nothing.
    EXPECT_EQ(control.BackStyle(), Opaque);
    EXPECT_EQ(control.Style(), Standard);
    EXPECT_TRUE(site.Changed.isEmpty());
}

// Each setter is called once, and the site must get one notice for each, in call order. The names
// are the keys under which the properties are saved.
TEST_F(JumpwireTest, EveryPropertyWriteTellsTheHostUnderItsPersistedName)
{
    ShowNewInstance();
    control.SetCaption(QStringLiteral("x"));
    control.SetFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    control.SetBackStyle(Transparent);
    control.SetEnabled(true);
    control.SetBackColor(1);
    control.SetForeColor(2);
    control.SetHover(false);
    control.SetLinkColor(3);
    control.SetStyle(Standard);   // the current value: still reported
    control.SetPicture(QPixmap());
    control.SetURL(QStringLiteral("mailto:a@b.example"));
    EXPECT_EQ(site.Changed, QStringList({"Caption", "Font", "BackStyle", "Enabled", "BackColor", "ForeColor",
                                         "Hover", "LinkColor", "Style", "Picture", "URL"}));
}

// Fixes the order of a click: HyperJump first, so that it can still cancel, then the opening, then
// Click. The wait cursor shows only during the opening and the hand is back afterwards.
TEST_F(JumpwireTest, ClickRaisesHyperJumpThenOpensThenRaisesClick)
{
    control.InitProperties();
    // With Hover off the caption keeps its link look throughout, so no change of highlight can add
    // entries to the log.
    control.SetHover(false);
    control.SetURL(QStringLiteral("https://example.org/"));
    control.show();
    log.Entries.clear();
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(log.Entries, QStringList({"HyperJump", "open https://example.org/", "Click"}));
    EXPECT_EQ(cursorWhileOpening, Qt::WaitCursor);
    EXPECT_EQ(control.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(control.Updating());
}

// Cancelling removes only the opening from the sequence; Click still follows.
TEST_F(JumpwireTest, CancelledHyperJumpOpensNothingButStillClicks)
{
    control.InitProperties();
    control.SetURL(QStringLiteral("https://example.org/"));
    control.show();
    log.CancelJump = true;
    log.Entries.clear();
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(log.Entries, QStringList({"HyperJump", "Click"}));
}

// Goes through the highlight's whole life: absent without an address, on when the pointer moves
// over a control that has one, and off again after the click although the pointer has not left.
TEST_F(JumpwireTest, HoverShowsTheLinkLookOnlyWithAnAddressAndEndsItAfterAClick)
{
    ShowNewInstance();
    MoveMouseTo(QPoint(2, 2));
    EXPECT_FALSE(control.MouseOver()) << "no address, no highlight";
    EXPECT_FALSE(InLinkLook());

    control.SetURL(QStringLiteral("https://example.org/"));
    MoveMouseTo(QPoint(3, 3));
    EXPECT_TRUE(control.MouseOver());
    EXPECT_TRUE(InLinkLook());

    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(3, 3));
    // Resize is filtered out because switching the underlined look on or off may lay the caption
    // out again; only the order of the other entries matters here.
    EXPECT_EQ(log.Without(QStringLiteral("Resize")),
              QStringList({"HyperJump", "open https://example.org/", "Click"}));
    EXPECT_FALSE(control.MouseOver());
    EXPECT_FALSE(InLinkLook());
}

TEST_F(JumpwireTest, LeavingEndsTheHighlight)
{
    ShowNewInstance();
    control.SetURL(QStringLiteral("https://example.org/"));
    MoveMouseTo(QPoint(2, 2));
    ASSERT_TRUE(control.MouseOver());
    // Sent straight to the control, so the result does not depend on the window system noticing
    // that the pointer has left.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&control, &leave);
    EXPECT_FALSE(control.MouseOver());
    EXPECT_FALSE(InLinkLook());
}

// Switching Hover changes the look at once, with no mouse movement: off gives the permanent link
// look, on returns the caption to ForeColor.
TEST_F(JumpwireTest, WithoutHoverTheCaptionAlwaysLooksLikeALink)
{
    ShowNewInstance();
    control.SetHover(false);
    EXPECT_TRUE(InLinkLook());
    control.SetHover(true);
    EXPECT_FALSE(InLinkLook());
    EXPECT_EQ(Label()->palette().color(QPalette::WindowText), platform::OleToQColor(control.ForeColor()));
}

// The underline belongs to the label's look, not to the Font property. If it got into Font, the
// font would differ from the ambient one and be written to the bag, and the control would then
// stop following its host's font.
TEST_F(JumpwireTest, TheLinkLooksUnderlineStaysOutOfTheDesign)
{
    ShowNewInstance();
    control.SetHover(false);
    ASSERT_TRUE(InLinkLook());
    PropertyBag bag;
    control.WriteProperties(bag);
    EXPECT_EQ(bag.Names(), QStringList({"Hover"})) << "the host's font keeps reaching the control";

    // The same must hold for a font chosen while the link look is on: it is saved as given,
    // without the underline.
    const QFont font(QStringLiteral("DejaVu Serif"), 12);
    control.SetFont(font);
    PropertyBag chosen;
    control.WriteProperties(chosen);
    EXPECT_EQ(chosen.ReadProperty(QStringLiteral("Font")).value<QFont>(), font);
}

TEST_F(JumpwireTest, EmptyAddressClicksWithoutOpening)
{
    ShowNewInstance();
    // The method returns 0 for an empty address and logs nothing, so the entries below come from
    // the click alone. The click still raises the HyperJump event, with no opening after it.
    EXPECT_EQ(control.HyperJump(QString()), 0);
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(log.Entries, QStringList({"HyperJump", "Click"}));
}

// A direct call skips the HyperJump and Click events, and needs neither InitProperties nor a
// visible control.
TEST_F(JumpwireTest, HyperJumpReturnsTheShellResult)
{
    EXPECT_EQ(control.HyperJump(QStringLiteral("mailto:support@example.org")), 42);
    EXPECT_EQ(log.Entries, QStringList({"open mailto:support@example.org"}));
}

// The control cannot be larger than its caption: a resize to three times the size is undone at
// once, though Resize is still raised. A new caption changes the size itself, and Resize comes
// before Change.
TEST_F(JumpwireTest, SizeSnapsBackToTheCaption)
{
    ShowNewInstance();
    const QSize captionSize = Label()->size();
    EXPECT_EQ(control.size(), captionSize);
    control.resize(captionSize * 3);
    EXPECT_EQ(control.size(), captionSize);
    EXPECT_TRUE(log.Entries.contains(QStringLiteral("Resize")));

    log.Entries.clear();
    control.SetCaption(QStringLiteral("A much longer caption than before"));
    EXPECT_GT(control.width(), captionSize.width());
    EXPECT_EQ(control.size(), Label()->size());
    EXPECT_EQ(log.Entries, QStringList({"Resize", "Change"}));
}

TEST_F(JumpwireTest, MarkupInACaptionIsShownAsItsText)
{
    ShowNewInstance();
    const QString caption = QStringLiteral("<b>Tips &amp; news</b>");
    control.SetCaption(caption);
    // Measures the caption as plain characters. Read as markup it would show only "Tips & news",
    // which is much narrower, and the control would fall short of this width.
    EXPECT_GE(control.width(), QFontMetrics(control.Font()).horizontalAdvance(caption));
}

// In the Graphical style the picture takes the label's place and sets the control's size, here 48
// by 20. Clearing the picture brings in the built-in icon and its size.
TEST_F(JumpwireTest, PictureStyleShowsTheBuiltInIconWhenThePictureIsNothing)
{
    ShowNewInstance();
    QPixmap picture(48, 20);
    picture.fill(Qt::red);
    control.SetPicture(picture);
    control.SetStyle(Graphical);
    EXPECT_EQ(control.size(), QSize(48, 20));
    EXPECT_TRUE(Label()->isHidden());
    EXPECT_FALSE(Image()->isHidden());

    log.Entries.clear();
    control.SetPicture(QPixmap());
    EXPECT_EQ(control.size(), control.DefaultPicture().size());
    // Equal cache keys mean the very same pixmap contents, which equal sizes alone would not
    // prove.
    EXPECT_EQ(Image()->pixmap().cacheKey(), control.DefaultPicture().cacheKey());
    EXPECT_EQ(log.Entries, QStringList({"Resize", "Change"}));
}

TEST_F(JumpwireTest, ScaleSizeIsTheSurfaceInTwips)
{
    ShowNewInstance();
    control.SetStyle(Graphical);
    // An inch has 1440 twips, so at 96 dots per inch a pixel is 15 twips and a width of 32 pixels
    // gives 480. The two directions use their own resolution, as these may differ.
    EXPECT_EQ(control.ScaleWidth(), qRound(control.width() * 1440.0 / control.logicalDpiX()));
    EXPECT_EQ(control.ScaleHeight(), qRound(control.height() * 1440.0 / control.logicalDpiY()));
}

} // namespace
