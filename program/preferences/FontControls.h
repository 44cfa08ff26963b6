#pragma once
// The font controls both preference dialogs edit a font class with: name and size lists, colour
// picker and the Bold/Italic/Underline toolbar; and their filling from one font class of the settings.

#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QToolBar;
class Tracer;
class clsFont;
class clsOptions;

namespace platform {
class ColorPicker;
}

namespace preferences {

struct FontControls {
    QComboBox* cboFontName = nullptr;
    QComboBox* cboFontSize = nullptr;
    platform::ColorPicker* clrpForground = nullptr;
    QToolBar* tbrFormat = nullptr;
    QCheckBox* chkMonochromePrinting = nullptr;
};

// "6" to "28", the sizes the size list offers.
const QStringList& FontSizes();
// Fills the size list and selects its first entry.
void FillFontSizes(QComboBox& list);
// Adds the display's font names, sorted.
void FillScreenFontNames(QComboBox& list);
// Adds an entry in its sorted place (ignoring case), as a sorted list does.
void AddItemSorted(QComboBox& list, const QString& text);

// Gives the toolbar its check buttons keyed "Bold", "Italic" and "Underline" (the key is the action's
// objectName), with their tool tips.
void SetUpFormatToolbar(QToolBar& toolbar);
// The button of a key, or nullptr.
QAction* FormatButton(const QToolBar& toolbar, const QString& key);
// Sets the font's flag of the button's key from the button's state; false for any other key.
bool StoreFormatButton(clsFont& font, const QAction& button);

// Shows one font class in the controls, with g_bShowingFonts set meanwhile; the flag is cleared again
// also when a step fails. The name shown is the installed face the class's font prints in; the
// monochrome box shows the stored colour mode. With stages, the steps are named to the tracer as the
// language dialog does.
void ShowFont(const FontControls& controls, const clsOptions& options, const QString& fontClass, Tracer* stages = nullptr);

} // namespace preferences
