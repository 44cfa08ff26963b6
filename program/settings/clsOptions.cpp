/*
 * Loads, saves and checks the program's settings by walking the settings tables. For each entry
 * the type of the member it points to selects the default, the conversion and the variant written,
 * so a new setting under an existing key needs a member and a table row but no code here. A value
 * that cannot be converted falls back to its default without ending the load. Loading finishes
 * with validation and saving begins with it. Font and header records live in keyed collections,
 * which loading fills before saving reads them.
 */
#include "clsOptions.h"

#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/settings/RegistryOptions.h"
#include "program/settings/Regtools.h"
#include "program/settings/SettingConversions.h"
#include "program/settings/SettingsPrintSeam.h"
#include "program/settings/SettingsTable.h"

using basCommonRoutines::ReadOption;
using basCommonRoutines::SaveOption;
using settings::KeyPath;

// The stored settings, which drawing falls back on while no SettingsInForceScope is active.
clsOptions g_Options;

namespace {

const QString kModule = QStringLiteral("clsOptions");
const QString kLoadOptions = QStringLiteral("LoadOptions");

// Reads one value into a property of type T; a value that does not convert keeps the default and is
// reported, and the caller goes on with the next value.
template <typename T>
void Load(T& property, const QString& key, const QString& name, const T& defaultValue, const QString& procedure)
{
    // The default is handed over as a variant of the property's own kind, and the answer may be of
    // another kind, such as text, which Convert sorts out.
    const QVariant stored = ReadOption(key, name, settings::ToVariant(defaultValue));
    try {
        settings::Convert(stored, property);
    } catch (const platform::VbError& error) {
        // Convert throws before it assigns, so without this line the property would keep its value
        // from before the load.
        property = defaultValue;
        settings::ReportUnusableValue(kModule, procedure, key + QLatin1Char('\\') + name,
                                      settings::DisplayText(defaultValue), error);
    }
}

template <typename T>
void Save(const QString& key, const QString& name, const T& value)
{
    SaveOption(key, name, settings::ToVariant(value));
}

// The settings of one key, in their read order; loaded holds what the load has read so far.
template <typename Record>
void LoadKey(Record& record, const settings::SettingsKey<Record>& key, const clsOptions& loaded)
{
    const QString path = KeyPath(key.SubKey);
    // The order matters for computed defaults, which look at settings already read through loaded.
    for (const settings::Setting<Record>* setting : settings::InLoadOrder(key.Settings)) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(record.*member)>;
                // The default is worked out before the store is asked, so a computed one runs even
                // when a value is stored. ReadAs gives the name to read, which may be spelled
                // otherwise than the one written.
                Load(record.*member, path, QString::fromLatin1(setting->ReadAs()),
                     setting->LoadDefault.template For<T>(loaded), kLoadOptions);
            },
            setting->Field);
    }
}

template <typename Record>
void SaveKey(const Record& record, const settings::SettingsKey<Record>& key)
{
    const QString path = KeyPath(key.SubKey);
    // Writes under Name, not ReadAs: the contents setting is written as "PrintTOC" and read as
    // "PrintToc", which meet because registry value names ignore case.
    for (const settings::Setting<Record>& setting : key.Settings)
        std::visit([&](auto member) { Save(path, QString::fromLatin1(setting.Name), record.*member); }, setting.Field);
}

template <typename Record>
void LoadRecord(Record& record, std::span<const settings::RecordValue<Record>> values, const QString& path,
                const Record& defaults, const QString& procedure)
{
    for (const settings::RecordValue<Record>& value : values) {
        std::visit(
            [&](auto member) {
                // The same member pointer picks the target from record and its default from
                // defaults, so the two cannot drift apart.
                Load(record.*member, path, QString::fromLatin1(value.Name), defaults.*member, procedure);
            },
            value.Field);
    }
}

template <typename Record>
void SaveRecord(const Record& record, std::span<const settings::RecordValue<Record>> values, const QString& path)
{
    for (const settings::RecordValue<Record>& value : values)
        std::visit([&](auto member) { Save(path, QString::fromLatin1(value.Name), record.*member); }, value.Field);
}

} // namespace

void clsOptions::LoadOptions()
{
    // Declared outside the traced body, so the scope stays open for all the reads below and ends
    // after Traced has returned.
    basCommonRoutines::RegistryAccessScope scope;
    Traced(kModule, kLoadOptions, [&](Tracer& trace) {
        trace.Stage(QStringLiteral("Set g_vsPrinter object"));
        // The preview window's surface becomes current once the print surface side provides it;
        // until then g_vsPrinter is left as it is.
        if (PrintSeam().PreviewSurface)
            g_vsPrinter = PrintSeam().PreviewSurface();

        // The object is passed both as the target and as the settings loaded so far, so computed
        // defaults see each value as soon as it is read.
        LoadKey(*this, settings::kBaseKey, *this);
        LoadKey(*this, settings::kMarginsKey, *this);

        // The records must exist with their built-in texts before the next loop looks them up and
        // reads stored texts over them.
        for (const settings::CodesRecord& codes : settings::kCodesRecords) {
            AddHeader(QString::fromLatin1(codes.Key), QString::fromLatin1(codes.Left),
                      QString::fromLatin1(codes.Centre), QString::fromLatin1(codes.Right));
        }
        for (const settings::CodesRecord& codes : settings::kCodesRecords) {
            clsHeaderCode& record = *HeaderCodes.Item(QString::fromLatin1(codes.Key));
            // The copy keeps the built-in texts as defaults while the record itself is being
            // overwritten.
            LoadRecord(record, settings::kCodeValues, KeyPath(codes.Key), clsHeaderCode(record), kLoadOptions);
        }

        // The splitters' defaults come from the window size read before them.
        LoadKey(*this, settings::kMainWindowKey, *this);
        LoadKey(*this, settings::kSourceKey, *this);

        for (const settings::FontClass* font : settings::InLoadOrder(settings::kFontClasses))
            ReadFont(KeyPath(settings::kFontsKey), QString::fromLatin1(font->Name), font->BuiltIn());

        LoadLanguageOptions();

        trace.Stage(QStringLiteral("Validate options"));
        // Comes last, so that the validation runs when all the values have been read.
        ValidateOptions();
    });
}

void clsOptions::SaveOptions()
{
    basCommonRoutines::RegistryAccessScope scope;
    Traced(kModule, QStringLiteral("SaveOptions"), [&](Tracer&) {
        // Runs before the first write, so anything the validation changes in these settings is
        // what gets stored.
        ValidateOptions();

        SaveKey(*this, settings::kBaseKey);
        SaveKey(*this, settings::kSourceKey);
        SaveKey(*this, settings::kMarginsKey);

        // Before a load has added the header and footer records there is nothing to write, and the
        // lookups below would find no record. Once one is there, both are expected.
        if (HeaderCodes.Count() > 0) {
            for (const settings::CodesRecord& codes : settings::kCodesRecords)
                SaveRecord(*HeaderCodes.Item(QString::fromLatin1(codes.Key)), settings::kCodeValues,
                           KeyPath(codes.Key));
        }

        for (const settings::FontClass& font : settings::kFontClasses)
            SaveFont(KeyPath(settings::kFontsKey), QString::fromLatin1(font.Name));

        SaveKey(*this, settings::kMainWindowKey);
        SaveLanguageOptions();
    });
}

void clsOptions::ResetFontDefaults()
{
    // Only in memory: a preference dialog resets its draft, and what is stored changes when it is saved.
    for (const settings::FontClass* font : settings::InLoadOrder(settings::kFontClasses)) {
        clsFont& record = FontRecord(QString::fromLatin1(font->Name));
        // Assigns into the existing record rather than replacing it, so whoever shares the pointer
        // sees the reset values.
        record = font->BuiltIn();
        ApplyFontRules(record);
    }
}

clsFont& clsOptions::FontRecord(const QString& fontClass)
{
    // A class seen for the first time gets an empty record. The returned reference stays valid
    // after the local pointer is gone because the collection shares ownership of the record.
    std::shared_ptr<clsFont> font = Fonts.Find(fontClass);
    if (!font) {
        font = std::make_shared<clsFont>();
        Fonts.Add(fontClass, font);
    }
    return *font;
}

void clsOptions::ApplyFontRules(clsFont& font)
{
    // Sizes from 1 to 71 stand; 0, -3 or 72 become 8.
    if (font.Size > 71 || font.Size <= 0)
        font.Size = 8;
    // A system colour has its top bit set and is therefore negative as a qint32, so it is replaced
    // here, as is 0.
    if (font.Color <= 0)
        font.Color = 0x800000;
}

void clsOptions::AddHeader(const QString& key, const QString& left, const QString& centre, const QString& right)
{
    Traced(kModule, QStringLiteral("AddHeader"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("Populate Header Code object for ") + key);
        HeaderCodes.Add(key, std::make_shared<clsHeaderCode>(clsHeaderCode{left, centre, right}));
    });
}

void clsOptions::ReadFont(const QString& fontsKey, const QString& fontClass, const clsFont& defaults)
{
    Traced(kModule, QStringLiteral("ReadFont"), [&](Tracer&) {
        clsFont& font = FontRecord(fontClass);
        LoadRecord(font, settings::kFontValues, fontsKey + QLatin1Char('\\') + fontClass, defaults,
                   QStringLiteral("ReadFont"));
        // Has to follow the read, since a stored size or colour can convert without error and
        // still be out of range.
        ApplyFontRules(font);
    });
}

void clsOptions::SaveFont(const QString& fontsKey, const QString& fontClass)
{
    Traced(kModule, QStringLiteral("SaveFont"), [&](Tracer&) {
        // With no font loaded or reset yet there is nothing to save. Otherwise the class asked for
        // must be in the collection, as the record is dereferenced at once.
        if (Fonts.Count() == 0)
            return;
        SaveRecord(*Fonts.Item(fontClass), settings::kFontValues, fontsKey + QLatin1Char('\\') + fontClass);
    });
}

void clsOptions::LoadLanguageOptions()
{
    // The target is the separate language record, while the settings object itself still serves
    // for computed defaults. VBScriptOptions must already point to a record.
    LoadKey(*VBScriptOptions, settings::kVBScriptKey, *this);
}

void clsOptions::SaveLanguageOptions()
{
    SaveKey(*VBScriptOptions, settings::kVBScriptKey);
}

void clsOptions::ValidateOptions()
{
    // Both loading and saving pass through here. The function is tested before the call because
    // calling an empty std::function throws std::bad_function_call.
    Traced(kModule, QStringLiteral("ValidateOptions"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("ValidatePrinterOptions"));
        // The page-layout validation lives with the print surface; until it is installed there is
        // nothing to validate against.
        if (PrintSeam().ValidatePrinterOptions)
            PrintSeam().ValidatePrinterOptions();
    });
}
