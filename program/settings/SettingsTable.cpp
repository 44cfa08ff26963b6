/*
 * Lists the stored settings as constant tables that the loading and saving code walks. The order
 * of the rows is the save order, while the load place in a row gives its turn when reading, so the
 * two can differ. Defaults are constants or functions, and a function may use settings read
 * earlier in the same load. Checks at compile time stop the build when a default does not match
 * its member or the load places have a gap or a duplicate. The keys at the end tie each table to
 * its subkey.
 */
#include "program/settings/SettingsTable.h"

#include "program/settings/SettingConversions.h"
#include "platform/printsurface/PaperTable.h"
#include "platform/vb/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace settings {

namespace {

// Without a primary screen the width is 0, and the default window width computed from it is then 0
// as well.
double ScreenWidthTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? platform::PixelsToTwipsX(screen->geometry().width()) : 0.0;
}

double ScreenHeightTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? platform::PixelsToTwipsY(screen->geometry().height()) : 0.0;
}

// A new user prints on the paper the printer or the locale uses.
qint32 MachinePaper(const clsOptions&)
{
    return platform::DefaultPaperCode();
}
qint32 WindowWidth(const clsOptions&)
{
    // Three quarters of the screen: one 28800 twips wide gives a window of 21600.
    return RoundedTwips(ScreenWidthTwips() * 0.75);
}
qint32 WindowHeight(const clsOptions&)
{
    // Nine tenths of the screen: a height of 16200 twips gives 14580.
    return RoundedTwips(ScreenHeightTwips() * 0.9);
}
// The splitters start from the window size just loaded.
qint32 HorizontalSplitter(const clsOptions& loaded)
{
    // Uses the height in the settings being loaded, stored or default, not the screen: 14580 gives
    // 7290.
    return RoundedTwips(loaded.MainWindowHeight * 0.5);
}
qint32 VerticalSplitter(const clsOptions& loaded)
{
    // A loaded width of 21600 gives 7560. As with the height, a window size the user saved earlier
    // moves this default too.
    return RoundedTwips(loaded.MainWindowWidth * 0.35);
}

using O = clsOptions;
using L = clsLanguageOptions;

// clang-format off
constexpr Setting<O> kBaseValues[] = {
    // name                          member                          load place    default
    {"Device",                       &O::Device,                     6,            " "},
    {"Page Border",                  &O::PageBorder,                 11,           3},
    {"Columns",                      &O::Columns,                    2,            1},
    {"Print Quality",                &O::PrintQuality,               15,           -4},
    {"Line Spacing",                 &O::LineSpacing,                10,           1},
    {"Duplex",                       &O::Duplex,                     7,            1},
    {"Page Orientation",             &O::PageOrientation,            12,           0},
    {"Scale Output",                 &O::ScaleOutput,                18,           100},
    {"Paper Bin",                    &O::PaperBin,                   13,           7},
    {"Paper Size",                   &O::PaperSize,                  14,           MachinePaper},
    {"View Exported File",           &O::ViewExportedFile,           20,           true},
    {"Always Show Custom Window",    &O::AlwaysShowCustomWindow,     kWrittenOnly},
    {"Toolbar Visible",              &O::ToolbarVisible,             19,           false},
    {"Color Mode",                   &O::ColorMode,                  1,            2},
    {"Print What",                   &O::PrintWhat,                  17,           3},
    {"ZoomMode",                     &O::ZoomMode,                   23,           3},
    {"Zoom",                         &O::Zoom,                       22,           100.0},
    {"Watermark Bitmap File",        &O::WatermarkBitmapFile,        21,           ""},
    {"CoverSheet File Name",         &O::CoverSheetFileName,         3,            ""},
    {"PrintTOC",                     &O::PrintToc,                   16,           true,       "PrintToc"},
    {"Current Home Site",            &O::CurrentHomeSite,            4,            "[All Drives]"},
    {"File Filter",                  &O::FileFilter,                 5,            "*.VBS"},
    {"Default Scripting Language",   &O::DefaultScriptingLanguage,   kWrittenOnly},
    {"ExportFormat",                 &O::ExportFormat,               8,            99},
    {"ExportPath",                   &O::ExportPath,                 9,            ""},
    {"Print Line Numbers",           &O::LineNumbersRequired,        24,           true},
    {"Reset Line Numbers On",        &O::ResetLineNumbersOn,         25,           1},
    {"Line Number Step",             &O::LineNumberStep,             27,           1},
    {"Show Files In SubFolders",     &O::ShowFilesInSubFolders,      26,           false},
};

// The cast on the background colour matters. Default keeps numbers as double, and as a qint32 the
// value is -2147483643, which converts back exactly. Left unsigned it would be 2147483653, beyond
// the range of a qint32 member.
constexpr Setting<O> kSourceValues[] = {
    {"Font Name",                    &O::SourceFontName,             1,            "Lucida Console"},
    {"Font Size",                    &O::SourceFontSize,             2,            9},
    {"Font Bold",                    &O::SourceFontBold,             3,            false},
    {"Font Italic",                  &O::SourceFontItalic,           4,            false},
    {"Font Color",                   &O::SourceFontColor,            5,            0xC00000},
    {"Background Color",             &O::SourceBackColor,            6,            qint32(0x80000005)},
    {"Source WordWrap",              &O::SourceWordWrap,             7,            false},
};

// "Top" and "Left" are also names in the main window table; the separate subkeys keep the values
// apart.
constexpr Setting<O> kMarginValues[] = {
    {"Top",                          &O::MarginTop,                  1,            0.5},
    {"Bottom",                       &O::MarginBottom,               2,            0.5},
    {"Left",                         &O::MarginLeft,                 3,            0.5},
    {"Right",                        &O::MarginRight,                4,            0.5},
    {"Measuring System",             &O::MeasuringSystem,            5,            "in"},
};

// Width and Height must keep lower load places than the splitters, whose defaults are computed
// from them. Read the other way round, the splitters would be worked out from whatever size the
// object held before the load. The compile-time checks do not catch such a swap, as the places
// would still run from 1 to 6.
constexpr Setting<O> kMainWindowValues[] = {
    {"Top",                          &O::MainWindowTop,              1,            50},
    {"Left",                         &O::MainWindowLeft,             2,            50},
    {"Width",                        &O::MainWindowWidth,            3,            WindowWidth},
    {"Height",                       &O::MainWindowHeight,           4,            WindowHeight},
    {"HorizontalSplitterPosition",   &O::HorizontalSplitterPosition, 5,            HorizontalSplitter},
    {"VerticalSplitterPosition",     &O::VerticalSplitterPosition,   6,            VerticalSplitter},
};

// Here the two orders differ: "Format Source" is written first but read fifth, after "Format
// Keywords", "Align Comments", "Indent Source Code" and "Tab Size". "Align Comments" holds a
// number, the indent style, not a Boolean.
constexpr Setting<L> kVBScriptValues[] = {
    {"Format Source",                &L::FormatSource,               5,            true},
    {"Format Keywords",              &L::FormatKeywords,             1,            true},
    {"Tab Size",                     &L::TabSize,                    4,            2},
    {"Indent Source Code",           &L::IndentSourceCode,           3,            true},
    {"Align Comments",               &L::CommentsIndentStyle,        2,            1},
    {"Print Connections",            &L::PrintConnections,           6,            true},
};

// These rows have no load place or default: they are read and written as listed, and the defaults
// come from the FontClass being read.
constexpr RecordValue<clsFont> kFontValueList[] = {
    {"Name", &clsFont::Name}, {"Size", &clsFont::Size}, {"Color", &clsFont::Color},
    {"Bold", &clsFont::Bold}, {"Italic", &clsFont::Italic}, {"Underline", &clsFont::Underline},
};

// Colours are 0x00BBGGRR, so 0xFF is red and 0xFF0000 is blue. Saving starts with "Identifiers",
// while loading starts with "Page Headers", "TOC" and "Identifiers". A class added here needs the
// next free load place, 11.
constexpr FontClass kFontClassList[] = {
    // class                 face                size  colour     bold   italic  load place
    {"Identifiers",          "Courier New",      8,     0x800000,  false, false,  3},
    {"Comments",             "Courier New",      8,     0x8000,    false, true,   5},
    {"Line Numbers",         "Courier New",      8,     0x808080,  false, false,  4},
    {"Page Headers",         "Times New Roman",  8,     0x80,      true,  false,  1},
    {"Keywords",             "Courier New",      8,     0xFF,      false, false,  6},
    {"Procedure Headers",    "Times New Roman",  8,     0x808000,  true,  false,  9},
    {"Strings",              "Courier New",      8,     0xFF0000,  false, false,  7},
    {"Constants",            "Courier New",      8,     0x808000,  false, false,  8},
    {"Text",                 "Courier New",      8,     0,         false, false,  10},
    {"TOC",                  "Courier New",      8,     0x800000,  false, false,  2},
};

// The stored name is "Center" although the member is Centre. Changing the stored spelling would
// leave texts saved earlier unread, and the built-in ones would be taken instead.
constexpr RecordValue<clsHeaderCode> kCodeValueList[] = {
    {"Left", &clsHeaderCode::Left}, {"Center", &clsHeaderCode::Centre}, {"Right", &clsHeaderCode::Right},
};

constexpr CodesRecord kCodesRecordList[] = {
    {"Header Codes", "{Filename}", "{Blank}", "{Blank}"},
    {"Footer Codes", "{Filename}", "{Page Number}", "{Datetime}"},
};
// clang-format on

template <typename Record>
constexpr bool IsText(const Member<Record>& member)
{
    return std::holds_alternative<QString Record::*>(member);
}

// Every read setting's default is a text exactly when its member is one.
template <typename Record, std::size_t N>
constexpr bool DefaultsFit(const Setting<Record> (&settings)[N])
{
    // A mismatch would otherwise pass unnoticed, because Default::For falls back quietly: a text
    // default on a numeric member yields 0, and a number on a text member yields a null text.
    return std::ranges::all_of(settings, [](const Setting<Record>& setting) {
        // Settings that are never read carry an empty Default, which does not count as a text;
        // without this exception a text member among them would fail the check.
        return setting.LoadPlace == kWrittenOnly || IsText(setting.Field) == setting.LoadDefault.IsText();
    });
}

// The read entries are numbered 1 to n in their read order.
template <typename Entry, std::size_t N>
constexpr bool ReadPlacesComplete(const Entry (&entries)[N])
{
    // Rows marked kWrittenOnly are left out, so the base table has 29 rows but places 1 to 27.
    const auto reads =
        std::ranges::count_if(entries, [](const Entry& entry) { return entry.LoadPlace != kWrittenOnly; });
    for (int place = 1; place <= reads; ++place) {
        // With n read entries and each place from 1 to n found exactly once, there can be no gap
        // and no place beyond n. Places 1, 2, 2, 4 fail at 2, which is found twice.
        if (std::ranges::count(entries, place, &Entry::LoadPlace) != 1)
            return false;
    }
    return true;
}

static_assert(DefaultsFit(kBaseValues) && DefaultsFit(kSourceValues) && DefaultsFit(kMarginValues)
              && DefaultsFit(kMainWindowValues) && DefaultsFit(kVBScriptValues));
// InLoadOrder sorts by load place with a sort that does not keep equal entries in order, so a
// duplicate would leave the read order undefined. The font classes are checked here but not for
// their defaults, since their fields are already typed.
static_assert(ReadPlacesComplete(kBaseValues) && ReadPlacesComplete(kSourceValues) && ReadPlacesComplete(kMarginValues)
              && ReadPlacesComplete(kMainWindowValues) && ReadPlacesComplete(kVBScriptValues)
              && ReadPlacesComplete(kFontClassList));

} // namespace

// A constexpr object at namespace scope has internal linkage unless it was declared extern before.
// The header's declarations provide that, so a new key needs one there to be usable from other
// sources.
constexpr SettingsKey<O> kBaseKey{"", kBaseValues};
constexpr SettingsKey<O> kSourceKey{"Source", kSourceValues};
constexpr SettingsKey<O> kMarginsKey{"Margins", kMarginValues};
constexpr SettingsKey<O> kMainWindowKey{"Main Window", kMainWindowValues};
// Holds copies of the four keys, whose spans still view the same tables. The order here is not the
// load order: LoadOptions names each key itself, so a key added to this array must be added there
// and in SaveOptions too.
constexpr std::array<SettingsKey<O>, 4> kOptionKeys{kBaseKey, kSourceKey, kMarginsKey, kMainWindowKey};
// The backslash makes this two levels below the base key.
constexpr SettingsKey<L> kVBScriptKey{"LanguagePreferences\\VBScript", kVBScriptValues};

constexpr std::span<const RecordValue<clsFont>> kFontValues{kFontValueList};
constexpr std::span<const RecordValue<clsHeaderCode>> kCodeValues{kCodeValueList};
constexpr const char* kFontsKey = "Fonts";
constexpr std::span<const FontClass> kFontClasses{kFontClassList};
constexpr std::span<const CodesRecord> kCodesRecords{kCodesRecordList};

QString KeyPath(const char* subKey)
{
    // An empty subkey gives the base path with no trailing backslash; "Margins" gives the base
    // path, a backslash and "Margins". The pointer is dereferenced, so it must not be null.
    const QString base = QStringLiteral("Software\\Brellwick\\Quillery");
    return *subKey ? base + QLatin1Char('\\') + QString::fromLatin1(subKey) : base;
}

} // namespace settings
