#include "platform/printsurface/PaperTable.h"

#include "platform/printsurface/PrintSurface.h"

namespace platform {

std::optional<QPageSize> StandardPaper(int code)
{
    if (code <= 0 || code >= 256)
        return std::nullopt;
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (id == QPageSize::Custom)
        return std::nullopt;
    return QPageSize(id);
}

QSizeF PaperSizeTwips(const QPageSize& size)
{
    const QSizeF points = size.definitionSize().isEmpty() ? QSizeF() : size.size(QPageSize::Point);
    return points * 20.0;
}

std::optional<QPrinter::PaperSource> PaperSourceOf(int binCode)
{
    if (binCode >= 1 && binCode <= 11)
        return QPrinter::PaperSource(binCode - 1);
    if (binCode == 14)
        return QPrinter::Cassette;
    if (binCode == 15)
        return QPrinter::FormSource;
    return std::nullopt;
}

int BinCodeOf(QPrinter::PaperSource source)
{
    if (source == QPrinter::Cassette)
        return 14;
    if (source == QPrinter::FormSource)
        return 15;
    if (source >= QPrinter::OnlyOne && source <= QPrinter::LargeCapacity)
        return int(source) + 1;
    return 0;
}

QPrinter::DuplexMode DuplexModeOf(int duplex)
{
    switch (duplex) {
    case dupVertical: return QPrinter::DuplexLongSide;
    case dupHorizontal: return QPrinter::DuplexShortSide;
    default: return QPrinter::DuplexNone;
    }
}

int DuplexCodeOf(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexNone: return dupSimplex;
    case QPrinter::DuplexLongSide: return dupVertical;
    case QPrinter::DuplexShortSide: return dupHorizontal;
    default: return 0;
    }
}

} // namespace platform
