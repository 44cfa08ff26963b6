// Copies of the settings that share no record, and taking an editor's changes into the settings.

#include "program/settings/clsOptions.h"

#include <tuple>

namespace {

// Every plain field, so that a copy or a merge cannot miss one.
constexpr auto kPlainFields = std::make_tuple(
    &clsOptions::ExportFormat, &clsOptions::ExportPath, &clsOptions::AlwaysShowCustomWindow, &clsOptions::ColorMode,
    &clsOptions::Columns, &clsOptions::CoverSheetFileName, &clsOptions::CurrentHomeSite,
    &clsOptions::DefaultScriptingLanguage, &clsOptions::Device, &clsOptions::Duplex, &clsOptions::FileFilter,
    &clsOptions::HorizontalSplitterPosition, &clsOptions::LineSpacing, &clsOptions::MainWindowHeight,
    &clsOptions::MainWindowLeft, &clsOptions::MainWindowTop, &clsOptions::MainWindowWidth, &clsOptions::MarginBottom,
    &clsOptions::MarginLeft, &clsOptions::MarginRight, &clsOptions::MarginTop, &clsOptions::MeasuringSystem,
    &clsOptions::PageBorder, &clsOptions::PageOrientation, &clsOptions::PaperBin, &clsOptions::PaperSize,
    &clsOptions::PrintQuality, &clsOptions::PrintToc, &clsOptions::PrintWhat, &clsOptions::ScaleOutput,
    &clsOptions::ShowFilesInSubFolders, &clsOptions::SourceBackColor, &clsOptions::SourceFontBold,
    &clsOptions::SourceFontColor, &clsOptions::SourceFontItalic, &clsOptions::SourceFontName,
    &clsOptions::SourceFontSize, &clsOptions::SourceWordWrap, &clsOptions::ToolbarVisible,
    &clsOptions::VerticalSplitterPosition, &clsOptions::ViewExportedFile, &clsOptions::WatermarkBitmapFile,
    &clsOptions::Zoom, &clsOptions::ZoomMode, &clsOptions::LineNumberStep, &clsOptions::LineNumbersRequired,
    &clsOptions::ResetLineNumbersOn);

template <typename T>
KeyedList<T> CopiedRecords(const KeyedList<T>& records)
{
    KeyedList<T> copy;
    for (const QString& key : records.Keys())
        copy.Add(key, std::make_shared<T>(*records.Item(key)));
    return copy;
}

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
    clsOptions copy = *this;
    copy.Fonts = CopiedRecords(Fonts);
    copy.HeaderCodes = CopiedRecords(HeaderCodes);
    copy.VBScriptOptions = std::make_shared<clsLanguageOptions>(*VBScriptOptions);
    return copy;
}

void clsOptions::TakeChanges(const clsOptions& base, const clsOptions& edited)
{
    std::apply(
        [&](auto... field) {
            ((edited.*field != base.*field ? void(this->*field = edited.*field) : void()), ...);
        },
        kPlainFields);
    TakeRecordChanges(Fonts, base.Fonts, edited.Fonts);
    TakeRecordChanges(HeaderCodes, base.HeaderCodes, edited.HeaderCodes);
    if (!(*edited.VBScriptOptions == *base.VBScriptOptions))
        *VBScriptOptions = *edited.VBScriptOptions;
}
