#pragma once
// Where the settings meet the print surface: the preview window's surface that the load makes current,
// and the page-layout validation. The print-surface side installs both; until it does, the load leaves
// g_vsPrinter alone and nothing is validated.

#include <functional>

namespace platform {
class PrintSurface;
}

struct SettingsPrintSeam {
    // Loads the preview window (hidden) and returns its print surface.
    std::function<platform::PrintSurface*()> PreviewSurface;
    // The page-layout validation (frmValidation::ValidatePrinterOptions).
    std::function<void()> ValidatePrinterOptions;
};

SettingsPrintSeam& PrintSeam();
