#pragma once
// The page and language settings that engine tests and benchmarks print listings with: Letter paper,
// half-inch margins, one column, numbered and re-indented lines with connection lines. Fonts are left
// to the caller.

#include "program/settings/clsOptions.h"

namespace testing_support {

inline void UseListingPageOptions(qint32 pageBorder)
{
    g_Options.Device = QStringLiteral(" ");
    g_Options.PageBorder = pageBorder;
    g_Options.Columns = 1;
    g_Options.PrintQuality = -4;
    g_Options.LineSpacing = 1;
    g_Options.Duplex = 1;
    g_Options.PageOrientation = 0;
    g_Options.ScaleOutput = 100;
    g_Options.PaperSize = 1;
    g_Options.ColorMode = 2;
    g_Options.ZoomMode = 0;
    g_Options.Zoom = 100;
    g_Options.LineNumbersRequired = true;
    g_Options.LineNumberStep = 1;
    g_Options.MarginTop = g_Options.MarginBottom = g_Options.MarginLeft = g_Options.MarginRight = 0.5;
    g_Options.MeasuringSystem = QStringLiteral("in");
    clsLanguageOptions& vbs = *g_Options.VBScriptOptions;
    vbs.FormatSource = true;
    vbs.FormatKeywords = true;
    vbs.TabSize = 2;
    vbs.IndentSourceCode = true;
    vbs.CommentsIndentStyle = 1;
    vbs.PrintConnections = true;
}

} // namespace testing_support
