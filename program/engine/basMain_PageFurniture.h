#pragma once
// Page header and footer texts on the current print surface (the sample previews' family; the preview
// window has its own for output runs), and the shared setting of the header font.

#include <QString>

namespace platform {
class PrintSurface;
}

namespace basMain {

// A header code expanded for the current file and page; "Not known" when the expansion fails.
QString GetMacroValue(QString& code);
QString GetHeaderText();
QString GetFooterText();
void PrintPageHeader();
void PrintPageFooter();

} // namespace basMain

namespace pagefurniture {

enum class HeaderFontOrder { SizeFirst, NameFirst };

// The header and footer are made once per file (and per page where they show the page number); a new file,
// or a new run or sample of the same file, makes them afresh.
void ForgetFileTexts();

// The "Page Headers" font on the surface's header and footer; black unless in colour mode.
void ApplyHeaderFont(platform::PrintSurface& surface, HeaderFontOrder order);
// The header (or footer) line of the current file in the "Page Headers" font.
void SetPageHeader(platform::PrintSurface& surface);
void SetPageFooter(platform::PrintSurface& surface);

} // namespace pagefurniture
