#pragma once
// The platform's paper, paper-bin and duplex codes against Qt's page sizes, paper sources and duplex modes.

#include <QPageSize>
#include <QPrinter>
#include <optional>

namespace platform {

// The standard size of a paper code (1 Letter, 9 A4 ...); nothing for 256 (custom) or an unknown code.
std::optional<QPageSize> StandardPaper(int code);
// The paper code a new user starts with: the default printer's own default paper; without a printer (or
// for a paper without a code) the locale's, from LC_PAPER: Letter in the United States and Canada, A4
// elsewhere.
int DefaultPaperCode();
// Sheet size in twips, portrait.
QSizeF PaperSizeTwips(const QPageSize& size);

std::optional<QPrinter::PaperSource> PaperSourceOf(int binCode);
int BinCodeOf(QPrinter::PaperSource source);   // 0 for a source without a code

// Any code but vertical or horizontal is one-sided; a mode without a code (automatic) gives 0.
QPrinter::DuplexMode DuplexModeOf(int duplex);
int DuplexCodeOf(QPrinter::DuplexMode mode);

} // namespace platform
