#include "clsOptions.h"

#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/settings/RegistryOptions.h"
#include "program/settings/Regtools.h"
#include "program/settings/SettingConversions.h"
#include "program/settings/SettingsPrintSeam.h"
#include "platform/printsurface/PaperTable.h"
#include "platform/vb/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>

using basCommonRoutines::ReadOption;
using basCommonRoutines::SaveOption;

clsOptions g_Options;

namespace {

const QString kBaseKey = QStringLiteral("Software\\Brellwick\\Quillery");
const QString kModule = QStringLiteral("clsOptions");

QString SubKey(const QString& name)
{
    return kBaseKey + QLatin1Char('\\') + name;
}

struct FontDefault {
    const char* FontClass;
    const char* Name;
    qint16 Size;
    qint32 Color;
    bool Bold;
    bool Italic;
};

// The built-in font classes, in load order.
constexpr std::array<FontDefault, 10> kFontDefaults{{
    {"Page Headers", "Times New Roman", 8, 0x80, true, false},
    {"TOC", "Courier New", 8, 0x800000, false, false},
    {"Identifiers", "Courier New", 8, 0x800000, false, false},
    {"Line Numbers", "Courier New", 8, 0x808080, false, false},
    {"Comments", "Courier New", 8, 0x8000, false, true},
    {"Keywords", "Courier New", 8, 0xFF, false, false},
    {"Strings", "Courier New", 8, 0xFF0000, false, false},
    {"Constants", "Courier New", 8, 0x808000, false, false},
    {"Procedure Headers", "Times New Roman", 8, 0x808000, true, false},
    {"Text", "Courier New", 8, 0, false, false},
}};

constexpr std::array<const char*, 10> kFontSaveOrder{
    "Identifiers", "Comments", "Line Numbers", "Page Headers", "Keywords",
    "Procedure Headers", "Strings", "Constants", "Text", "TOC"};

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

// Reads one value into a property of type T; a value that does not convert keeps the default and is
// reported, and the caller goes on with the next value.
template <typename T>
void Load(T& property, const QString& key, const QString& name, const T& defaultValue, const QString& procedure)
{
    const QVariant stored = ReadOption(key, name, settings::ToVariant(defaultValue));
    try {
        settings::Convert(stored, property);
    } catch (const platform::VbError& error) {
        property = defaultValue;
        settings::ReportUnusableValue(kModule, procedure, key + QLatin1Char('\\') + name,
                                      settings::DisplayText(defaultValue), error);
    }
}

template <typename T>
void LoadBase(T& property, const QString& name, const T& defaultValue)
{
    Load(property, kBaseKey, name, defaultValue, QStringLiteral("LoadOptions"));
}

template <typename T>
void LoadSub(T& property, const QString& subKey, const QString& name, const T& defaultValue)
{
    Load(property, SubKey(subKey), name, defaultValue, QStringLiteral("LoadOptions"));
}

template <typename T>
void Save(const QString& key, const QString& name, const T& value)
{
    SaveOption(key, name, settings::ToVariant(value));
}

} // namespace

void clsOptions::LoadOptions()
{
    basCommonRoutines::RegistryAccessScope scope;
    Traced(kModule, QStringLiteral("LoadOptions"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("Set g_vsPrinter object"));
        // The preview window's surface becomes current once the print surface side provides it;
        // until then g_vsPrinter is left as it is.
        if (PrintSeam().PreviewSurface)
            g_vsPrinter = PrintSeam().PreviewSurface();

        LoadBase(ColorMode, QStringLiteral("Color Mode"), qint32(2));
        LoadBase(Columns, QStringLiteral("Columns"), qint32(1));
        LoadBase(CoverSheetFileName, QStringLiteral("CoverSheet File Name"), QString());
        LoadBase(CurrentHomeSite, QStringLiteral("Current Home Site"), QStringLiteral("[All Drives]"));
        LoadBase(FileFilter, QStringLiteral("File Filter"), QStringLiteral("*.VBS"));
        LoadBase(Device, QStringLiteral("Device"), QStringLiteral(" "));
        LoadBase(Duplex, QStringLiteral("Duplex"), qint32(1));
        LoadBase(ExportFormat, QStringLiteral("ExportFormat"), qint32(99));
        LoadBase(ExportPath, QStringLiteral("ExportPath"), QString());
        LoadBase(LineSpacing, QStringLiteral("Line Spacing"), qint32(1));
        LoadBase(PageBorder, QStringLiteral("Page Border"), qint32(3));
        LoadBase(PageOrientation, QStringLiteral("Page Orientation"), qint32(0));
        LoadBase(PaperBin, QStringLiteral("Paper Bin"), qint32(7));
        // A new user prints on the paper the printer or the locale uses.
        LoadBase(PaperSize, QStringLiteral("Paper Size"), qint32(platform::DefaultPaperCode()));
        LoadBase(PrintQuality, QStringLiteral("Print Quality"), qint32(-4));
        LoadBase(PrintToc, QStringLiteral("PrintToc"), true);
        LoadBase(PrintWhat, QStringLiteral("Print What"), qint32(3));
        LoadBase(ScaleOutput, QStringLiteral("Scale Output"), qint32(100));
        LoadBase(ToolbarVisible, QStringLiteral("Toolbar Visible"), false);
        LoadBase(ViewExportedFile, QStringLiteral("View Exported File"), true);
        LoadBase(WatermarkBitmapFile, QStringLiteral("Watermark Bitmap File"), QString());
        LoadBase(Zoom, QStringLiteral("Zoom"), 100.0);
        LoadBase(ZoomMode, QStringLiteral("ZoomMode"), qint32(3));
        LoadBase(LineNumbersRequired, QStringLiteral("Print Line Numbers"), true);
        LoadBase(ResetLineNumbersOn, QStringLiteral("Reset Line Numbers On"), qint32(1));
        LoadBase(ShowFilesInSubFolders, QStringLiteral("Show Files In SubFolders"), false);
        LoadBase(LineNumberStep, QStringLiteral("Line Number Step"), qint16(1));

        const QString margins = QStringLiteral("Margins");
        LoadSub(MarginTop, margins, QStringLiteral("Top"), 0.5);
        LoadSub(MarginBottom, margins, QStringLiteral("Bottom"), 0.5);
        LoadSub(MarginLeft, margins, QStringLiteral("Left"), 0.5);
        LoadSub(MarginRight, margins, QStringLiteral("Right"), 0.5);
        LoadSub(MeasuringSystem, margins, QStringLiteral("Measuring System"), QStringLiteral("in"));

        AddHeader(QStringLiteral("Header Codes"), QStringLiteral("{Filename}"), QStringLiteral("{Blank}"), QStringLiteral("{Blank}"));
        AddHeader(QStringLiteral("Footer Codes"), QStringLiteral("{Filename}"), QStringLiteral("{Page Number}"), QStringLiteral("{Datetime}"));
        for (const QString& key : {QStringLiteral("Header Codes"), QStringLiteral("Footer Codes")}) {
            clsHeaderCode& codes = *HeaderCodes.Item(key);
            const clsHeaderCode defaults = codes;
            LoadSub(codes.Left, key, QStringLiteral("Left"), defaults.Left);
            LoadSub(codes.Centre, key, QStringLiteral("Center"), defaults.Centre);
            LoadSub(codes.Right, key, QStringLiteral("Right"), defaults.Right);
        }

        const QString window = QStringLiteral("Main Window");
        LoadSub(MainWindowTop, window, QStringLiteral("Top"), qint32(50));
        LoadSub(MainWindowLeft, window, QStringLiteral("Left"), qint32(50));
        LoadSub(MainWindowWidth, window, QStringLiteral("Width"), settings::RoundedTwips(ScreenWidthTwips() * 0.75));
        LoadSub(MainWindowHeight, window, QStringLiteral("Height"), settings::RoundedTwips(ScreenHeightTwips() * 0.9));
        LoadSub(HorizontalSplitterPosition, window, QStringLiteral("HorizontalSplitterPosition"),
                settings::RoundedTwips(MainWindowHeight * 0.5));
        LoadSub(VerticalSplitterPosition, window, QStringLiteral("VerticalSplitterPosition"),
                settings::RoundedTwips(MainWindowWidth * 0.35));

        const QString source = QStringLiteral("Source");
        LoadSub(SourceFontName, source, QStringLiteral("Font Name"), QStringLiteral("Lucida Console"));
        LoadSub(SourceFontSize, source, QStringLiteral("Font Size"), qint32(9));
        LoadSub(SourceFontBold, source, QStringLiteral("Font Bold"), false);
        LoadSub(SourceFontItalic, source, QStringLiteral("Font Italic"), false);
        LoadSub(SourceFontColor, source, QStringLiteral("Font Color"), qint32(0xC00000));
        LoadSub(SourceBackColor, source, QStringLiteral("Background Color"), qint32(0x80000005));
        LoadSub(SourceWordWrap, source, QStringLiteral("Source WordWrap"), false);

        for (const FontDefault& font : kFontDefaults)
            ReadFont(SubKey(QStringLiteral("Fonts")), QString::fromLatin1(font.FontClass),
                     clsFont{QString::fromLatin1(font.Name), font.Size, font.Color, font.Bold, font.Italic, false});

        LoadLanguageOptions();

        trace.Stage(QStringLiteral("Validate options"));
        ValidateOptions();
    });
}

void clsOptions::SaveOptions()
{
    basCommonRoutines::RegistryAccessScope scope;
    Traced(kModule, QStringLiteral("SaveOptions"), [&](Tracer&) {
        ValidateOptions();

        Save(kBaseKey, QStringLiteral("Device"), Device);
        Save(kBaseKey, QStringLiteral("Page Border"), PageBorder);
        Save(kBaseKey, QStringLiteral("Columns"), Columns);
        Save(kBaseKey, QStringLiteral("Print Quality"), PrintQuality);
        Save(kBaseKey, QStringLiteral("Line Spacing"), LineSpacing);
        Save(kBaseKey, QStringLiteral("Duplex"), Duplex);
        Save(kBaseKey, QStringLiteral("Page Orientation"), PageOrientation);
        Save(kBaseKey, QStringLiteral("Scale Output"), ScaleOutput);
        Save(kBaseKey, QStringLiteral("Paper Bin"), PaperBin);
        Save(kBaseKey, QStringLiteral("Paper Size"), PaperSize);
        Save(kBaseKey, QStringLiteral("View Exported File"), ViewExportedFile);
        Save(kBaseKey, QStringLiteral("Always Show Custom Window"), AlwaysShowCustomWindow);
        Save(kBaseKey, QStringLiteral("Toolbar Visible"), ToolbarVisible);
        Save(kBaseKey, QStringLiteral("Color Mode"), ColorMode);
        Save(kBaseKey, QStringLiteral("Print What"), PrintWhat);
        Save(kBaseKey, QStringLiteral("ZoomMode"), ZoomMode);
        Save(kBaseKey, QStringLiteral("Zoom"), Zoom);
        Save(kBaseKey, QStringLiteral("Watermark Bitmap File"), WatermarkBitmapFile);
        Save(kBaseKey, QStringLiteral("CoverSheet File Name"), CoverSheetFileName);
        Save(kBaseKey, QStringLiteral("PrintTOC"), PrintToc);
        Save(kBaseKey, QStringLiteral("Current Home Site"), CurrentHomeSite);
        Save(kBaseKey, QStringLiteral("File Filter"), FileFilter);
        Save(kBaseKey, QStringLiteral("Default Scripting Language"), DefaultScriptingLanguage);
        Save(kBaseKey, QStringLiteral("ExportFormat"), ExportFormat);
        Save(kBaseKey, QStringLiteral("ExportPath"), ExportPath);
        Save(kBaseKey, QStringLiteral("Print Line Numbers"), LineNumbersRequired);
        Save(kBaseKey, QStringLiteral("Reset Line Numbers On"), ResetLineNumbersOn);
        Save(kBaseKey, QStringLiteral("Line Number Step"), LineNumberStep);
        Save(kBaseKey, QStringLiteral("Show Files In SubFolders"), ShowFilesInSubFolders);

        const QString source = SubKey(QStringLiteral("Source"));
        Save(source, QStringLiteral("Font Name"), SourceFontName);
        Save(source, QStringLiteral("Font Size"), SourceFontSize);
        Save(source, QStringLiteral("Font Bold"), SourceFontBold);
        Save(source, QStringLiteral("Font Italic"), SourceFontItalic);
        Save(source, QStringLiteral("Font Color"), SourceFontColor);
        Save(source, QStringLiteral("Background Color"), SourceBackColor);
        Save(source, QStringLiteral("Source WordWrap"), SourceWordWrap);

        const QString margins = SubKey(QStringLiteral("Margins"));
        Save(margins, QStringLiteral("Top"), MarginTop);
        Save(margins, QStringLiteral("Bottom"), MarginBottom);
        Save(margins, QStringLiteral("Left"), MarginLeft);
        Save(margins, QStringLiteral("Right"), MarginRight);
        Save(margins, QStringLiteral("Measuring System"), MeasuringSystem);

        if (HeaderCodes.Count() > 0) {
            for (const QString& key : {QStringLiteral("Header Codes"), QStringLiteral("Footer Codes")}) {
                const clsHeaderCode& codes = *HeaderCodes.Item(key);
                Save(SubKey(key), QStringLiteral("Left"), codes.Left);
                Save(SubKey(key), QStringLiteral("Center"), codes.Centre);
                Save(SubKey(key), QStringLiteral("Right"), codes.Right);
            }
        }

        for (const char* fontClass : kFontSaveOrder)
            SaveFont(SubKey(QStringLiteral("Fonts")), QString::fromLatin1(fontClass));

        const QString window = SubKey(QStringLiteral("Main Window"));
        Save(window, QStringLiteral("Top"), MainWindowTop);
        Save(window, QStringLiteral("Left"), MainWindowLeft);
        Save(window, QStringLiteral("Width"), MainWindowWidth);
        Save(window, QStringLiteral("Height"), MainWindowHeight);
        Save(window, QStringLiteral("HorizontalSplitterPosition"), HorizontalSplitterPosition);
        Save(window, QStringLiteral("VerticalSplitterPosition"), VerticalSplitterPosition);

        SaveLanguageOptions();
    });
}

void clsOptions::ResetFontDefaults()
{
    // Only in memory: a preference dialog resets its draft, and what is stored changes when it is saved.
    for (const FontDefault& font : kFontDefaults) {
        clsFont& record = FontRecord(QString::fromLatin1(font.FontClass));
        record = clsFont{QString::fromLatin1(font.Name), font.Size, font.Color, font.Bold, font.Italic, false};
        ApplyFontRules(record);
    }
}

clsFont& clsOptions::FontRecord(const QString& fontClass)
{
    std::shared_ptr<clsFont> font = Fonts.Find(fontClass);
    if (!font) {
        font = std::make_shared<clsFont>();
        Fonts.Add(fontClass, font);
    }
    return *font;
}

void clsOptions::ApplyFontRules(clsFont& font)
{
    if (font.Size > 71 || font.Size <= 0)
        font.Size = 8;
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
        const QString key = fontsKey + QLatin1Char('\\') + fontClass;
        const QString procedure = QStringLiteral("ReadFont");
        Load(font.Name, key, QStringLiteral("Name"), defaults.Name, procedure);
        Load(font.Size, key, QStringLiteral("Size"), defaults.Size, procedure);
        Load(font.Color, key, QStringLiteral("Color"), defaults.Color, procedure);
        Load(font.Bold, key, QStringLiteral("Bold"), defaults.Bold, procedure);
        Load(font.Italic, key, QStringLiteral("Italic"), defaults.Italic, procedure);
        Load(font.Underline, key, QStringLiteral("Underline"), defaults.Underline, procedure);
        ApplyFontRules(font);
    });
}

void clsOptions::SaveFont(const QString& fontsKey, const QString& fontClass)
{
    Traced(kModule, QStringLiteral("SaveFont"), [&](Tracer&) {
        if (Fonts.Count() == 0)
            return;
        const clsFont& font = *Fonts.Item(fontClass);
        const QString key = fontsKey + QLatin1Char('\\') + fontClass;
        Save(key, QStringLiteral("Name"), font.Name);
        Save(key, QStringLiteral("Size"), font.Size);
        Save(key, QStringLiteral("Color"), font.Color);
        Save(key, QStringLiteral("Bold"), font.Bold);
        Save(key, QStringLiteral("Italic"), font.Italic);
        Save(key, QStringLiteral("Underline"), font.Underline);
    });
}

void clsOptions::LoadLanguageOptions()
{
    const QString key = QStringLiteral("LanguagePreferences\\VBScript");
    clsLanguageOptions& options = *VBScriptOptions;
    LoadSub(options.FormatKeywords, key, QStringLiteral("Format Keywords"), true);
    LoadSub(options.CommentsIndentStyle, key, QStringLiteral("Align Comments"), qint32(1));
    LoadSub(options.IndentSourceCode, key, QStringLiteral("Indent Source Code"), true);
    LoadSub(options.TabSize, key, QStringLiteral("Tab Size"), qint32(2));
    LoadSub(options.FormatSource, key, QStringLiteral("Format Source"), true);
    LoadSub(options.PrintConnections, key, QStringLiteral("Print Connections"), true);
}

void clsOptions::SaveLanguageOptions()
{
    const QString key = SubKey(QStringLiteral("LanguagePreferences\\VBScript"));
    const clsLanguageOptions& options = *VBScriptOptions;
    Save(key, QStringLiteral("Format Source"), options.FormatSource);
    Save(key, QStringLiteral("Format Keywords"), options.FormatKeywords);
    Save(key, QStringLiteral("Tab Size"), options.TabSize);
    Save(key, QStringLiteral("Indent Source Code"), options.IndentSourceCode);
    Save(key, QStringLiteral("Align Comments"), options.CommentsIndentStyle);
    Save(key, QStringLiteral("Print Connections"), options.PrintConnections);
}

void clsOptions::ValidateOptions()
{
    Traced(kModule, QStringLiteral("ValidateOptions"), [&](Tracer& trace) {
        trace.Stage(QStringLiteral("ValidatePrinterOptions"));
        // The page-layout validation lives with the print surface; until it is installed there is
        // nothing to validate against.
        if (PrintSeam().ValidatePrinterOptions)
            PrintSeam().ValidatePrinterOptions();
    });
}
