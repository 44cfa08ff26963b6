// Every test executable runs offscreen, with a registry folder and an (empty) installation of its own and the
// recording UI fake, so that no test touches the user's settings or waits on a modal window.

#include "OwnSettingsFolders.h"
#include "RecordingUiServices.h"

#include <QApplication>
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
    testing_support::UseOwnSettingsFolders(home);

    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetFakeUi);
    platform::SetUiServices(&testing_support::FakeUi());
    const int result = RUN_ALL_TESTS();
    platform::SetUiServices(nullptr);
    return result;
}
