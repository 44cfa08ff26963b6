/*
 * Runs basMain::Main and checks the order of its steps and the state it leaves. StartupLog filters
 * the events of the whole application and turns the showing of the splash and the main window into
 * text entries, while WaitNotingUi stands in for the UI services and adds an entry for the wait.
 * StartupTest installs both around each test and resets the globals that the entries depend on.
 * The tests then check the whole list of steps for a normal start, a missing XML parser and a main
 * window closed during the listing.
 */
#include "program/common/Globals.h"
#include "program/settings/clsOptions.h"
#include "program/shell/basMain_Startup.h"
#include "program/shell/frmMain.h"

#include "tests/program/common/ProgramTestFixture.h"
#include "tests/program/common/ProgramWindows.h"
#include "tests/program/common/SearchYield.h"

#include "platform/vb/VbError.h"

#include <QApplication>
#include <QEvent>
#include <QTreeWidget>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <pugixml.hpp>

namespace {

using testing_support::FakeUi;

bool SplashStanding()
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmSplash") && window->isVisible())
            return true;
    return false;
}

// Notes what start-up does, in order, with the state the program is in at each step.
class StartupLog : public QObject {
public:
    QStringList Steps;
    // Whether the main window's folder tree and file list have been painted.
    bool MainPainted() const { return m_painted.contains(QStringLiteral("DirTree")) && m_painted.contains(QStringLiteral("lvwFiles")); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            // The lists paint on their viewports.
            const QObject* list = watched->parent() ? watched->parent() : watched;
            // Storing the parent's name is what lets MainPainted ask for DirTree and lvwFiles; a
            // widget without a parent is stored under its own name.
            m_painted.insert(list->objectName());
        }
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const QString name = watched->objectName();
            if (name == QLatin1String("frmSplash")) {
                Steps << QStringLiteral("splash shown");
                connect(watched, &QObject::destroyed, this, [this] { Steps << QStringLiteral("splash unloaded"); });
            } else if (name == QLatin1String("frmMain")) {
                // The filter runs before the window handles the event, so the entry describes the
                // state at the moment of showing. An empty FileFilter stands for settings not yet
                // loaded, which works because SetUp resets g_Options.
                Steps << QStringLiteral("main shown") +
                             (g_Options.FileFilter.isEmpty() ? QStringLiteral(" before the settings")
                                                             : QStringLiteral(" with the settings")) +
                             (SplashStanding() ? QStringLiteral(" under the splash") : QString());
            }
        }
        return false;
    }

private:
    QSet<QString> m_painted;
};

// The recording fake, also noting the wait in the start-up log.
class WaitNotingUi : public testing_support::RecordingUiServices {
public:
    explicit WaitNotingUi(StartupLog& log) : m_log(log) {}
    void Sleep(int milliseconds) override
    {
        // Nothing sleeps here, so the three-second wait costs the test no time. The additions bind
        // tighter than the stream operator, so the wait and its conditions form a single entry.
        m_log.Steps << QStringLiteral("wait %1 ms").arg(milliseconds) +
                           (g_dicKeywords.Exists(QStringLiteral("Dim")) ? QStringLiteral(" with keywords") : QString()) +
                           (SplashStanding() ? QStringLiteral(" under the splash") : QString()) +
                           (m_log.MainPainted() ? QStringLiteral(" over the painted main window") : QString());
    }
    platform::MsgBoxResult MsgBox(const QString& prompt, int style, const QString& title, QWidget* parent) override
    {
        // Passed on to the shared fake so that its record holds the box, since the tests query
        // FakeUi() and not this object.
        return FakeUi().MsgBox(prompt, style, title, parent);
    }
    int ShowModal(QDialog& dialog) override { return FakeUi().ShowModal(dialog); }

private:
    StartupLog& m_log;
};

class StartupTest : public program_test::ProgramTestFixture {
protected:
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        g_Options = clsOptions();
        // A keyword left from an earlier test would put "with keywords" in the log even if
        // start-up had loaded none by the time of the wait.
        g_dicKeywords.RemoveAll();
        g_bMainFormLoading = false;
        g_sApplicationVersion.clear();
        qApp->installEventFilter(&m_log);
        platform::SetUiServices(&m_ui);
    }

    void TearDown() override
    {
        // The shared fake goes back in first, because m_ui is destroyed with the fixture and the
        // global services must not point to it afterwards.
        platform::SetUiServices(&FakeUi());
        qApp->removeEventFilter(&m_log);
        basMain::SetXmlDocumentFactory({});
        program_test::UnloadProgramWindows();
        ProgramTestFixture::TearDown();
    }

    StartupLog m_log;
    // Declared after m_log, to which it keeps a reference, so it is built later and destroyed
    // earlier.
    WaitNotingUi m_ui{m_log};
};

TEST_F(StartupTest, SplashThenSettingsThenMainWindowThenKeywordsAndTheWait)
{
    ASSERT_TRUE(basMain::Main());

    EXPECT_EQ(m_log.Steps, (QStringList{QStringLiteral("splash shown"),
                                        QStringLiteral("main shown with the settings under the splash"),
                                        QStringLiteral("wait 3000 ms with keywords under the splash over the painted main window"),
                                        QStringLiteral("splash unloaded")}));
    EXPECT_EQ(g_sApplicationVersion, QStringLiteral("1.2"));
    EXPECT_NE(g_vsPrinter, nullptr);
    ASSERT_NE(frmMain::Loaded(), nullptr);
    EXPECT_TRUE(frmMain::Loaded()->isVisible());
    EXPECT_NE(frmMain::Loaded()->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(FakeUi().MessagesShown().isEmpty());
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(StartupTest, WithoutTheXmlParserOnlyTheMessageShowsAndTheProgramEnds)
{
    basMain::SetXmlDocumentFactory([]() -> std::unique_ptr<pugi::xml_document> {
        throw platform::VbError(platform::vbErrCannotCreateObject, {}, QStringLiteral("ActiveX component can't create object"));
    });

    EXPECT_FALSE(basMain::Main());

    const QList<testing_support::UiCall> boxes = FakeUi().CallsOf(QStringLiteral("MsgBox"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].Text.startsWith(
        QStringLiteral("Error: 429/ActiveX component can't create objectWhile creating XML object. This means that your "
                       "machine does not have XML installed. \r\rYou can down a copy from Microsoft web site ")));
    EXPECT_EQ(boxes[0].Style, int(platform::vbOKOnly));
    EXPECT_EQ(boxes[0].Title, QStringLiteral("Quillery"));
    // No step at all means that the parser is tried before the splash appears; the empty filter
    // below shows the same for the settings.
    EXPECT_TRUE(m_log.Steps.isEmpty());
    EXPECT_TRUE(g_Options.FileFilter.isEmpty());
    EXPECT_FALSE(g_bMainFormLoading);
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(StartupTest, ClosingTheMainWindowWhileItListsTheHomeFolderEndsTheProgramWithNoWindowLeft)
{
    QTemporaryDir home;
    for (const char* name : {"a.vbs", "b.vbs", "c.vbs"}) {
        QFile file(home.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    g_Options.LoadOptions();
    g_Options.CurrentHomeSite = home.path();
    g_Options.FileFilter = QStringLiteral("*.vbs");
    g_Options.SaveOptions();
    // Clearing the settings in memory makes Main depend on the home folder and filter that were
    // just saved.
    g_Options = clsOptions();
    // The main window exists only once Main is running, so the close is hooked to the search's
    // first yield, while the listing is still under way.
    program_test::AtTheSearchsFirstYield closeBox([] { frmMain::Loaded()->close(); });

    EXPECT_FALSE(basMain::Main());

    ASSERT_TRUE(closeBox.Ran());
    EXPECT_EQ(program_test::VisibleWindows(), QStringList());
    // There is no wait entry: start-up ends before it, yet still unloads the splash.
    EXPECT_EQ(m_log.Steps, (QStringList{QStringLiteral("splash shown"), QStringLiteral("main shown with the settings under the splash"),
                                        QStringLiteral("splash unloaded")}));
    EXPECT_EQ(frmMain::Loaded()->lvwFiles->topLevelItemCount(), 0);
}

} // namespace
