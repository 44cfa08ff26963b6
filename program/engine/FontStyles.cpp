/*
 * Sets the printer's current font and records it under the name of a font class, so that later
 * output can switch fonts by style name. CreateFontStyles goes through the classes and
 * CreateFontStyle takes each one's font from the settings in force. ApplyStyle relies on a style
 * made that way earlier.
 */
#include "program/engine/FontStyles.h"

#include "program/common/IgnoringErrors.h"
#include "program/engine/CurrentPrinter.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"

namespace {

void SetFont(const QString& name, qint16 size, qint32 color, bool bold, bool italic, bool underline)
{
    platform::PrintSurface& printer = CurrentPrinter();
    printer.SetFontName(name);
    printer.SetFontSize(size);
    // Color mode 1 prints everything in color 0, black, whatever color the font has.
    printer.SetTextColor(SettingsInForce().ColorMode == 1 ? 0 : platform::OleColor(color));
    printer.SetFontBold(bold);
    printer.SetFontItalic(italic);
    printer.SetFontUnderline(underline);
}

} // namespace

namespace basCommonRoutines {

void CreateFontStyle(const QString& fontClass)
{
    IgnoringErrors([&] {
        const auto font = SettingsInForce().Fonts.Item(fontClass);
        SetFont(font->Name, font->Size, font->Color, font->Bold, font->Italic, font->Underline);
        // The style is added from the printer's current font, so SetFont has to come first. If a
        // step before this throws, no style is added, but the font properties already set stay.
        CurrentPrinter().Styles().Add(fontClass, platform::PrintStyles::kFontAndColor);
    });
}

void SetPrinterFont(const QString& name, qint16 size, qint32 color, bool bold, bool italic, bool underline)
{
    IgnoringErrors([&] { SetFont(name, size, color, bold, italic, underline); });
}

void ApplyStyle(const QString& styleName)
{
    IgnoringErrors([&] { CurrentPrinter().Styles().Apply(styleName); });
}

} // namespace basCommonRoutines

namespace basMain {

void CreateFontStyles()
{
    for (const char* fontClass : {"Comments", "Constants", "Identifiers", "Keywords", "Line Numbers", "Page Headers",
                                  "Procedure Headers", "Strings", "Text", "TOC"})
        basCommonRoutines::CreateFontStyle(QLatin1String(fontClass));
}

} // namespace basMain
