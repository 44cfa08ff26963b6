// Loading settings: round trips, unusable stored values, the font rules and the print-surface seam.

#include "program/common/Globals.h"
#include "program/settings/RegistryOptions.h"
#include "program/settings/SettingsPrintSeam.h"
#include "program/settings/clsOptions.h"

#include "FileBytes.h"
#include "SettingsFixture.h"

#include <QStringEncoder>

namespace program_test {
namespace {

using platform::HKEY_LOCAL_MACHINE;

// Built from kBase at start-up. That works because the header defines kBase earlier in the same
// translation unit, so it is initialised first.
const QString kFonts = kBase + QStringLiteral("\\Fonts");

class SettingsLoadTest : public SettingsFixture {
protected:
    // The tests install functions that refer to their own local variables. Putting an empty seam
    // back before the fixture's own clean-up keeps a later load or save from calling one after its
    // variables are gone.
    void TearDown() override
    {
        PrintSeam() = SettingsPrintSeam{};
        SettingsFixture::TearDown();
    }
};

// Expects two settings objects named a and b at the place of use. The argument may be a whole
// member path, such as VBScriptOptions->TabSize, and is printed as written when the values differ.
#define EXPECT_SAME(field) EXPECT_EQ(a.field, b.field) << #field

// Compares member by member, so a setting added to clsOptions needs a line here to be covered by
// the round trips. Real numbers are compared exactly: a text form that loses digits shows as a
// difference.
void ExpectSameSettings(const clsOptions& a, const clsOptions& b)
{
    EXPECT_SAME(ExportFormat); EXPECT_SAME(ExportPath); EXPECT_SAME(AlwaysShowCustomWindow); EXPECT_SAME(ColorMode);
    EXPECT_SAME(Columns); EXPECT_SAME(CoverSheetFileName); EXPECT_SAME(CurrentHomeSite);
    EXPECT_SAME(DefaultScriptingLanguage); EXPECT_SAME(Device); EXPECT_SAME(Duplex); EXPECT_SAME(FileFilter);
    EXPECT_SAME(HorizontalSplitterPosition); EXPECT_SAME(LineSpacing); EXPECT_SAME(MainWindowHeight);
    EXPECT_SAME(MainWindowLeft); EXPECT_SAME(MainWindowTop); EXPECT_SAME(MainWindowWidth); EXPECT_SAME(MarginBottom);
    EXPECT_SAME(MarginLeft); EXPECT_SAME(MarginRight); EXPECT_SAME(MarginTop); EXPECT_SAME(MeasuringSystem);
    EXPECT_SAME(PageBorder); EXPECT_SAME(PageOrientation); EXPECT_SAME(PaperBin); EXPECT_SAME(PaperSize);
    EXPECT_SAME(PrintQuality); EXPECT_SAME(PrintToc); EXPECT_SAME(PrintWhat); EXPECT_SAME(ScaleOutput);
    EXPECT_SAME(ShowFilesInSubFolders); EXPECT_SAME(SourceBackColor); EXPECT_SAME(SourceFontBold);
    EXPECT_SAME(SourceFontColor); EXPECT_SAME(SourceFontItalic); EXPECT_SAME(SourceFontName);
    EXPECT_SAME(SourceFontSize); EXPECT_SAME(SourceWordWrap); EXPECT_SAME(ToolbarVisible);
    EXPECT_SAME(VerticalSplitterPosition); EXPECT_SAME(ViewExportedFile); EXPECT_SAME(WatermarkBitmapFile);
    EXPECT_SAME(Zoom); EXPECT_SAME(ZoomMode); EXPECT_SAME(LineNumberStep); EXPECT_SAME(LineNumbersRequired);
    EXPECT_SAME(ResetLineNumbersOn);
    EXPECT_SAME(VBScriptOptions->CommentsIndentStyle); EXPECT_SAME(VBScriptOptions->FormatKeywords);
    EXPECT_SAME(VBScriptOptions->FormatSource); EXPECT_SAME(VBScriptOptions->IndentSourceCode);
    EXPECT_SAME(VBScriptOptions->PrintConnections); EXPECT_SAME(VBScriptOptions->TabSize);
    // The keys must agree, order included, before the loop uses the keys of a to look into b. A
    // failure here ends the comparison but not the calling test.
    ASSERT_EQ(a.HeaderCodes.Keys(), b.HeaderCodes.Keys());
    for (const QString& key : a.HeaderCodes.Keys()) {
        EXPECT_SAME(HeaderCodes.Item(key)->Left) << key.toStdString();
        EXPECT_SAME(HeaderCodes.Item(key)->Centre) << key.toStdString();
        EXPECT_SAME(HeaderCodes.Item(key)->Right) << key.toStdString();
    }
    ASSERT_EQ(a.Fonts.Keys(), b.Fonts.Keys());
    for (const QString& key : a.Fonts.Keys()) {
        EXPECT_SAME(Fonts.Item(key)->Name) << key.toStdString();
        EXPECT_SAME(Fonts.Item(key)->Size) << key.toStdString();
        EXPECT_SAME(Fonts.Item(key)->Color) << key.toStdString();
        EXPECT_SAME(Fonts.Item(key)->Bold) << key.toStdString();
        EXPECT_SAME(Fonts.Item(key)->Italic) << key.toStdString();
        EXPECT_SAME(Fonts.Item(key)->Underline) << key.toStdString();
    }
}

TEST_F(SettingsLoadTest, EverySettingReadsBackUnchanged)
{
    // A fresh load holds empty texts, which come back as one blank; from then on nothing changes.
    clsOptions fresh;
    fresh.LoadOptions();
    fresh.SaveOptions();
    clsOptions defaults;
    defaults.LoadOptions();
    defaults.SaveOptions();
    clsOptions reloaded;
    reloaded.LoadOptions();
    ExpectSameSettings(defaults, reloaded);

    // AlwaysShowCustomWindow and DefaultScriptingLanguage are not touched by ChangeEverything.
    // They are written but not read back, so a changed value there would make the comparison below
    // fail.
    ChangeEverything(defaults);
    defaults.SaveOptions();
    clsOptions changed;
    changed.LoadOptions();
    ExpectSameSettings(defaults, changed);
    EXPECT_TRUE(Reports().isEmpty());
}

// The settings file as another program may leave it: one text in Windows-1252, or the whole file in UTF-16
// with a byte-order mark. Neither is damage: every setting loads, and the file stays as it is until a setting
// changes, when it is written in UTF-8 with that change alone.
TEST_F(SettingsLoadTest, AFileInAnotherEncodingLoadsWhole)
{
    clsOptions stored;
    stored.LoadOptions();
    ChangeEverything(stored);
    // A name with a letter outside ASCII, so that the encodings tried below give different bytes
    // for it.
    stored.CurrentHomeSite = QString::fromUtf8("/home/J\xc3\xbcrgen/scripts");
    stored.SaveOptions();
    const QString file = RootFile(QStringLiteral("HKEY_LOCAL_MACHINE"));
    const QByteArray utf8 = testing_support::ReadBytes(file);
    // These two checks guard the replacements further down: if either text were absent from the
    // file, replace would change nothing and the cases would not test what they say.
    ASSERT_TRUE(utf8.contains("\"Current Home Site\"=\"/home/J\xc3\xbcrgen/scripts\"\n"));
    ASSERT_TRUE(utf8.contains("\"Columns\"=\"3\"\n"));
    // The UTF-16 cases also get carriage return and line feed as line ends, so both differences
    // are met in one file.
    const QString text = QString::fromUtf8(utf8).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The first case swaps the two UTF-8 bytes of the u-umlaut for the single byte FC, which is
    // not valid UTF-8. The others start with their byte-order marks, FF FE and FE FF. The copy
    // made by QByteArray(utf8) keeps the original as it is, because replace works in place.
    const Case cases[] = {
        {"one Latin-1 byte", QByteArray(utf8).replace("J\xc3\xbcrgen", "J\xfcrgen")},
        {"UTF-16LE", "\xff\xfe" + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text))},
        {"UTF-16BE", "\xfe\xff" + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round writes the whole file anew, so the changed Columns of the round before is
        // gone.
        ASSERT_TRUE(testing_support::WriteBytes(file, c.bytes));
        platform::ReloadRegistryConfiguration();
        clsOptions loaded;
        loaded.LoadOptions();
        ExpectSameSettings(stored, loaded);
        loaded.SaveOptions();
        EXPECT_EQ(testing_support::ReadBytes(file), c.bytes) << "nothing changed, nothing written";

        loaded.Columns = 4;
        loaded.SaveOptions();
        // The expected file is the first UTF-8 save with one digit changed, so the umlaut is two
        // bytes again and the line ends are plain line feeds, whatever the round began with.
        EXPECT_EQ(testing_support::ReadBytes(file), QByteArray(utf8).replace("\"Columns\"=\"3\"", "\"Columns\"=\"4\""));
        // A damaged file would have been kept under this name, so its absence shows that the
        // encoding was not taken for damage.
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".bak")));
    }
    EXPECT_TRUE(testing_support::FakeUi().MessagesShown().isEmpty());
    EXPECT_TRUE(Reports().isEmpty());
}

// These are the values in memory, and they are not in each case the ones a save stores: the cover
// sheet is empty here but is stored as a blank, while the device is a blank from the start. The
// fonts also come in the collection's own order, which differs from that of their registry keys.
TEST_F(SettingsLoadTest, AFreshStoreLoadsTheDefaults)
{
    clsOptions o;
    o.LoadOptions();
    EXPECT_EQ(o.Device, QStringLiteral(" "));
    EXPECT_EQ(o.PageBorder, 3);
    EXPECT_EQ(o.PrintQuality, -4);
    EXPECT_EQ(o.ZoomMode, 3);
    EXPECT_EQ(o.Zoom, 100.0);
    EXPECT_TRUE(o.PrintToc);
    EXPECT_EQ(o.CurrentHomeSite, QStringLiteral("[All Drives]"));
    EXPECT_EQ(o.CoverSheetFileName, QString());
    // The same colour that the layout test expects as -2147483643 in the store.
    EXPECT_EQ(o.SourceBackColor, qint32(0x80000005));
    EXPECT_EQ(o.MarginLeft, 0.5);
    EXPECT_EQ(o.Fonts.Keys(), (QStringList{"Page Headers", "TOC", "Identifiers", "Line Numbers", "Comments", "Keywords",
                                           "Strings", "Constants", "Procedure Headers", "Text"}));
    EXPECT_EQ(o.Fonts.Item(QStringLiteral("Text"))->Color, 0x800000);
    EXPECT_EQ(o.HeaderCodes.Item(QStringLiteral("Footer Codes"))->Centre, QStringLiteral("{Page Number}"));
    EXPECT_EQ(o.VBScriptOptions->TabSize, 2);
}

// The first load holds the cover sheet name as an empty text, the save stores it as one blank, and
// the next load returns that blank untrimmed. Code that asks whether such a setting is empty has
// to reckon with both forms.
TEST_F(SettingsLoadTest, AnEmptyTextComesBackAsOneBlank)
{
    clsOptions o;
    o.LoadOptions();
    o.SaveOptions();
    clsOptions again;
    again.LoadOptions();
    EXPECT_EQ(again.CoverSheetFileName, QStringLiteral(" "));
}

TEST_F(SettingsLoadTest, WrittenOnlyValuesAreNeverRead)
{
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Always Show Custom Window"), QStringLiteral("5"));
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Default Scripting Language"), QStringLiteral("2"));
    clsOptions o;
    o.LoadOptions();
    EXPECT_EQ(o.AlwaysShowCustomWindow, 0);
    EXPECT_EQ(o.DefaultScriptingLanguage, 0);
    // The save replaces the stored 5 and 2 with the 0 held in memory, so a value put into the
    // store by hand does not survive it.
    o.SaveOptions();
    const Values base = ValuesOf(HKEY_LOCAL_MACHINE, kBase);
    EXPECT_TRUE(base.contains(std::pair<QString, QString>("Always Show Custom Window", "0")));
    EXPECT_TRUE(base.contains(std::pair<QString, QString>("Default Scripting Language", "0")));
}

TEST_F(SettingsLoadTest, AnUnusableValueTakesItsDefaultIsReportedAndTheLoadGoesOn)
{
    int validations = 0;
    // Counts the calls of the validation. One call at the end shows that five unusable values
    // neither stopped the load before it nor caused it to run again.
    PrintSeam().ValidatePrinterOptions = [&] { ++validations; };
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Columns"), QStringLiteral("two"));
    // A proper number, but beyond 32767, the largest 16-bit integer. It is therefore reported as
    // an overflow (error 6), while the word "two" is a type mismatch (error 13).
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Line Number Step"), QStringLiteral("70000"));
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("CoverSheet File Name"), QStringLiteral("cover.txt"));
    SetText(HKEY_LOCAL_MACHINE, kBase + QStringLiteral("\\Margins"), QStringLiteral("Top"), QStringLiteral("wide"));
    SetText(HKEY_LOCAL_MACHINE, kFonts + QStringLiteral("\\Keywords"), QStringLiteral("Size"), QStringLiteral("big"));
    SetText(HKEY_LOCAL_MACHINE, kFonts + QStringLiteral("\\Keywords"), QStringLiteral("Color"), QStringLiteral("red"));
    // A usable value beside two unusable ones in the same key: Bold must still be read after Size
    // and Color have fallen back.
    SetText(HKEY_LOCAL_MACHINE, kFonts + QStringLiteral("\\Keywords"), QStringLiteral("Bold"), QStringLiteral("1"));

    clsOptions o;
    o.LoadOptions();

    EXPECT_EQ(o.Columns, 1);
    EXPECT_EQ(o.LineNumberStep, 1);
    // This text is taken as stored and gives no report, which is why six odd values lead to five
    // reports.
    EXPECT_EQ(o.CoverSheetFileName, QStringLiteral("cover.txt"));
    EXPECT_EQ(o.MarginTop, 0.5);
    const clsFont& keywords = *o.Fonts.Item(QStringLiteral("Keywords"));
    EXPECT_EQ(keywords.Size, 8);
    EXPECT_EQ(keywords.Color, 0xFF);
    EXPECT_TRUE(keywords.Bold);
    EXPECT_EQ(o.VBScriptOptions->TabSize, 2);
    EXPECT_EQ(validations, 1);

    const QStringList reports = Reports();
    // Asserted, not merely expected, because the lines below index the list. The names are checked
    // by position, so the reports must also come in the order in which the load reads the values.
    ASSERT_EQ(reports.size(), 5);
    const char* named[] = {"Quillery\\Columns", "Quillery\\Line Number Step", "Margins\\Top", "Keywords\\Size",
                           "Keywords\\Color"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(reports[i].contains(QString::fromLatin1(named[i]))) << reports[i].toStdString();
    EXPECT_TRUE(reports[0].contains(QStringLiteral("Error Number  : 13")));
    EXPECT_TRUE(reports[1].contains(QStringLiteral("Error Number  : 6")));
    EXPECT_TRUE(reports[3].contains(QStringLiteral("Member        : ReadFont")));
}

TEST_F(SettingsLoadTest, FontSizesAndColoursOutsideTheirRangesLoadAsTheRuleSays)
{
    // Stored size, stored colour, expected size, expected colour. Sizes 1 and 71 are accepted
    // while 0 and 72 give the default 8; colours 1 and 255 are accepted while 0 and -1 give the
    // default. That default is 0x800000 here, although the built-in colour of Strings is 0xFF0000.
    const std::tuple<const char*, const char*, qint16, qint32> cases[] = {
        {"72", "-1", 8, 0x800000}, {"0", "0", 8, 0x800000}, {"71", "1", 71, 1}, {"1", "255", 1, 255},
    };
    for (const auto& [size, color, expectedSize, expectedColor] : cases) {
        SetText(HKEY_LOCAL_MACHINE, kFonts + QStringLiteral("\\Strings"), QStringLiteral("Size"), QString::fromLatin1(size));
        SetText(HKEY_LOCAL_MACHINE, kFonts + QStringLiteral("\\Strings"), QStringLiteral("Color"), QString::fromLatin1(color));
        clsOptions o;
        o.LoadOptions();
        EXPECT_EQ(o.Fonts.Item(QStringLiteral("Strings"))->Size, expectedSize) << size;
        EXPECT_EQ(o.Fonts.Item(QStringLiteral("Strings"))->Color, expectedColor) << color;
    }
    // A number outside its range is replaced in silence, unlike a text that is no number at all,
    // which is reported.
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(SettingsLoadTest, ResetFontDefaultsRestoresTheBuiltInFontsInPlace)
{
    clsOptions o;
    o.LoadOptions();
    // Held across the reset to show that the reset writes into this font instead of putting a new
    // one in its place. Code that keeps a pointer to a font sees the restored values without
    // fetching it again.
    const std::shared_ptr<clsFont> comments = o.Fonts.Item(QStringLiteral("Comments"));
    *comments = clsFont{QStringLiteral("Arial"), 20, 0x123456, true, false, true};
    o.SaveOptions();

    o.ResetFontDefaults();

    // Compares the pointers, not the font values.
    EXPECT_EQ(o.Fonts.Item(QStringLiteral("Comments")), comments);
    EXPECT_EQ(comments->Name, QStringLiteral("Courier New"));
    EXPECT_EQ(comments->Size, 8);
    EXPECT_EQ(comments->Color, 0x8000);
    EXPECT_TRUE(comments->Italic);
    EXPECT_FALSE(comments->Underline);
    EXPECT_EQ(o.Fonts.Count(), 10);
    // What is stored changes with the next save only: a dialog that resets its draft may still cancel.
    const QString storedComments = kFonts + QStringLiteral("\\Comments");
    EXPECT_TRUE(ValuesOf(HKEY_LOCAL_MACHINE, storedComments).contains(std::pair<QString, QString>("Name", "Arial")));
    o.SaveOptions();
    // The same key now holds the built-in name, so it was the save and not the reset that stored
    // it.
    EXPECT_TRUE(ValuesOf(HKEY_LOCAL_MACHINE, storedComments).contains(std::pair<QString, QString>("Name", "Courier New")));
}

// Follows one number through both text forms: 0.75 is stored as "0.75", read under the German
// locale, stored again as "0,75" and read once more. The store takes the decimal separator of the
// locale in force at the save, so a load must accept either.
TEST_F(SettingsLoadTest, RealNumbersSurviveALocaleChange)
{
    clsOptions o;
    o.LoadOptions();
    o.MarginLeft = 0.75;
    o.Zoom = 62.5;
    o.SaveOptions();
    EXPECT_TRUE(ValuesOf(HKEY_LOCAL_MACHINE, kBase + QStringLiteral("\\Margins")).contains(std::pair<QString, QString>("Left", "0.75")));

    // Changes the default locale for the whole process, so the objects made from here on load and
    // save under it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    clsOptions german;
    german.LoadOptions();
    EXPECT_EQ(german.MarginLeft, 0.75);
    EXPECT_EQ(german.Zoom, 62.5);
    german.SaveOptions();
    EXPECT_TRUE(ValuesOf(HKEY_LOCAL_MACHINE, kBase + QStringLiteral("\\Margins")).contains(std::pair<QString, QString>("Left", "0,75")));
    clsOptions again;
    again.LoadOptions();
    EXPECT_EQ(again.MarginLeft, 0.75);
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(SettingsLoadTest, ANumberSavedUnderEitherDecimalSeparatorReadsBackUnderAnyLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        QLocale locale;
        const char* stored;
        double margin;
    };
    // Locale in force at the load, stored text, expected margin. The hard ones are "0.25" under
    // German and "0,25" under English, where the separator is the locale's own grouping sign: read
    // that way, the margin would come out as 25.
    const Case cases[] = {
        {QLocale::c(), "0,25", 0.25},     {german, "0.25", 0.25}, {english, "0,25", 0.25},
        {german, "0,25", 0.25},           {QLocale::c(), "2", 2}, {german, "-1.5", -1.5},
        {QLocale::c(), "1,000.5", 0.5},   // two separators: not a number written by either; the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SCOPED_TRACE(c.locale.name().toStdString());
        // The text goes into the store as it stands, whatever the locale, and replaces that of the
        // round before.
        SetText(HKEY_LOCAL_MACHINE, kBase + QStringLiteral("\\Margins"), QStringLiteral("Left"), QString::fromLatin1(c.stored));
        QLocale::setDefault(c.locale);
        clsOptions o;
        o.LoadOptions();
        EXPECT_EQ(o.MarginLeft, c.margin);
    }
    // Seven loads, one report: the six texts with at most one separator must be read without
    // complaint.
    ASSERT_EQ(Reports().size(), 1) << "only the text that is no number";
    EXPECT_TRUE(Reports()[0].contains(QStringLiteral("Type mismatch"))) << Reports()[0].toStdString();
}

TEST_F(SettingsLoadTest, TheLoadMakesThePreviewSurfaceCurrentThroughTheSeam)
{
    platform::PrintSurface* const before = g_vsPrinter;
    clsOptions o;
    o.LoadOptions();
    // Without a preview function from this test, the load leaves the current surface as it was.
    EXPECT_EQ(g_vsPrinter, before);

    int surface = 0;
    // The checks here need no more than an address that differs from the current surface; the
    // pointer is compared and not followed by this test.
    auto* preview = reinterpret_cast<platform::PrintSurface*>(&surface);
    const auto seam = PrintSeam().PreviewSurface;
    PrintSeam().PreviewSurface = [&] { return preview; };
    clsOptions seamed;
    seamed.LoadOptions();
    EXPECT_EQ(g_vsPrinter, preview);
    // The global is put back by hand because TearDown resets the seam alone; otherwise it would
    // still point at a local variable of this test.
    g_vsPrinter = before;
    PrintSeam().PreviewSurface = seam;
}

TEST_F(SettingsLoadTest, TheSaveValidatesFirst)
{
    clsOptions o;
    o.LoadOptions();
    // Installed after the load, so it runs for the save. It changes ZoomMode from its default 3 to
    // 0, and the stored "0" shows that the validation ran before the value was written: a save
    // that wrote first would have left "3" in the store.
    PrintSeam().ValidatePrinterOptions = [&] { o.ZoomMode = 0; };
    o.SaveOptions();
    EXPECT_TRUE(ValuesOf(HKEY_LOCAL_MACHINE, kBase).contains(std::pair<QString, QString>("ZoomMode", "0")));
}

} // namespace
} // namespace program_test
