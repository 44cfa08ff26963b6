/*
 * Supplies two fixed tables that turn a paper-size or paper-bin code into its display name. The
 * code itself is the index, so the position of an entry carries its meaning and blank entries hold
 * the places of codes without a name. Both tables are built on the first call and returned by
 * reference, so callers share one copy that lasts until the program ends.
 */
#include "program/preferences/PageLayoutNames.h"

// The names as the window has always shown them: the fraction escapes stand as typed, and the
// envelope names keep their double blanks.

const std::array<QString, 69>& PaperSizeNames()
{
    // Entry 9 is "A4 210 x 297 mm" because the paper-size code 9 selects it. Codes 0, 48 and 49
    // have blank entries; taking one out would shift the names behind it to wrong codes, for
    // example "Letter Extra" from 50 to 49. The array length is fixed at 69: an entry too many
    // does not compile, while one too few leaves a blank at the end. In the fraction escapes the
    // doubled backslash yields one backslash character followed by the three digits.
    static const std::array<QString, 69> names{
        QString(),   // 0
        QStringLiteral("Letter 8 1/2 x 11 in"),
        QStringLiteral("Letter Small 8 1/2 x 11 in"),
        QStringLiteral("Tabloid 11 x 17 in"),
        QStringLiteral("Ledger 17 x 11 in"),
        QStringLiteral("Legal 8 1/2 x 14 in"),
        QStringLiteral("Statement 5 1/2 x 8 1/2 in"),
        QStringLiteral("Executive 7 1/4 x 10 1/2 in"),
        QStringLiteral("A3 297 x 420 mm"),
        QStringLiteral("A4 210 x 297 mm"),
        QStringLiteral("A4 Small 210 x 297 mm"),   // 10
        QStringLiteral("A5 148 x 210 mm"),
        QStringLiteral("B4 (JIS) 250 x 354"),
        QStringLiteral("B5 (JIS) 182 x 257 mm"),
        QStringLiteral("Folio 8 1/2 x 13 in"),
        QStringLiteral("Quarto 215 x 275 mm"),
        QStringLiteral("10x14 in"),
        QStringLiteral("11x17 in"),
        QStringLiteral("Note 8 1/2 x 11 in"),
        QStringLiteral("Envelope #9 3 7/8 x 8 7/8"),
        QStringLiteral("Envelope #10 4 1/8 x 9 1/2"),   // 20
        QStringLiteral("Envelope #11 4 1/2 x 10 3/8"),
        QStringLiteral("Envelope #12 4 \\276 x 11"),
        QStringLiteral("Envelope #14 5 x 11 1/2"),
        QStringLiteral("C size sheet"),
        QStringLiteral("D size sheet"),
        QStringLiteral("E size sheet"),
        QStringLiteral("Envelope DL 110 x 220mm"),
        QStringLiteral("Envelope C5 162 x 229 mm"),
        QStringLiteral("Envelope C3  324 x 458 mm"),
        QStringLiteral("Envelope C4  229 x 324 mm"),   // 30
        QStringLiteral("Envelope C6  114 x 162 mm"),
        QStringLiteral("Envelope C65 114 x 229 mm"),
        QStringLiteral("Envelope B4  250 x 353 mm"),
        QStringLiteral("Envelope B5  176 x 250 mm"),
        QStringLiteral("Envelope B6  176 x 125 mm"),
        QStringLiteral("Envelope 110 x 230 mm"),
        QStringLiteral("Envelope Monarch 3.875 x 7.5 in"),
        QStringLiteral("6 3/4 Envelope 3 5/8 x 6 1/2 in"),
        QStringLiteral("US Std Fanfold 14 7/8 x 11 in"),
        QStringLiteral("German Std Fanfold 8 1/2 x 12 in"),   // 40
        QStringLiteral("German Legal Fanfold 8 1/2 x 13 in"),
        QStringLiteral("B4 (ISO) 250 x 353 mm"),
        QStringLiteral("Japanese Postcard 100 x 148 mm"),
        QStringLiteral("9 x 11 in"),
        QStringLiteral("10 x 11 in"),
        QStringLiteral("15 x 11 in"),
        QStringLiteral("Envelope Invite 220 x 220 mm"),
        QString(),
        QString(),
        QStringLiteral("Letter Extra 9 \\275 x 12 in"),   // 50
        QStringLiteral("Legal Extra 9 \\275 x 15 in"),
        QStringLiteral("Tabloid Extra 11.69 x 18 in"),
        QStringLiteral("A4 Extra 9.27 x 12.69 in"),
        QStringLiteral("Letter Transverse 8 \\275 x 11 in"),
        QStringLiteral("A4 Transverse 210 x 297 mm"),
        QStringLiteral("Letter Extra Transverse 9\\275 x 12 in"),
        QStringLiteral("SuperA/SuperA/A4 227 x 356 mm"),
        QStringLiteral("SuperB/SuperB/A3 305 x 487 mm"),
        QStringLiteral("Letter Plus 8.5 x 12.69 in"),
        QStringLiteral("A4 Plus 210 x 330 mm"),   // 60
        QStringLiteral("A5 Transverse 148 x 210 mm"),
        QStringLiteral("B5 (JIS) Transverse 182 x 257 mm"),
        QStringLiteral("A3 Extra 322 x 445 mm"),
        QStringLiteral("A5 Extra 174 x 235 mm"),
        QStringLiteral("B5 (ISO) Extra 201 x 276 mm"),
        QStringLiteral("A2 420 x 594 mm"),
        QStringLiteral("A3 Transverse 297 x 420 mm"),
        QStringLiteral("A3 Extra Transverse 322 x 445 mm"),
    };
    return names;
}

// Read like the paper sizes, with codes 0 to 14 as the index. The array's index operator does not
// check its range, so a code from outside has to be tested against size() first.
const std::array<QString, 15>& PaperBinNames()
{
    // "Upper" stands at 1, 13 and 14, so a name does not lead back to one code: a search by text
    // from the start finds 1. Code that needs the bin must keep the index beside the name.
    static const std::array<QString, 15> names{
        QString(),
        QStringLiteral("Upper"),
        QStringLiteral("Lower"),
        QStringLiteral("Middle"),
        QStringLiteral("Manual"),
        QStringLiteral("Envelope"),
        QStringLiteral("EnvManual"),
        QStringLiteral("Auto(Default)"),
        QStringLiteral("Tractor"),
        QStringLiteral("SmallFmt"),
        QStringLiteral("LargeFmt"),
        QStringLiteral("Large Capacity"),
        QStringLiteral("Cassete"),
        QStringLiteral("Upper"),
        QStringLiteral("Upper"),
    };
    return names;
}
