// Copies of the settings that share no record, and taking an editor's changes into the settings.

#include "program/settings/clsOptions.h"

#include "program/settings/SettingsTable.h"

namespace {

// Copying the list itself would carry over its shared pointers, so a new list is built with a new
// record under each key.
template <typename T>
KeyedList<T> CopiedRecords(const KeyedList<T>& records)
{
    KeyedList<T> copy;
    for (const QString& key : records.Keys())
        copy.Add(key, std::make_shared<T>(*records.Item(key)));
    return copy;
}

// Walks the keys of edited only, so a record that edited lacks stays in target. A key that base
// lacks counts as changed.
template <typename T>
void TakeRecordChanges(KeyedList<T>& target, const KeyedList<T>& base, const KeyedList<T>& edited)
{
    for (const QString& key : edited.Keys()) {
        const std::shared_ptr<T> was = base.Find(key);
        const T& now = *edited.Item(key);
        if (was && *was == now)
            continue;
        if (const std::shared_ptr<T> record = target.Find(key))
            *record = now;
        else
            target.Add(key, std::make_shared<T>(now));
    }
}

} // namespace

clsOptions clsOptions::Copy() const
{
    // The memberwise copy still shares its records with this object until the next three
    // statements replace them.
    clsOptions copy = *this;
    copy.Fonts = CopiedRecords(Fonts);
    copy.HeaderCodes = CopiedRecords(HeaderCodes);
    copy.VBScriptOptions = std::make_shared<clsLanguageOptions>(*VBScriptOptions);
    return copy;
}

void clsOptions::TakeChanges(const clsOptions& base, const clsOptions& edited)
{
    // Every plain member is a stored setting, so the table names them all.
    for (const settings::SettingsKey<clsOptions>& key : settings::kOptionKeys) {
        for (const settings::Setting<clsOptions>& setting : key.Settings) {
            // The visit hands over a member pointer of the setting's own type. With Columns 2 in
            // base, 2 in edited and 3 here, the 3 stays; with 4 in edited, it becomes 4.
            std::visit(
                [&](auto member) {
                    if (edited.*member != base.*member)
                        this->*member = edited.*member;
                },
                setting.Field);
        }
    }
    TakeRecordChanges(Fonts, base.Fonts, edited.Fonts);
    TakeRecordChanges(HeaderCodes, base.HeaderCodes, edited.HeaderCodes);
    // The language record is taken whole: one differing field overwrites all the others here too.
    if (!(*edited.VBScriptOptions == *base.VBScriptOptions))
        *VBScriptOptions = *edited.VBScriptOptions;
}
