#pragma once
// TableCell settings the table printer understands. Any other setting is kept and read back, without
// effect on the layout.

namespace platform {

enum TableCellSetting : int {
    tcIndent = 0,        // twips from the left of the text area to the table (any row)
    tcRows = 1,          // number of body rows (read only; row 0 is the header)
    tcTextColor = 21,    // for the cells, rows or columns addressed
    tcFontName = 23,
    tcFontSize = 24,
    tcFontBold = 25,
};

} // namespace platform
