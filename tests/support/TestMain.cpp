// Every test executable runs offscreen, with a registry folder and an (empty) installation of its own and the
// recording UI fake, so that no test touches the user's settings or waits on a modal window.

#include "RecordingUiServices.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ResetFakeUi : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { testing_support::FakeUi().Reset(); }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("BRELLWICK_REGISTRY_DIR", QFile::encodeName(home.filePath(QStringLiteral("registry"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    // Not the build tree's own registration either: tests register what they need.
    qputenv("BRELLWICK_INSTALLATION_DIR", QFile::encodeName(home.filePath(QStringLiteral("installation"))));
    qunsetenv("BRELLWICK_REGISTRY_READONLY");

    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetFakeUi);
    platform::SetUiServices(&testing_support::FakeUi());
    const int result = RUN_ALL_TESTS();
    platform::SetUiServices(nullptr);
    return result;
}
