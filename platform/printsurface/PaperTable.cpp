/*
 * Translates numeric paper, bin and duplex codes to Qt's types, and bin and duplex values back
 * again. The functions share no state and raise nothing themselves: an input without a counterpart
 * gives an empty optional, 0 or one-sided printing, which the caller has to check.
 */
#include "platform/printsurface/PaperTable.h"

#include "platform/printsurface/PrinterCodes.h"

#include <QLocale>
#include <QPrinterInfo>

namespace platform {

namespace {

// The locale that chooses paper: LC_ALL, else LC_PAPER, else LANG, as the C library takes them.
QLocale PaperLocale()
{
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        // Cuts the encoding and the modifier, which are no part of a locale name:
        // "de_DE.UTF-8@euro" becomes "de_DE". An empty variable counts as unset, and the next one
        // is tried.
        if (!name.isEmpty())
            return QLocale(name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    }
    return QLocale::system();
}

} // namespace

int DefaultPaperCode()
{
    const QPageSize printers = QPrinterInfo::defaultPrinter().defaultPageSize();
    // A valid size can still lack a code, so both are tested before the locale decides.
    if (printers.isValid() && printers.windowsId() > 0)
        return printers.windowsId();
    const QLocale::Territory territory = PaperLocale().territory();
    const bool letter = territory == QLocale::UnitedStates || territory == QLocale::Canada;
    return QPageSize::windowsId(letter ? QPageSize::Letter : QPageSize::A4);
}

std::optional<QPageSize> StandardPaper(int code)
{
    if (code <= 0 || code >= 256)
        return std::nullopt;
    // Qt answers Custom for a code it does not know, so an unlisted code below 256 is refused
    // here.
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (id == QPageSize::Custom)
        return std::nullopt;
    return QPageSize(id);
}

QSizeF PaperSizeTwips(const QPageSize& size)
{
    // A point is 20 twips: Letter, 612 by 792 points, gives 12240 by 15840. A size without a
    // definition gives an invalid, negative QSizeF.
    const QSizeF points = size.definitionSize().isEmpty() ? QSizeF() : size.size(QPageSize::Point);
    return points * 20.0;
}

std::optional<QPrinter::PaperSource> PaperSourceOf(int binCode)
{
    // Codes 1 to 11 are Qt's values 0 to 10 shifted by one: 7 gives 6, QPrinter::Auto. Cassette
    // and FormSource break that pattern and are mapped by hand, here and in BinCodeOf.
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
