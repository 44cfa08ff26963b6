/*
 * Builds the header and footer lines of the file being printed and puts them on a print surface in
 * the "Page Headers" font. The print functions pass the current surface down; the text comes from
 * HeaderCodesText, which expands the left, centre and right codes of the settings through
 * GetMacroValue and joins them. Finished texts, their parts and the clock reading stay in one
 * static record tied to g_sCurrentSourceFile, so that name must be set before a text is asked for.
 * ForgetFileTexts empties the record even when the name has not changed.
 */
#include "program/engine/basMain_PageFurniture.h"

#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/PageFurnitureText.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"
#include "platform/ui/UiServices.h"

#include <array>
#include <optional>

namespace {

const QString kPageNumberCode = QStringLiteral("{Page Number}");

// A file's header and footer, expanded once for the file: only the page number is expanded again for
// each page (once: a new page sets its furniture twice), and the clock is read once, so that the file's
// pages carry one time.
struct FileFurniture {
    struct Made {
        QString Text;
        std::array<QString, 3> Parts;   // left, centre, right, expanded
        std::optional<qint32> Page;     // the page it was made for, when it shows the page number
    };
    QString File;
    std::optional<QDateTime> Now;
    std::optional<Made> Texts[2];   // header, footer; none while not made
};

FileFurniture& Furniture()
{
    static FileFurniture furniture;
    // One assignment drops the texts and the clock reading together, so nothing made for the
    // previous file can appear under the new one.
    if (furniture.File != g_sCurrentSourceFile)
        furniture = FileFurniture{g_sCurrentSourceFile, {}, {}};
    return furniture;
}

bool IsPageNumberCode(const QString& code) { return code.compare(kPageNumberCode, Qt::CaseInsensitive) == 0; }

QString HeaderCodesText(int which, const QString& key, const QString& procedure)
{
    QString text;
    Traced(QStringLiteral("basMain"), procedure, [&](Tracer&) {
        std::optional<FileFurniture::Made>& made = Furniture().Texts[which];
        const qint32 page = g_vsPrinter ? g_vsPrinter->CurrentPage() : 0;
        // A text without a page holds for the whole file, one with a page only for that page. With
        // "{Page Number}" as the right code, a second call on page 4 returns the stored text, and
        // the first call on page 5 expands the right part alone.
        if (made && (!made->Page || *made->Page == page)) {
            text = made->Text;
            return;
        }
        const auto codes = SettingsInForce().HeaderCodes.Item(key);
        std::array<QString, 3> parts{codes->Left, codes->Centre, codes->Right};
        bool perPage = false;
        for (size_t i = 0; i < parts.size(); ++i) {
            const bool pageNumber = IsPageNumberCode(parts[i]);
            perPage = perPage || pageNumber;
            // A kept part is the expansion from the file's first call, "Not known" included, and
            // stays until the record is emptied.
            parts[i] = made && !pageNumber ? made->Parts[i] : basMain::GetMacroValue(parts[i]);
        }
        // Joined before the parts are moved into the record, after which they can no longer be
        // read here.
        text = pagefurniture::SurfaceText(parts[0], parts[1], parts[2]);
        made = FileFurniture::Made{text, std::move(parts), perPage ? std::optional<qint32>(page) : std::nullopt};
    });
    return text;
}

} // namespace

namespace pagefurniture {

void ForgetFileTexts()
{
    Furniture() = FileFurniture{g_sCurrentSourceFile, {}, {}};
}

void ApplyHeaderFont(platform::PrintSurface& surface, HeaderFontOrder order)
{
    const auto font = SettingsInForce().Fonts.Item(QStringLiteral("Page Headers"));
    if (order == HeaderFontOrder::SizeFirst) {
        surface.SetHeaderFontSize(font->Size);
        surface.SetHeaderFontName(font->Name);
    } else {
        surface.SetHeaderFontName(font->Name);
        surface.SetHeaderFontSize(font->Size);
    }
    surface.SetHeaderColor(SettingsInForce().ColorMode == 2 ? platform::OleColor(font->Color) : 0);
    surface.SetHeaderFontBold(font->Bold);
    surface.SetHeaderFontItalic(font->Italic);
    surface.SetHeaderFontUnderline(font->Underline);
}

void SetPageHeader(platform::PrintSurface& surface)
{
    surface.SetHeaderFlag(false);
    ApplyHeaderFont(surface, HeaderFontOrder::SizeFirst);
    surface.SetHeader(basMain::GetHeaderText());
}

void SetPageFooter(platform::PrintSurface& surface)
{
    surface.SetHeaderFlag(false);
    ApplyHeaderFont(surface, HeaderFontOrder::SizeFirst);
    surface.SetFooter(basMain::GetFooterText());
}

} // namespace pagefurniture

namespace basMain {

QString GetMacroValue(QString& code)
{
    try {
        // The surface is asked for its page only when the code is the page number; other codes are
        // expanded with page 0.
        const qint32 page = IsPageNumberCode(code) ? CurrentPrinter().CurrentPage() : 0;
        std::optional<QDateTime>& now = Furniture().Now;
        // Header and footer share this reading, taken at the first code that needs it; without
        // such a code the clock is not read.
        if (!now && pagefurniture::UsesClock(code))
            now = platform::Ui().Now();
        return pagefurniture::ExpandHeaderCode(code, g_sCurrentSourceFile, page, now.value_or(QDateTime()));
    } catch (const std::exception&) {
        return QStringLiteral("Not known");
    }
}

QString GetHeaderText() { return HeaderCodesText(0, QStringLiteral("Header Codes"), QStringLiteral("GetHeaderText")); }

QString GetFooterText() { return HeaderCodesText(1, QStringLiteral("Footer Codes"), QStringLiteral("GetFooterText")); }

void PrintPageHeader()
{
    Traced(QStringLiteral("basMain"), QStringLiteral("PrintPageHeader"), [](Tracer&) {
        pagefurniture::SetPageHeader(CurrentPrinter());
    });
}

void PrintPageFooter()
{
    Traced(QStringLiteral("basMain"), QStringLiteral("PrintPageFooter"), [](Tracer&) {
        pagefurniture::SetPageFooter(CurrentPrinter());
    });
}

} // namespace basMain
