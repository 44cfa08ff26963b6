// What a new user gets from the machine's printers and locale: the paper of the default printer, or of
// the locale when there is no printer, and a printer box that says there is none. The printers are the
// queues of a scheduler of the test's own.

#include "EnvironmentScope.h"
#include "PrivateCups.h"

#include "program/common/Globals.h"
#include "program/preferences/frmLanguagePreferences.h"
#include "program/settings/clsOptions.h"

#include "tests/program/common/ProgramTestFixture.h"
#include "tests/program/common/ProgramWindows.h"

#include <QComboBox>

namespace {

using testing_support::EnvironmentScope;
using testing_support::PrivateCups;

constexpr qint32 kLetter = 1;
constexpr qint32 kA4 = 9;

class NewUserPrinterDefaultsTest : public program_test::ProgramTestFixture {
protected:
    void SetUp() override
    {
        REQUIRE_PRIVATE_CUPS();
        ProgramTestFixture::SetUp();
    }

    void TearDown() override
    {
        program_test::UnloadProgramWindows();
        ProgramTestFixture::TearDown();
    }

    // The paper of a first start: no setting stored yet.
    static qint32 FirstPaper()
    {
        g_Options = clsOptions();
        g_Options.LoadOptions();
        return g_Options.PaperSize;
    }
};

TEST_F(NewUserPrinterDefaultsTest, ThePaperIsTheDefaultPrintersOwnWhateverTheLocale)
{
    // The locale would choose Letter.
    const EnvironmentScope locale{{"LC_ALL", QString()}, {"LC_PAPER", QStringLiteral("en_US.UTF-8")}};
    const struct {
        const char* queue;
        QList<testing_support::PpdPaper> papers;
        qint32 expected;
    } cases[] = {
        {"QuilleryA4Queue", {{"A4", 595, 842}, {"Letter", 612, 792}}, kA4},
        {"QuilleryLetterQueue", {{"Letter", 612, 792}, {"A4", 595, 842}}, kLetter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        const PrivateCups cups({{QLatin1String(c.queue), c.papers}});
        ASSERT_TRUE(cups.IsRunning()) << cups.Error().toStdString();
        EXPECT_EQ(FirstPaper(), c.expected);
    }
}

TEST_F(NewUserPrinterDefaultsTest, WithoutAPrinterThePaperIsTheLocalesAndThePrinterBoxSaysSo)
{
    const PrivateCups none({});
    ASSERT_TRUE(none.IsRunning()) << none.Error().toStdString();
    const struct {
        const char* all;
        const char* paper;
        const char* lang;
        qint32 expected;
    } cases[] = {
        {"", "en_US.UTF-8", "de_DE.UTF-8", kLetter}, {"", "fr_CA.UTF-8", "", kLetter},
        {"", "de_DE.UTF-8", "en_US.UTF-8", kA4},     {"", "", "en_GB.UTF-8", kA4},
        {"", "", "C.UTF-8", kA4},                    {"en_US.UTF-8", "de_DE.UTF-8", "", kLetter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.all) + "|" + c.paper + "|" + c.lang);
        const EnvironmentScope locale{{"LC_ALL", QLatin1String(c.all)}, {"LC_PAPER", QLatin1String(c.paper)},
                                      {"LANG", QLatin1String(c.lang)}};
        EXPECT_EQ(FirstPaper(), c.expected);
    }

    frmLanguagePreferences& dialog = frmLanguagePreferences::Instance();
    dialog.Display();
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("cmbDevice"));
    ASSERT_NE(printers, nullptr);
    EXPECT_EQ(printers->count(), 0);
    EXPECT_EQ(printers->currentIndex(), -1);
    EXPECT_EQ(printers->placeholderText(), QStringLiteral("No printer installed"));
}

} // namespace
