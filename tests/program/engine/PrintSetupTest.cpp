/*
 * Checks how the global options are carried over to a print surface and its styles.
 * InitialisePrinter makes the given surface the current one, sets page, margins and zoom, and
 * empties its style list; CreateFontStyles then fills that list from the font settings, so it has
 * to run second. The tests change options, run one or both steps and read the surface. TearDown
 * also fails a test if an error dialog came up on the way.
 */
#include "EngineFixture.h"

#include "RecordingUiServices.h"
#include "program/common/Globals.h"
#include "program/engine/FontStyles.h"
#include "program/engine/PrintSetup.h"
#include "program/settings/clsOptions.h"

#include <gtest/gtest.h>

using engine_testing::EngineTest;

namespace {

class PrintSetupTest : public EngineTest {};

TEST_F(PrintSetupTest, ConfiguresTheSurfaceFromTheSettings)
{
    // A second surface with another name than the fixture's, since "Vp" would get the zoom limits
    // of a sample.
    platform::PrintSurface other;
    other.setObjectName(QStringLiteral("vsPrinter"));
    // A leftover style, which the set-up must remove: the count at the end is 0.
    other.Styles().Add(QStringLiteral("Old"));
    g_Options.Device = QStringLiteral("  no such printer anywhere  ");
    g_Options.PaperSize = 9;
    g_Options.Columns = 2;
    // Margins are given in centimetres and stored in twips, 1440 / 2.54 to the centimetre: 1
    // becomes 567 and 0.25 becomes 142, both rounded.
    g_Options.MarginTop = 1;
    g_Options.MarginLeft = 0.25;
    g_Options.MeasuringSystem = QStringLiteral("cm");
    g_Options.PageOrientation = 1;
    g_Options.LineSpacing = 4;
    g_Options.PageBorder = 3;
    g_Options.Zoom = 150;
    g_Options.ZoomMode = 0;
    g_Options.ScaleOutput = 90;
    basCommonRoutines::InitialisePrinter(other);

    EXPECT_EQ(g_vsPrinter, &other);
    EXPECT_EQ(other.PaperSize(), 9) << "a refused printer does not end the set-up";
    EXPECT_EQ(other.Columns(), 2);
    EXPECT_EQ(other.MarginTop(), 567);
    EXPECT_EQ(other.MarginLeft(), 142);
    // Output starts at the top margin.
    EXPECT_EQ(other.CurrentY(), 567);
    EXPECT_EQ(other.PageOrientation(), 1);
    EXPECT_EQ(other.LineSpacing(), 50);
    EXPECT_EQ(other.PageBorder(), 3);
    EXPECT_EQ(other.ZoomMax(), 400);
    EXPECT_EQ(other.ZoomMin(), 25);
    EXPECT_EQ(other.Zoom(), 150);
    EXPECT_EQ(other.ScaleOutput(), 90);
    EXPECT_EQ(other.PenWidth(), 1);
    EXPECT_EQ(other.PenColor(), 0u);
    EXPECT_EQ(other.BackColor(), platform::SystemColor(platform::COLOR_WINDOW));
    EXPECT_EQ(other.EmptyColor(), platform::SystemColor(platform::COLOR_APPWORKSPACE));
    EXPECT_EQ(other.SetupValue(), 7);
    EXPECT_EQ(other.Styles().Count(), 0);
}

TEST_F(PrintSetupTest, OnlyTheSampleSurfacesNamedVpKeepTheirZoom)
{
    g_Options.Zoom = 200;
    g_Options.ZoomMode = 4;
    // The name is compared by case, so "vp" is treated like an ordinary surface.
    for (const char* name : {"Vp", "vp", "vsPrinter"}) {
        platform::PrintSurface other;
        other.setObjectName(QLatin1String(name));
        basCommonRoutines::InitialisePrinter(other);
        const bool sample = QLatin1String(name) == QLatin1String("Vp");
        // "Vp" stops at 100 percent and stays in percentage mode although the options ask for 200
        // and mode 4; the others follow the options, up to 400.
        EXPECT_EQ(other.ZoomMax(), sample ? 100 : 400) << name;
        EXPECT_EQ(other.ZoomMode(), sample ? platform::zmPercentage : 4) << name;
    }
}

TEST_F(PrintSetupTest, LineSpacingCodes)
{
    // The codes do not rise with the spacing: 4 is the narrowest, at half a line.
    const std::vector<std::pair<qint32, double>> codes = {{1, 100}, {2, 150}, {3, 200}, {4, 50}};
    for (const auto& [code, percent] : codes) {
        g_Options.LineSpacing = code;
        basCommonRoutines::InitialisePrinter(surface);
        EXPECT_EQ(surface.LineSpacing(), percent) << code;
    }
}

TEST_F(PrintSetupTest, StylesPerFontClassInColourOrBlack)
{
    // TOC alone gets size 11, so the font size at the end tells which style was applied last.
    g_Options.Fonts.Item(QStringLiteral("TOC"))->Size = 11;
    g_Options.Fonts.Item(QStringLiteral("Keywords"))->Bold = true;
    for (const int colorMode : {2, 1}) {
        g_Options.ColorMode = colorMode;
        // Empties the style list again, so the second round also ends with ten styles.
        basCommonRoutines::InitialisePrinter(surface);
        basMain::CreateFontStyles();
        EXPECT_EQ(surface.Styles().Count(), 10);
        for (const QString& fontClass : g_Options.Fonts.Keys()) {
            const platform::RunStyle style = surface.Styles().Style(fontClass);
            // Mode 2 keeps the class colours; mode 1 prints each class in black. Bold comes
            // through in both.
            EXPECT_EQ(style.Color, colorMode == 2 ? engine_testing::ColorOf(fontClass) : 0u) << fontClass.toStdString();
            EXPECT_EQ(style.Bold, fontClass == QLatin1String("Keywords"));
        }
        EXPECT_EQ(surface.FontSize(), 11) << "the current font is the TOC style's";
    }
}

TEST_F(PrintSetupTest, AFontThatCannotBeSetGetsNoStyle)
{
    // A font of size 0 is refused, and its class is left out while the others still get their
    // styles.
    g_Options.Fonts.Item(QStringLiteral("Strings"))->Size = 0;
    basCommonRoutines::InitialisePrinter(surface);
    basMain::CreateFontStyles();
    EXPECT_FALSE(surface.Styles().Contains(QStringLiteral("Strings")));
    EXPECT_TRUE(surface.Styles().Contains(QStringLiteral("Text")));
    basCommonRoutines::ApplyStyle(QStringLiteral("Strings"));  // skipped, not reported
    // Size 0 again, this time passed directly. It must not bring up an error dialog either, which
    // TearDown checks.
    basCommonRoutines::SetPrinterFont(QStringLiteral("Arial"), 0, 255, true, false, false);
}

TEST_F(PrintSetupTest, ACancelledPrintDialogLeavesTheJobAlone)
{
    platform::PrintJob job;
    // Set beforehand so that a change shows: when the call returns false, copies and page range
    // must be as the caller left them.
    job.Copies = 5;
    job.FromPage = 3;
    job.ToPage = 4;
    EXPECT_FALSE(basCommonRoutines::GetPrintParameters(surface, true, job, nullptr));
    EXPECT_EQ(job.Copies, 5);
    EXPECT_EQ(job.FromPage, 3);
    EXPECT_EQ(job.ToPage, 4);
}

} // namespace
