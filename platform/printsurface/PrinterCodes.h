#pragma once
// The platform's codes for the sheet and the printer, as settings and print jobs keep them: orientation,
// duplex, colour mode and the paper codes the surface names.

namespace platform {

enum OrientationCode : int { orPortrait = 0, orLandscape = 1 };
enum DuplexCode : int { dupSimplex = 1, dupVertical = 2, dupHorizontal = 3 };
enum ColorModeCode : int { cmMonochrome = 1, cmColor = 2 };
constexpr int kPaperLetter = 1;
constexpr int kPaperA4 = 9;
constexpr int kPaperCustom = 256;

} // namespace platform
