// Choosing another printer in the page layout window lists that printer's papers, read from two queues
// of a scheduler of the test's own.

#include "PreferenceFixture.h"
#include "PrivateCups.h"

#include "program/preferences/frmPageLayoutPreferences.h"

#include <algorithm>

namespace preferences_test {
namespace {

using testing_support::PrivateCups;

// Fixture that shares one private scheduler among the suite's tests, as s_cups, while the settings
// and the dialog are set up anew for each test.
class PrinterChoiceTest : public PreferenceTest {
protected:
    static void SetUpTestSuite()
    {
        // Sizes are in points, 72 to the inch: Legal's 612 x 1008 is the 8 1/2 x 14 in that the
        // dialog lists, and A5's 420 x 595 is 148 x 210 mm. With a tool missing, s_cups stays
        // null, so nothing may dereference it before REQUIRE_PRIVATE_CUPS() in SetUp.
        if (PrivateCups::MissingTools().isEmpty())
            s_cups = std::make_unique<PrivateCups>(QList<PrivateCups::Queue>{
                {QStringLiteral("QuilleryLetterQueue"), {{"Letter", 612, 792}, {"Legal", 612, 1008}}},
                {QStringLiteral("QuilleryA5Queue"), {{"A5", 420, 595}, {"A4", 595, 842}}}});
    }

    static void TearDownTestSuite() { s_cups.reset(); }

    void SetUp() override
    {
        REQUIRE_PRIVATE_CUPS();
        ASSERT_TRUE(s_cups->IsRunning()) << s_cups->Error().toStdString();
        PreferenceTest::SetUp();
    }

    void TearDown() override
    {
        // The base TearDown deletes just the language dialog, so this one has to go here, before
        // the base takes down what lies beneath it.
        if (frmPageLayoutPreferences::IsLoaded())
            delete &frmPageLayoutPreferences::Instance();
        PreferenceTest::TearDown();
    }

    static QStringList Papers(const QComboBox& list)
    {
        QStringList papers;
        for (int index = 0; index < list.count(); ++index)
            papers << list.itemText(index);
        return papers;
    }

    static inline std::unique_ptr<PrivateCups> s_cups;
};

TEST_F(PrinterChoiceTest, ThePaperListIsThePrintersOwnAtTheLoadingAndAfterEachChoice)
{
    const QStringList letterPapers{QStringLiteral("Letter 8 1/2 x 11 in"), QStringLiteral("Legal 8 1/2 x 14 in")};
    const QStringList isoPapers{QStringLiteral("A4 210 x 297 mm"), QStringLiteral("A5 148 x 210 mm")};
    // Looks for the given papers anywhere in the list, so neither their order nor further papers
    // matter. Together with offersNone it tells a replaced list from one that was merely added to.
    const auto offers = [](const QStringList& listed, const QStringList& papers) {
        return std::all_of(papers.begin(), papers.end(), [&](const QString& paper) { return listed.contains(paper); });
    };
    const auto offersNone = [](const QStringList& listed, const QStringList& papers) {
        return std::none_of(papers.begin(), papers.end(), [&](const QString& paper) { return listed.contains(paper); });
    };

    // Set before Instance() creates the dialog, because the papers listed at loading are those of
    // the stored device.
    g_Options.Device = QStringLiteral("QuilleryLetterQueue");
    auto& dialog = Open(frmPageLayoutPreferences::Instance());
    auto& printers = Control<QComboBox>(dialog, "cmbDevice");
    ASSERT_EQ(printers.count(), 2);
    EXPECT_EQ(printers.currentText().toStdString(), "QuilleryLetterQueue");
    auto& papers = Control<QComboBox>(dialog, "cmbPaperSizes");
    EXPECT_TRUE(offers(Papers(papers), letterPapers) && offersNone(Papers(papers), isoPapers))
        << Papers(papers).join('|').toStdString();

    Select(printers, QStringLiteral("QuilleryA5Queue"));
    // The choice has to reach both the draft and the sample surface, not just the combo box.
    EXPECT_EQ(dialog.Draft().Device.toStdString(), "QuilleryA5Queue");
    EXPECT_EQ(dialog.Vp->Device().toStdString(), "QuilleryA5Queue");
    EXPECT_TRUE(offers(Papers(papers), isoPapers) && offersNone(Papers(papers), letterPapers))
        << Papers(papers).join('|').toStdString();

    // Going back shows that the A4 and A5 entries are dropped again and the first queue's papers
    // read anew.
    Select(printers, QStringLiteral("QuilleryLetterQueue"));
    EXPECT_TRUE(offers(Papers(papers), letterPapers) && offersNone(Papers(papers), isoPapers))
        << Papers(papers).join('|').toStdString();
}

} // namespace
} // namespace preferences_test
