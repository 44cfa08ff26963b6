// The two control libraries as hosts meet them: registered, created by ProgID, loaded from a design.

#include "ComRegistration.h"
#include "FakeHost.h"
#include "controls/frame/bwFrame.h"
#include "controls/linklabel/JumpwireKit.h"
#include "platform/com/Activation.h"
#include "platform/com/ControlHost.h"
#include "platform/shellexec/ShellServices.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::com;

namespace {

// Takes the place of the real shell, so that a click in a test starts no browser or mail program.
// Each address handed over is kept in Opened, and the caller is told that opening succeeded.
class RecordingShell : public platform::ShellServices {
public:
    QStringList Opened;
    qint32 ShellOpen(const QString& fileOrUrl) override
    {
        Opened << fileOrUrl;
        return platform::SHELL_OPENED;
    }
    void OpenWith(const QString&) override {}
};

class ControlServersTest : public testing::Test {
protected:
    // Registration comes first because the tests create their controls by ProgID. A failed ASSERT
    // here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_EQ(RegisterLibrary(testing_support::BuildLibraryPath(QStringLiteral("Jumpwire"))), S_OK);
        ASSERT_EQ(RegisterLibrary(testing_support::BuildLibraryPath(QStringLiteral("bwFrame"))), S_OK);
        platform::SetShellServices(&shell);
    }
    void TearDown() override
    {
        // The recording shell is a member of this fixture and dies with it, so the global pointer
        // to it must be cleared first.
        platform::SetShellServices(nullptr);
        // The result is not checked: UnregisteredLinkLabelCannotBeCreated has already removed this
        // library by the time it gets here.
        UnregisterLibrary(testing_support::BuildLibraryPath(QStringLiteral("Jumpwire")));
        UnregisterLibrary(testing_support::BuildLibraryPath(QStringLiteral("bwFrame")));
        ClearErrorInfo();
    }

    // A host as a window design places it: named as the instance, with the ProgID and the design's bag.
    ControlHost& Place(const QString& name, const QString& progId, const QString& designText)
    {
        // The window is the host's parent and deletes it, so callers get a reference and must not
        // delete it. Only properties are set here; the control itself is made later, by
        // LoadHostedControls or LoadFromDesign.
        auto* host = new ControlHost(&window);
        host->setObjectName(name);
        host->setProperty(ControlHost::kProgIdProperty, progId);
        host->setProperty(ControlHost::kPropertyBagProperty, designText);
        host->setGeometry(8, 8, 200, 60);
        return *host;
    }

    RecordingShell shell;
    // Members are destroyed in reverse order, so the window and the hosts in it go before the
    // shell.
    QWidget window;
};

// Follows one design through the host: the bag's text sets the properties, the getters return
// them, and saving gives back the same three names. The colour 8388608 in the text is 0x800000 in
// hexadecimal, which is the value expected below. The last check asks for "url" in lower case, so
// late-bound names must be matched without regard to case.
TEST_F(ControlServersTest, LinkLabelLoadsFromTheDesignAndSavesTheSameDesign)
{
    const QString design = QStringLiteral("Caption=Click here to visit our Web site\nForeColor=8388608\n"
                                          "URL=https://example.org/\n");
    ControlHost& host = Place(QStringLiteral("Jumpwire1"), JumpwireKit::kProgID, design);
    window.show();
    ASSERT_EQ(LoadHostedControls(&window), 0);

    const ComPtr<JumpwireKit::_Jumpwire> label = host.ControlAs<JumpwireKit::_Jumpwire>();
    ASSERT_TRUE(label);
    QString caption;
    ASSERT_EQ(label->get_Caption(&caption), S_OK);
    EXPECT_EQ(caption, QStringLiteral("Click here to visit our Web site"));
    platform::OleColor color = 0;
    ASSERT_EQ(label->get_ForeColor(&color), S_OK);
    EXPECT_EQ(color, 0x800000u);
    EXPECT_EQ(host.SaveProperties().Names(), QStringList({"Caption", "ForeColor", "URL"}));
    EXPECT_EQ(host.size(), host.ControlWindow()->size()) << "the label keeps the size of its caption";
    EXPECT_EQ(GetProperty(label.Get(), QStringLiteral("url")).toString(), QStringLiteral("https://example.org/"));
}

// Sends a bad value by both routes. The interface call returns a failing HRESULT, from which
// ErrorOf fetches the number, source and description; the late-bound PutProperty throws the same
// kind of error as a VbError.
TEST_F(ControlServersTest, InvalidStyleFailsWithTheControlsErrorRecord)
{
    ControlHost& host = Place(QStringLiteral("Jumpwire1"), JumpwireKit::kProgID, QString());
    ASSERT_EQ(host.LoadFromDesign(), S_OK);
    const ComPtr<JumpwireKit::_Jumpwire> label = host.ControlAs<JumpwireKit::_Jumpwire>();
    ASSERT_TRUE(label);

    const HRESULT hr = label->put_BackStyle(JumpwireKit::BackStyles(2));
    ASSERT_TRUE(FAILED(hr));
    const platform::VbError error = ErrorOf(hr);
    EXPECT_EQ(error.Number, 380);
    EXPECT_EQ(error.Source, QStringLiteral("Jumpwire.BackStyle"));
    EXPECT_EQ(error.Description, QStringLiteral("Illegal Property Value"));

    try {
        PutProperty(label.Get(), QStringLiteral("style"), 5);
        ADD_FAILURE() << "late-bound Style accepted 5";
    } catch (const platform::VbError& lateBound) {
        EXPECT_EQ(lateBound.Number, 380);
        EXPECT_EQ(lateBound.Source, QStringLiteral("Jumpwire.Style"));
    }
    // Starts at the value not expected, so the check below cannot pass unless get_Style really
    // writes its result.
    JumpwireKit::Styles style = JumpwireKit::Graphical;
    ASSERT_EQ(label->get_Style(&style), S_OK);
    EXPECT_EQ(style, JumpwireKit::Standard);
}

// Clicks the same link twice, first letting the jump go ahead and then cancelling it. HyperJump
// and Click are raised both times, but the shell is called only for the first click.
TEST_F(ControlServersTest, HostCancellingHyperJumpKeepsTheAddressClosed)
{
    ControlHost& host = Place(QStringLiteral("Jumpwire1"), JumpwireKit::kProgID,
                              QStringLiteral("URL=mailto:support@example.org\nHover=False\n"));
    QStringList events;
    bool cancel = false;
    QObject::connect(&host, &ControlHost::ControlEvent, &host,
                     [&](qint32, const QString& name, QVariantList& arguments) {
                         events << name;
                         // HyperJump's first argument is its cancel flag. The list comes by
                         // reference, and the direct connection runs this handler before the
                         // signal returns, so the control can read the answer.
                         if (name == QLatin1String("HyperJump"))
                             arguments[0] = cancel;
                     }, Qt::DirectConnection);
    window.show();
    ASSERT_EQ(host.LoadFromDesign(), S_OK);
    // Drops whatever loading has raised, so that the log holds the click's events alone.
    events.clear();

    QTest::mouseClick(host.ControlWindow(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(events, QStringList({"HyperJump", "Click"}));
    EXPECT_EQ(shell.Opened, QStringList({"mailto:support@example.org"}));

    cancel = true;
    events.clear();
    QTest::mouseClick(host.ControlWindow(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(events, QStringList({"HyperJump", "Click"}));
    EXPECT_EQ(shell.Opened.size(), 1) << "cancelled: nothing more opened";
}

// Both hosts get the same design and differ only in user mode, so the mode alone must decide
// whether the property can be read. The running host refuses the read with error 393 yet still
// saves the property.
TEST_F(ControlServersTest, FrameBottomLineCannotBeReadWhileTheHostRuns)
{
    ControlHost& running = Place(QStringLiteral("Frame1"), bwFrame::kProgID,
                                 QStringLiteral("Caption=Fonts:\nBottomLineVisible=True\n"));
    ControlHost& designing = Place(QStringLiteral("Frame2"), bwFrame::kProgID,
                                   QStringLiteral("Caption=Fonts:\nBottomLineVisible=True\n"));
    // The mode is set before the controls are loaded; the other host is left in its default mode.
    designing.SetUserMode(false);
    ASSERT_EQ(LoadHostedControls(&window), 0);

    bool visible = false;
    const HRESULT hr = running.ControlAs<bwFrame::_Frame>()->get_BottomLineVisible(&visible);
    ASSERT_TRUE(FAILED(hr));
    EXPECT_EQ(ErrorOf(hr).Number, 393);
    ASSERT_EQ(designing.ControlAs<bwFrame::_Frame>()->get_BottomLineVisible(&visible), S_OK);
    EXPECT_TRUE(visible);
    EXPECT_EQ(running.SaveProperties().Names(), QStringList({"Caption", "BottomLineVisible"}));
}

// Takes away the registration made by SetUp and tries both ways of creating the control. Direct
// creation fails with error 429. The host also reports failure, but puts up a plain label with the
// Caption from the design's bag.
TEST_F(ControlServersTest, UnregisteredLinkLabelCannotBeCreated)
{
    ASSERT_EQ(UnregisterLibrary(testing_support::BuildLibraryPath(QStringLiteral("Jumpwire"))), S_OK);
    ComPtr<IUnknown> object;
    const HRESULT hr = CoCreateInstance(JumpwireKit::CLSID_Jumpwire, IUnknown::iid, object.PutVoid());
    ASSERT_TRUE(FAILED(hr));
    EXPECT_EQ(ErrorOf(hr).Number, 429);

    ControlHost& host = Place(QStringLiteral("Jumpwire1"), JumpwireKit::kProgID,
                              QStringLiteral("Caption=Click here to visit our Web site\n"));
    EXPECT_TRUE(FAILED(host.LoadFromDesign()));
    ASSERT_NE(host.FallbackLabel(), nullptr);
    EXPECT_EQ(host.FallbackLabel()->text(), QStringLiteral("Click here to visit our Web site"));
}

} // namespace
