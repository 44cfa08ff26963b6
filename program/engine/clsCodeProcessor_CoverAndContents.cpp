// The two optional sections of a document: the cover sheet in front of the listing and the table of contents.

#include "program/engine/clsCodeProcessor.h"

#include "program/common/Application.h"
#include "program/common/AtScopeEnd.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/clsGrid.h"
#include "program/engine/CoverSheetText.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/FontStyles.h"
#include "program/engine/SourceFileText.h"
#include "program/engine/VbText.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"
#include "platform/ui/UiServices.h"
#include "platform/vb/VbConvert.h"


namespace {

const QString kModule = QStringLiteral("clsCodeProcessor");

// A name the cover sheet cannot be printed from is said once for the run, which goes on with an empty
// cover page.
QString CoverSheetSource(const QString& fileName)
{
    if (const QString problem = coversheet::NameProblem(fileName); !problem.isEmpty()) {
        platform::Ui().MsgBox(problem, platform::vbExclamation, App().Title());
        return {};
    }
    try {
        return ReadSourceFileText(fileName);
    } catch (const platform::VbError& error) {
        platform::Ui().MsgBox(QStringLiteral("Failure to render the Coversheet file '") + fileName + QStringLiteral("'. Error = ")
                                  + QString::number(error.Number) + QStringLiteral(" - ") + error.Description,
                              platform::vbCritical, App().Title());
        // The message has told the user, so the shared error record must not carry this failure
        // into later code.
        platform::Err().Clear();
        return {};
    }
}

// A page number as "###0" formats it; other text stands as it is.
QString PageNumberText(const QString& page)
{
    const auto number = platform::ParseNumber(page.trimmed());
    // Halves go to the even neighbour: "12.5" becomes "12" and "13.5" becomes "14".
    return number ? QString::number(qint64(platform::RoundHalfEven(*number))) : page;
}

} // namespace

// Prints the cover text in a single column without a page border, then puts the listing's layout
// back and starts a new page. A file name of nothing but blanks means no cover sheet. A file that
// cannot be read still takes up its page, because its text comes back empty and the steps carry
// on.
void clsCodeProcessor::PrintCverSheet()
{
    Traced(kModule, QStringLiteral("PrintCverSheet"), [this](Tracer&) {
        const QString fileName = vbtext::Trim(SettingsInForce().CoverSheetFileName);
        if (fileName.isEmpty())
            return;
        platform::PrintSurface& surface = CurrentPrinter();
        const int columns = surface.Columns();
        const int border = surface.PageBorder();
        // The listing keeps its layout however the cover sheet ends.
        auto restore = AtScopeEnd([&] {
            surface.SetColumns(columns);
            surface.SetPageBorder(border);
        });
        surface.SetPageBorder(0);
        // Set before NewPageOrColumn: with a single column, the move to the next column is a move
        // to a new page.
        surface.SetColumns(1);
        basMain::CreateFontStyles();
        g_lPrintSection = 3;
        bool pageOnly = false;
        NewPageOrColumn(pageOnly);
        surface.SetHeader(QString());
        surface.SetFooter(QString());
        basCommonRoutines::SetPrinterFont(QStringLiteral("Courier New"), 11, 0xFF0000, true, false, false);

        const coversheet::Kind kind = coversheet::KindOf(fileName);
        // Dates go in first, so environment references are looked for in the dated text, while
        // text taken from the environment is not searched for date macros.
        const QString text = coversheet::ReplaceEnvironmentReferences(
            coversheet::ReplaceDateMacros(CoverSheetSource(fileName), platform::Ui().Now()), kind);
        if (kind == coversheet::Kind::RichText) {
            surface.TextRTF(text);
        } else if (kind == coversheet::Kind::PlainText) {
            for (const QString& paragraph : coversheet::Paragraphs(text))
                surface.Paragraph(paragraph);
        }

        // Restored before the new page, so that page's own event gives it the listing's border.
        restore.dismiss();
        surface.SetColumns(columns);
        surface.SetPageBorder(border);
        // The font styles are made again here, as they were after the change to one column,
        // because the column count has changed back.
        basMain::CreateFontStyles();
        surface.NewPage();
    });
}

// Each file gets a heading line followed by one indented line per procedure, handed to the grid
// and printed at the end. With no entries the page still appears, showing its title alone.
void clsCodeProcessor::PrintTOC()
{
    Traced(kModule, QStringLiteral("PrintTOC"), [this](Tracer&) {
        if (!SettingsInForce().PrintToc)
            return;
        platform::PrintSurface& surface = CurrentPrinter();
        surface.SetColumns(1);
        basMain::CreateFontStyles();
        g_lPrintSection = 2;
        bool pageOnly = false;
        NewPageOrColumn(pageOnly);
        surface.SetFooter(QString());
        surface.SetHeader(QString());

        clsGrid grid;
        grid.Initialise(surface);
        grid.SetColumns({QStringLiteral("95")});
        basCommonRoutines::SetPrinterFont(QStringLiteral("Microsoft Sans Serif"), 14, 0, true, false, false);
        QString title = QStringLiteral("Table of Contents");
        DrawPara(title);

        const QString dots(1200, QLatin1Char('.'));
        // Stays without a value until the first entry, so that even an entry with an empty file
        // name starts a heading and sets lineLength before a procedure line uses it.
        std::optional<QString> lastFile;
        qsizetype lineLength = 0;
        for (const QString& entry : TocEntries) {
            if (entry.isEmpty())
                continue;
            const QStringList fields = entry.split(QLatin1Char('\t'));
            const QString file = fields.value(0), procedure = fields.value(1), page = PageNumberText(fields.value(2));
            // Compares with the previous entry only, so the entries must be grouped by file; a
            // file that comes back later gets a second heading. A heading carries the page of its
            // first entry.
            if (!lastFile || lastFile->compare(file, Qt::CaseInsensitive) != 0) {
                surface.RefreshTextArea();
                SetFonts(QStringLiteral("TOC"), false);
                // Measured after the font is set, since the width of a dot depends on it. An area
                // 9000 wide with dots of 60 holds 150, and five fewer leaves 145 characters before
                // the page number.
                const qint32 room = platform::CLng((surface.TextAreaRight() - surface.TextAreaLeft()) / surface.TextWidth(QStringLiteral(".")) - 5);
                // A negative room must become 0, because left() with a negative count returns the
                // whole text, all 1200 dots included. A file name longer than the room is cut.
                const QString line = (file + dots).left(qMax(room, 0));
                lineLength = line.size();
                grid.AddColumns({line + page});
                lastFile = file;
            }
            // Cut to the heading's length, so the page follows the same number of characters: at
            // 145, four blanks and a nine-letter name leave 132 dots.
            grid.AddColumns({(QStringLiteral("    ") + procedure + dots).left(lineLength) + page});
        }
        grid.PrintGrid(QStringLiteral("TOC"), 1);
    });
}
