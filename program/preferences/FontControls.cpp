/*
 * Fills the font name, size and style controls and carries a font class between the settings and
 * those controls. The object name given to each toolbar action during set-up is the key by which
 * its state is later shown and stored, so the toolbar must be set up before a font is shown.
 * Showing a font raises the shared g_bShowingFonts flag, by which handlers can tell a fill from an
 * edit by the user.
 */
#include "program/preferences/FontControls.h"

#include "program/common/AtScopeEnd.h"
#include "program/common/FontFamilies.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/settings/clsOptions.h"

#include "platform/widgets/ColorPicker.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QSignalBlocker>
#include <QToolBar>

namespace preferences {

const QStringList& FontSizes()
{
    // The order is numeric as written; sorted as text, "10" would come before "6". ShowFont looks
    // a size up by its plain digits, so an entry carries no unit.
    static const QStringList sizes{"6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "24", "26", "28"};
    return sizes;
}

void FillFontSizes(QComboBox& list)
{
    list.clear();
    list.addItems(FontSizes());
    list.setCurrentIndex(0);
}

void FillScreenFontNames(QComboBox& list)
{
    QStringList names = QFontDatabase::families();
    names.sort(Qt::CaseInsensitive);
    // Duplicates are compared exactly, so names that differ in case alone both stay. The list is
    // not emptied here; a caller that refills it clears it first.
    names.removeDuplicates();
    for (const QString& name : names)
        AddItemSorted(list, name);
}

void AddItemSorted(QComboBox& list, const QString& text)
{
    // Stops at the first entry that sorts after the text, so the list must already be in order.
    // Adding "Calibri" to "Arial", "Courier" passes "Arial" and inserts at 1; an equal entry stays
    // in front of the new one.
    int index = 0;
    while (index < list.count() && list.itemText(index).compare(text, Qt::CaseInsensitive) <= 0)
        ++index;
    list.insertItem(index, text);
}

void SetUpFormatToolbar(QToolBar& toolbar)
{
    const struct {
        const char* Key;
        const char* Label;
        const char* Tip;
    } buttons[] = {
        {"Bold", "B", "Make selected text bold"},
        {"Italic", "I", "Make selected text italic"},
        {"Underline", "U", "Make selected text underline"},
    };
    for (const auto& button : buttons) {
        QAction* action = toolbar.addAction(QString::fromLatin1(button.Label));
        action->setObjectName(QString::fromLatin1(button.Key));
        action->setToolTip(QString::fromLatin1(button.Tip));
        action->setCheckable(true);
        QFont font = action->font();
        // Each comparison holds for one key, so a button's letter is drawn in the very style it
        // switches.
        font.setBold(qstrcmp(button.Key, "Bold") == 0);
        font.setItalic(qstrcmp(button.Key, "Italic") == 0);
        font.setUnderline(qstrcmp(button.Key, "Underline") == 0);
        action->setFont(font);
    }
}

QAction* FormatButton(const QToolBar& toolbar, const QString& key)
{
    for (QAction* action : toolbar.actions())
        if (action->objectName() == key)
            return action;
    return nullptr;
}

bool StoreFormatButton(clsFont& font, const QAction& button)
{
    const QString key = button.objectName();
    // Qt flips a checkable action before it reports the click, so this is already the new state.
    const bool pressed = button.isChecked();
    if (key == QLatin1String("Bold"))
        font.Bold = pressed;
    else if (key == QLatin1String("Italic"))
        font.Italic = pressed;
    else if (key == QLatin1String("Underline"))
        font.Underline = pressed;
    else
        return false;
    return true;
}

void ShowFont(const FontControls& controls, const clsOptions& options, const QString& fontClass, Tracer* stages)
{
    g_bShowingFonts = true;
    const auto clearFlag = AtScopeEnd([] { g_bShowingFonts = false; });
    const auto stage = [stages](const QString& text) {
        if (stages)
            stages->Stage(text);
    };

    stage(QStringLiteral("Get font object for font ") + fontClass);
    const std::shared_ptr<clsFont> font = options.Fonts.Item(fontClass);
    stage(QStringLiteral("Show font name ") + font->Name + QStringLiteral(" in the font name combobox"));
    basCommonRoutines::PositionItemInControl(*controls.cboFontName, InstalledFamily(font->Name));
    const QString size = QString::number(font->Size);
    stage(QStringLiteral("Show font size ") + size + QStringLiteral(" in the font size combobox"));
    basCommonRoutines::PositionItemInControl(*controls.cboFontSize, size);
    stage(QStringLiteral("Configure font controls"));
    controls.clrpForground->SetColor(platform::OleColor(font->Color));
    const std::pair<const char*, bool> flags[] = {{"Bold", font->Bold}, {"Italic", font->Italic}, {"Underline", font->Underline}};
    // setChecked does not emit the triggered signal, so showing the flags does not run a handler
    // for toolbar clicks. A key without a button is passed over.
    for (const auto& [key, on] : flags)
        if (QAction* button = FormatButton(*controls.tbrFormat, QString::fromLatin1(key)))
            button->setChecked(on);
    // The box only shows the setting here; its handler would store it again and redraw.
    const QSignalBlocker showing(controls.chkMonochromePrinting);
    controls.chkMonochromePrinting->setChecked(options.ColorMode == 1);
}

} // namespace preferences
