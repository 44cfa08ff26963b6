// Page-layout validation of the settings and the margin conversion.

#include "SettingsFixture.h"

#include "platform/printsurface/PrintSurface.h"
#include "program/common/Globals.h"
#include "program/preview/frmPreview.h"
#include "program/settings/PageLayoutValidation.h"
#include "program/settings/clsOptions.h"

#include <functional>

namespace program_test {
namespace {

using basCommonRoutines::CalculateMarginInTwips;

// Puts a valid layout into the shared g_Options before a test and restores the earlier settings
// after it. ValidatePrinterOptions takes no argument and works on that global, so a test changes a
// few fields in place and reads the outcome from the same object.
class PageLayoutValidationTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes before the copy, so saved holds the settings as the base leaves
        // them. TearDown goes the other way round and restores them before the base is taken down.
        SettingsFixture::SetUp();
        saved = g_Options;
        // A layout that passes every rule.
        g_Options.PaperSize = 1;
        // This value and those below are also what the rules fall back to, so a corrected field
        // returns to where it started.
        g_Options.PageBorder = 3;
        g_Options.LineSpacing = 1;
        g_Options.PageOrientation = 0;
        g_Options.PaperBin = 7;
        g_Options.Duplex = 1;
        g_Options.PrintQuality = -4;
        g_Options.ScaleOutput = 100;
        g_Options.Columns = 1;
        g_Options.ZoomMode = 0;
        g_Options.Zoom = 100;
        g_Options.MeasuringSystem = QStringLiteral("in");
        // One half has an exact binary form, so the margins can be compared with == after a
        // correction.
        g_Options.MarginBottom = g_Options.MarginTop = g_Options.MarginLeft = g_Options.MarginRight = 0.5;
    }

    void TearDown() override
    {
        g_Options = saved;
        SettingsFixture::TearDown();
    }

    clsOptions saved;
};

// One row of the rule table: Set changes the fields the row is about, Expected judges those fields
// after validation, and Name identifies the row in a failure message.
struct RuleCase {
    const char* Name;
    std::function<void(clsOptions&)> Set;
    std::function<bool(const clsOptions&)> Expected;
};

// Rows lie on both sides of a limit. Borders 0 and 10 become 3 while 1 and 9 stay; columns 0 and 6
// become 1 while 5 stays. Paper bins have a gap: 12, 13 and 257 fall back to 7, but 14, 15 and 256
// are kept. Print quality accepts -1 and 4 but not the 0 between them.
TEST_F(PageLayoutValidationTest, EachRuleCorrectsOnlyItsOutOfRangeValues)
{
    // Two rules reach further than one field. A rejected zoom mode also resets the zoom, so 3 with
    // 37 becomes 0 with 100, whereas mode 5 keeps its 37. A unit is stored in lower case, and "mm"
    // becomes "in" without converting the margin: 2.5 stays 2.5.
    const RuleCase cases[] = {
        {"paper size not offered", [](clsOptions& o) { o.PaperSize = 0; }, [](const clsOptions& o) { return o.PaperSize == 1; }},
        {"paper size A4 kept", [](clsOptions& o) { o.PaperSize = 9; }, [](const clsOptions& o) { return o.PaperSize == 9; }},
        {"border 0", [](clsOptions& o) { o.PageBorder = 0; }, [](const clsOptions& o) { return o.PageBorder == 3; }},
        {"border 2", [](clsOptions& o) { o.PageBorder = 2; }, [](const clsOptions& o) { return o.PageBorder == 3; }},
        {"border 10", [](clsOptions& o) { o.PageBorder = 10; }, [](const clsOptions& o) { return o.PageBorder == 3; }},
        {"border 1 kept", [](clsOptions& o) { o.PageBorder = 1; }, [](const clsOptions& o) { return o.PageBorder == 1; }},
        {"border 9 kept", [](clsOptions& o) { o.PageBorder = 9; }, [](const clsOptions& o) { return o.PageBorder == 9; }},
        {"line spacing 0", [](clsOptions& o) { o.LineSpacing = 0; }, [](const clsOptions& o) { return o.LineSpacing == 1; }},
        {"line spacing 5", [](clsOptions& o) { o.LineSpacing = 5; }, [](const clsOptions& o) { return o.LineSpacing == 1; }},
        {"line spacing 4 kept", [](clsOptions& o) { o.LineSpacing = 4; }, [](const clsOptions& o) { return o.LineSpacing == 4; }},
        {"orientation 2", [](clsOptions& o) { o.PageOrientation = 2; }, [](const clsOptions& o) { return o.PageOrientation == 0; }},
        {"orientation 1 kept", [](clsOptions& o) { o.PageOrientation = 1; }, [](const clsOptions& o) { return o.PageOrientation == 1; }},
        {"bin 12", [](clsOptions& o) { o.PaperBin = 12; }, [](const clsOptions& o) { return o.PaperBin == 7; }},
        {"bin 13", [](clsOptions& o) { o.PaperBin = 13; }, [](const clsOptions& o) { return o.PaperBin == 7; }},
        {"bin 257", [](clsOptions& o) { o.PaperBin = 257; }, [](const clsOptions& o) { return o.PaperBin == 7; }},
        {"bin 14 kept", [](clsOptions& o) { o.PaperBin = 14; }, [](const clsOptions& o) { return o.PaperBin == 14; }},
        {"bin 15 kept", [](clsOptions& o) { o.PaperBin = 15; }, [](const clsOptions& o) { return o.PaperBin == 15; }},
        {"bin 256 kept", [](clsOptions& o) { o.PaperBin = 256; }, [](const clsOptions& o) { return o.PaperBin == 256; }},
        {"duplex 0", [](clsOptions& o) { o.Duplex = 0; }, [](const clsOptions& o) { return o.Duplex == 1; }},
        {"duplex 3 kept", [](clsOptions& o) { o.Duplex = 3; }, [](const clsOptions& o) { return o.Duplex == 3; }},
        {"quality 0", [](clsOptions& o) { o.PrintQuality = 0; }, [](const clsOptions& o) { return o.PrintQuality == -4; }},
        {"quality -5", [](clsOptions& o) { o.PrintQuality = -5; }, [](const clsOptions& o) { return o.PrintQuality == -4; }},
        {"quality 4 kept", [](clsOptions& o) { o.PrintQuality = 4; }, [](const clsOptions& o) { return o.PrintQuality == 4; }},
        {"quality -1 kept", [](clsOptions& o) { o.PrintQuality = -1; }, [](const clsOptions& o) { return o.PrintQuality == -1; }},
        {"scale -1", [](clsOptions& o) { o.ScaleOutput = -1; }, [](const clsOptions& o) { return o.ScaleOutput == 100; }},
        {"scale 0 kept", [](clsOptions& o) { o.ScaleOutput = 0; }, [](const clsOptions& o) { return o.ScaleOutput == 0; }},
        {"columns 0", [](clsOptions& o) { o.Columns = 0; }, [](const clsOptions& o) { return o.Columns == 1; }},
        {"columns 6", [](clsOptions& o) { o.Columns = 6; }, [](const clsOptions& o) { return o.Columns == 1; }},
        {"columns 5 kept", [](clsOptions& o) { o.Columns = 5; }, [](const clsOptions& o) { return o.Columns == 5; }},
        {"zoom mode 3", [](clsOptions& o) { o.ZoomMode = 3; o.Zoom = 37; },
         [](const clsOptions& o) { return o.ZoomMode == 0 && o.Zoom == 100; }},
        {"zoom mode 6", [](clsOptions& o) { o.ZoomMode = 6; o.Zoom = 37; },
         [](const clsOptions& o) { return o.ZoomMode == 0 && o.Zoom == 100; }},
        {"zoom mode 5 kept", [](clsOptions& o) { o.ZoomMode = 5; o.Zoom = 37; },
         [](const clsOptions& o) { return o.ZoomMode == 5 && o.Zoom == 37; }},
        {"unit CM", [](clsOptions& o) { o.MeasuringSystem = QStringLiteral("CM"); o.MarginLeft = 2.5; },
         [](const clsOptions& o) { return o.MeasuringSystem == QLatin1String("cm") && o.MarginLeft == 2.5; }},
        {"unit In", [](clsOptions& o) { o.MeasuringSystem = QStringLiteral("In"); },
         [](const clsOptions& o) { return o.MeasuringSystem == QLatin1String("in"); }},
        {"unit mm", [](clsOptions& o) { o.MeasuringSystem = QStringLiteral("mm"); o.MarginLeft = 2.5; },
         [](const clsOptions& o) { return o.MeasuringSystem == QLatin1String("in") && o.MarginLeft == 2.5; }},
        {"margin bottom -0.1", [](clsOptions& o) { o.MarginBottom = -0.1; }, [](const clsOptions& o) { return o.MarginBottom == 0.5; }},
        {"margin top -1", [](clsOptions& o) { o.MarginTop = -1; }, [](const clsOptions& o) { return o.MarginTop == 0.5; }},
        {"margin left -1", [](clsOptions& o) { o.MarginLeft = -1; }, [](const clsOptions& o) { return o.MarginLeft == 0.5; }},
        {"margin right -1", [](clsOptions& o) { o.MarginRight = -1; }, [](const clsOptions& o) { return o.MarginRight == 0.5; }},
        {"margin 0 kept", [](clsOptions& o) { o.MarginRight = 0; }, [](const clsOptions& o) { return o.MarginRight == 0; }},
    };
    // Each row starts again from this copy, otherwise a value kept by one row, such as paper size
    // 9, would still be set in the next.
    const clsOptions valid = g_Options;
    for (const RuleCase& c : cases) {
        g_Options = valid;
        c.Set(g_Options);
        frmValidation::Instance().ValidatePrinterOptions();
        EXPECT_TRUE(c.Expected(g_Options)) << c.Name;
    }
    // Corrections are silent: none of the rows may leave an error report.
    EXPECT_TRUE(Reports().isEmpty()) << Reports().join(QStringLiteral("\n---\n")).toStdString();
}

// Spoils three fields at once, to show that one correction does not end the validation, and then
// follows the margins into the surface owned by the validation form.
TEST_F(PageLayoutValidationTest, EveryRuleRunsAndTheMarginsReachTheValidationSurface)
{
    g_Options.PaperSize = 9999;
    g_Options.PageBorder = 0;
    g_Options.MarginRight = -2;
    g_Options.MeasuringSystem = QStringLiteral("cm");
    g_Options.MarginLeft = 2.5;
    g_Options.MarginTop = 1;
    g_Options.MarginBottom = 0;
    frmValidation::Instance().ValidatePrinterOptions();
    EXPECT_EQ(g_Options.PaperSize, 1);
    EXPECT_EQ(g_Options.PageBorder, 3);
    EXPECT_EQ(g_Options.MarginRight, 0.5);
    platform::PrintSurface& surface = frmValidation::Instance().vsPrinter();
    // The surface holds twips, at 567 to the centimetre: 2.5 cm is 1417.5 and rounds to 1418. The
    // right margin is corrected from -2 to 0.5 before it is converted, and that 0.5 is taken in
    // the current unit, so it gives 283.5, rounded to 284.
    EXPECT_EQ(surface.MarginLeft(), 1418);
    EXPECT_EQ(surface.MarginTop(), 567);
    EXPECT_EQ(surface.MarginRight(), 284);
    EXPECT_EQ(surface.MarginBottom(), 0);
    EXPECT_TRUE(Reports().isEmpty());
}

// An inch is 1440 twips and a centimetre 567, with the case of the unit ignored. For "mm" and for
// an empty unit the result is 360; the text "x" gives the same with "mm" and no report, so the
// number plays no part there.
TEST_F(PageLayoutValidationTest, MarginsConvertByTheirUnit)
{
    struct Case {
        const char* Margin;
        const char* Unit;
        qint32 Twips;
    };
    // Halves round to the even neighbour: 1.5 cm is 850.5 and gives 850, while 0.5 cm is 283.5 and
    // gives 284. Rounding halves up would fail the 1.5 cm row.
    const Case cases[] = {
        {"1", "in", 1440}, {"1", "IN", 1440}, {"1", "CM", 567}, {"1", "cm", 567}, {"1", "mm", 360}, {"1", "", 360},
        {"x", "mm", 360}, {"0.5", "cm", 284}, {"2.5", "in", 3600}, {"1.5", "cm", 850}, {"2.5", "cm", 1418},
        {"0", "in", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateMarginInTwips(QString::fromLatin1(c.Margin), QString::fromLatin1(c.Unit)), c.Twips)
            << c.Margin << " " << c.Unit;
    EXPECT_TRUE(Reports().isEmpty());
}

// Reports pile up over the three calls, so the size is asserted after each one before the newest
// entry is indexed.
TEST_F(PageLayoutValidationTest, AMarginThatIsNoNumberOrOverflowsIsReportedAndGivesZero)
{
    EXPECT_EQ(CalculateMarginInTwips(QStringLiteral("wide"), QStringLiteral("in")), 0);
    ASSERT_EQ(Reports().size(), 1);
    EXPECT_TRUE(Reports()[0].contains(QStringLiteral("CalculateMarginInTwips"))) << Reports()[0].toStdString();
    // 1e10 is a readable number, but 5.67e12 twips do not fit a qint32. The failure is therefore
    // reported under the name of the unit's converter, not of the parsing step as for "wide".
    EXPECT_EQ(CalculateMarginInTwips(QStringLiteral("1e10"), QStringLiteral("cm")), 0);
    ASSERT_EQ(Reports().size(), 2);
    EXPECT_TRUE(Reports()[1].contains(QStringLiteral("CmToTwips"))) << Reports()[1].toStdString();
    EXPECT_EQ(CalculateMarginInTwips(QStringLiteral("1e10"), QStringLiteral("in")), 0);
    ASSERT_EQ(Reports().size(), 3);
    EXPECT_TRUE(Reports()[2].contains(QStringLiteral("InchesToTwips")));
}

// Loading the settings ends in a validated layout: the stored border 0 lies below the range 1 to 9
// and comes out as 3. It also loads the preview window without showing it.
TEST_F(PageLayoutValidationTest, TheSettingsLoadMakesThePreviewWindowsSurfaceCurrentAndValidates)
{
    SetText(platform::HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Page Border"), QStringLiteral("0"));
    g_vsPrinter = nullptr;
    g_Options.LoadOptions();
    // Asked before g_vsPrinter is read, because reading that can itself load the window, as the
    // next test shows.
    ASSERT_TRUE(frmPreview::IsLoaded());
    EXPECT_EQ(g_vsPrinter, frmPreview::Instance().vsPrinter);
    EXPECT_FALSE(frmPreview::Instance().isVisible());
    EXPECT_EQ(g_vsPrinter->objectName(), QStringLiteral("vsPrinter"));
    EXPECT_EQ(g_Options.PageBorder, 3);
    EXPECT_EQ(g_Options.ZoomMode, 0);   // the load default 3 never survives
}

// g_vsPrinter does not go on pointing at a deleted surface: the next read yields the preview
// window's surface, loading the window if need be.
TEST_F(PageLayoutValidationTest, ADestroyedSurfaceGivesWayToThePreviewWindows)
{
    auto* sample = new platform::PrintSurface;
    g_vsPrinter = sample;
    delete sample;
    EXPECT_EQ(g_vsPrinter, frmPreview::Instance().vsPrinter);

    // The preview window's own surface goes with the window; a new one, loaded hidden, takes its place.
    delete &frmPreview::Instance();
    ASSERT_FALSE(frmPreview::IsLoaded());
    // This read has to load the window by itself, so it comes before any further call of
    // Instance(), and the result goes into a plain pointer for the comparison.
    platform::PrintSurface* const current = g_vsPrinter;
    ASSERT_TRUE(frmPreview::IsLoaded());
    EXPECT_EQ(current, frmPreview::Instance().vsPrinter);
    EXPECT_FALSE(frmPreview::Instance().isVisible());

    // Destroying some other surface must leave the current one in place; only the end of the
    // current surface itself makes g_vsPrinter move on.
    platform::PrintSurface kept;
    g_vsPrinter = &kept;
    {
        platform::PrintSurface unrelated;
    }
    EXPECT_EQ(g_vsPrinter, &kept);
}

} // namespace
} // namespace program_test
