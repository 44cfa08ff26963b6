#pragma once
// Where the settings meet the print surface: the preview window's surface that the load makes current,
// and the page-layout validation. Tests may put their own in place of either.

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
