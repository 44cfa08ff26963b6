#pragma once
// The platform's paper and paper-bin codes against Qt's page sizes and paper sources.

#include <QPageSize>
#include <QPrinter>
#include <optional>

namespace platform {

// The standard size of a paper code (1 Letter, 9 A4 ...); nothing for 256 (custom) or an unknown code.
std::optional<QPageSize> StandardPaper(int code);
// Sheet size in twips, portrait.
QSizeF PaperSizeTwips(const QPageSize& size);

std::optional<QPrinter::PaperSource> PaperSourceOf(int binCode);
int BinCodeOf(QPrinter::PaperSource source);

} // namespace platform
