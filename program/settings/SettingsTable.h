#pragma once
// The stored settings as one table. Each value the settings object keeps is one entry: the key and name it is
// stored under, the member that holds it (whose type gives its text form and conversion), its load default and
// its places in the load and save orders. Loading, saving and copying are all made from these entries.

#include "program/settings/clsOptions.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

namespace settings {

// A member of a record, of one of the stored types.
template <typename Record>
using Member = std::variant<qint32 Record::*, qint16 Record::*, double Record::*, bool Record::*, QString Record::*>;

// A load default: a number (nonzero is True for a Boolean), a text, or a number computed from the settings
// loaded before it.
class Default {
public:
    using Computed = qint32 (*)(const clsOptions& loaded);

    constexpr Default() = default;
    template <typename Number>
        requires std::is_arithmetic_v<Number>
    constexpr Default(Number number) : m_number(double(number)) {}
    constexpr Default(const char* text) : m_text(text) {}
    constexpr Default(Computed computed) : m_computed(computed) {}

    constexpr bool IsText() const { return m_text != nullptr; }

    // The default of a member of type T; an empty text is the null text of a setting never loaded.
    template <typename T>
    T For(const clsOptions& loaded) const
    {
        if constexpr (std::is_same_v<T, QString>)
            return m_text && *m_text ? QString::fromLatin1(m_text) : QString();
        else if constexpr (std::is_same_v<T, bool>)
            return m_number != 0;
        else
            return T(m_computed ? m_computed(loaded) : m_number);
    }

private:
    double m_number = 0;
    const char* m_text = nullptr;
    Computed m_computed = nullptr;
};

// Marks a setting that is written by every save and never read back.
inline constexpr int kWrittenOnly = 0;

// One setting of the settings object or of its VBScript options. A key lists its settings in save order.
template <typename Record>
struct Setting {
    const char* Name;               // written under this name
    Member<Record> Field;
    int LoadPlace;                  // its place among the key's reads, from 1, or kWrittenOnly
    Default LoadDefault = {};
    const char* ReadName = nullptr; // read under this name, where it is spelled otherwise than written

    const char* ReadAs() const { return ReadName ? ReadName : Name; }
};

// The settings under one key: the base key itself (an empty subkey) or a key below it.
template <typename Record>
struct SettingsKey {
    const char* SubKey;
    std::span<const Setting<Record>> Settings;
};

extern const SettingsKey<clsOptions> kBaseKey;
extern const SettingsKey<clsOptions> kSourceKey;
extern const SettingsKey<clsOptions> kMarginsKey;
extern const SettingsKey<clsOptions> kMainWindowKey;
// The keys of all the settings object's own members.
extern const std::array<SettingsKey<clsOptions>, 4> kOptionKeys;
extern const SettingsKey<clsLanguageOptions> kVBScriptKey;

// A value of a record kept under a key of its own (a font class, the header's or footer's codes), read and
// written in this order; its default is the record's built-in one.
template <typename Record>
struct RecordValue {
    const char* Name;
    Member<Record> Field;
};

extern const std::span<const RecordValue<clsFont>> kFontValues;
extern const std::span<const RecordValue<clsHeaderCode>> kCodeValues;

// A font class with its built-in font. The classes are listed in save order.
struct FontClass {
    const char* Name;
    const char* Face;
    qint16 Size;
    qint32 Color;
    bool Bold;
    bool Italic;
    int LoadPlace;

    clsFont BuiltIn() const { return {QString::fromLatin1(Face), Size, Color, Bold, Italic, false}; }
};

// The key below the base key whose subkeys are the font classes.
extern const char* const kFontsKey;
extern const std::span<const FontClass> kFontClasses;

// The header's or footer's codes: the key they are kept under, in the settings and in the registry, and
// their built-in texts. Read and written in this order.
struct CodesRecord {
    const char* Key;
    const char* Left;
    const char* Centre;
    const char* Right;
};

extern const std::span<const CodesRecord> kCodesRecords;

// The path of a key below the base key; the base key itself for an empty subkey.
QString KeyPath(const char* subKey);

// The entries that are read, in the order they are read.
template <typename Entry>
std::vector<const Entry*> InLoadOrder(std::span<const Entry> entries)
{
    std::vector<const Entry*> read;
    for (const Entry& entry : entries) {
        if (entry.LoadPlace != kWrittenOnly)
            read.push_back(&entry);
    }
    std::ranges::sort(read, {}, [](const Entry* entry) { return entry->LoadPlace; });
    return read;
}

} // namespace settings
