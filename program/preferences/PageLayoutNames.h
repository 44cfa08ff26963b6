#pragma once
// Display names of the platform's paper-size codes (0 to 68) and paper-bin codes (0 to 14); an empty
// name is never listed.

#include <QString>
#include <array>

const std::array<QString, 69>& PaperSizeNames();
const std::array<QString, 15>& PaperBinNames();
