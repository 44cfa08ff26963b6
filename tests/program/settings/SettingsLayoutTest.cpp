// The registry layout of all settings: every key, value, text form and default, in save order.

#include "program/settings/clsOptions.h"

#include "FaultyFiles.h"
#include "FileBytes.h"
#include "SettingsFixture.h"

#include "platform/printsurface/PaperTable.h"
#include "platform/vb/VbConvert.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <cerrno>

namespace program_test {
namespace {

using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;

// A screen length in twips (1440 to the inch), as the text a save stores. With 800 pixels at 96
// dpi the full length is 800 * 1440 / 96 = 12000, so a factor of 0.75 gives "9000" and 0.9 gives
// "10800".
QString ScreenTwips(double factor, bool width)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double pixels = width ? screen->geometry().width() : screen->geometry().height();
    const double dpi = width ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return QString::number(platform::CLng(pixels * 1440.0 / dpi * factor));
}

// The six values of one font key in their stored order, which matters because the lists are
// compared in order. Size 8 and no underline are common to the default fonts, so they are not
// parameters.
Values FontValues(const char* name, int color, bool bold, bool italic)
{
    return {{"Name", name}, {"Size", "8"}, {"Color", QString::number(color)}, {"Bold", bold ? "1" : "0"},
            {"Italic", italic ? "1" : "0"}, {"Underline", "0"}};
}

// The layout a fresh store holds after one load and one save (no validation installed).
QList<std::pair<QString, Values>> FreshLayout()
{
    // The window takes three quarters of the screen's width and nine tenths of its height. The
    // splitter defaults further down start from these rounded texts and not from the pixels: a
    // width of 9000 gives 9000 * 0.35 = 3150, a height of 10800 gives 10800 * 0.5 = 5400.
    const QString width = ScreenTwips(0.75, true);
    const QString height = ScreenTwips(0.9, false);
    // The paper of the machine's default printer or locale (its own test shows which).
    const QString paper = QString::number(platform::DefaultPaperCode());
    // The empty name stands for the base key itself, and keys with an empty list must exist but
    // hold no values. Colours are stored as signed decimal numbers: the background -2147483643 is
    // 0x80000005 read as a signed 32-bit number. Texts that are empty after a fresh load are
    // stored as one blank.
    return {
        {"", {{"Device", " "}, {"Page Border", "3"}, {"Columns", "1"}, {"Print Quality", "-4"}, {"Line Spacing", "1"},
              {"Duplex", "1"}, {"Page Orientation", "0"}, {"Scale Output", "100"}, {"Paper Bin", "7"},
              {"Paper Size", paper}, {"View Exported File", "1"}, {"Always Show Custom Window", "0"},
              {"Toolbar Visible", "0"}, {"Color Mode", "2"}, {"Print What", "3"}, {"ZoomMode", "3"}, {"Zoom", "100"},
              {"Watermark Bitmap File", " "}, {"CoverSheet File Name", " "}, {"PrintTOC", "1"},
              {"Current Home Site", "[All Drives]"}, {"File Filter", "*.VBS"}, {"Default Scripting Language", "0"},
              {"ExportFormat", "99"}, {"ExportPath", " "}, {"Print Line Numbers", "1"}, {"Reset Line Numbers On", "1"},
              {"Line Number Step", "1"}, {"Show Files In SubFolders", "0"}}},
        {"Source", {{"Font Name", "Lucida Console"}, {"Font Size", "9"}, {"Font Bold", "0"}, {"Font Italic", "0"},
                    {"Font Color", "12582912"}, {"Background Color", "-2147483643"}, {"Source WordWrap", "0"}}},
        {"Margins", {{"Top", "0.5"}, {"Bottom", "0.5"}, {"Left", "0.5"}, {"Right", "0.5"}, {"Measuring System", "in"}}},
        {"Header Codes", {{"Left", "{Filename}"}, {"Center", "{Blank}"}, {"Right", "{Blank}"}}},
        {"Footer Codes", {{"Left", "{Filename}"}, {"Center", "{Page Number}"}, {"Right", "{Datetime}"}}},
        {"Fonts", {}},
        {"Fonts\\Identifiers", FontValues("Courier New", 8388608, false, false)},
        {"Fonts\\Comments", FontValues("Courier New", 32768, false, true)},
        {"Fonts\\Line Numbers", FontValues("Courier New", 8421504, false, false)},
        {"Fonts\\Page Headers", FontValues("Times New Roman", 128, true, false)},
        {"Fonts\\Keywords", FontValues("Courier New", 255, false, false)},
        {"Fonts\\Procedure Headers", FontValues("Times New Roman", 8421376, true, false)},
        {"Fonts\\Strings", FontValues("Courier New", 16711680, false, false)},
        {"Fonts\\Constants", FontValues("Courier New", 8421376, false, false)},
        {"Fonts\\Text", FontValues("Courier New", 8388608, false, false)},
        {"Fonts\\TOC", FontValues("Courier New", 8388608, false, false)},
        {"Main Window", {{"Top", "50"}, {"Left", "50"}, {"Width", width}, {"Height", height},
                         {"HorizontalSplitterPosition", QString::number(platform::CLng(height.toInt() * 0.5))},
                         {"VerticalSplitterPosition", QString::number(platform::CLng(width.toInt() * 0.35))}}},
        {"LanguagePreferences", {}},
        {"LanguagePreferences\\VBScript", {{"Format Source", "1"}, {"Format Keywords", "1"}, {"Tab Size", "2"},
                                           {"Indent Source Code", "1"}, {"Align Comments", "1"},
                                           {"Print Connections", "1"}}},
    };
}

// Compares the values of a key in their order, but the key names as sorted lists, so the order in
// which the store lists its keys has no influence. An additional key below the base fails the test
// just as a missing one does.
void ExpectLayout(platform::HKEY root)
{
    const auto layout = FreshLayout();
    QStringList expectedKeys;
    for (const auto& [key, values] : layout) {
        if (!key.isEmpty())
            expectedKeys << key;
        // The base key has no name of its own here; joining it with a backslash would ask for a
        // path that ends in one.
        const QString path = key.isEmpty() ? kBase : kBase + QLatin1Char('\\') + key;
        EXPECT_EQ(ValuesOf(root, path), values) << key.toStdString();
    }
    QStringList keys = KeyTree(root, kBase);
    keys.sort(Qt::CaseInsensitive);
    expectedKeys.sort(Qt::CaseInsensitive);
    EXPECT_EQ(keys, expectedKeys);
    // The key above the base must hold no values. It is spelt SOFTWARE here and Software in kBase.
    EXPECT_TRUE(ValuesOf(root, QStringLiteral("SOFTWARE\\Brellwick")).isEmpty());
}

using SettingsLayoutTest = SettingsFixture;

// One load and one save on an empty store must leave the whole layout under the machine root and
// nothing under the user's. The raw file is searched as well, because ExpectLayout looks no
// further than the base key and the one above it.
TEST_F(SettingsLayoutTest, AFreshStoreSavesExactlyTheLayoutUnderTheMachineRoot)
{
    clsOptions options;
    options.LoadOptions();
    options.SaveOptions();

    ExpectLayout(HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(KeyTree(HKEY_CURRENT_USER, kBase).isEmpty());
    QFile machine(RootFile(QStringLiteral("HKEY_LOCAL_MACHINE")));
    ASSERT_TRUE(machine.open(QIODevice::ReadOnly));
    EXPECT_FALSE(machine.readAll().contains("Testing"));
    EXPECT_TRUE(Reports().isEmpty());
    EXPECT_TRUE(testing_support::FakeUi().MessagesShown().isEmpty());
}

// The fallback must be complete: the same layout is expected under the user's root, with no key
// left behind in the machine's, and the user is not troubled with a message because the settings
// were saved after all.
TEST_F(SettingsLayoutTest, WithTheMachineRootReadOnlyEverythingLandsInTheUserRoot)
{
    MakeReadOnly(QStringLiteral("HKEY_LOCAL_MACHINE"));
    clsOptions options;
    options.LoadOptions();
    options.SaveOptions();

    ExpectLayout(HKEY_CURRENT_USER);
    EXPECT_TRUE(KeyTree(HKEY_LOCAL_MACHINE, kBase).isEmpty());
    EXPECT_TRUE(testing_support::FakeUi().MessagesShown().isEmpty());
}

// The message for a save that finds no writable root. A write that fails part way shows its first
// line alone, so the two cases can be told apart by their exact text.
const QString kCannotBeSaved =
    QStringLiteral("Failure to update registry\r\rThe settings are read as stored, but changes cannot be saved.");

QByteArray FileBytes(const QString& path)
{
    return testing_support::ReadBytes(path, "missing");
}

TEST_F(SettingsLayoutTest, WithNoRootWritableTheStoredSettingsAreInEffectAndNothingStoredChanges)
{
    // The values are put in place before the roots become read-only, since SetRaw asserts that its
    // writes succeed. Current Home Site is stored in both roots with different texts to show which
    // one wins; Columns is in the machine's alone to show that the other root is still asked.
    SetText(HKEY_CURRENT_USER, kBase, QStringLiteral("Current Home Site"), QStringLiteral("/home/ann/scripts"));
    SetText(HKEY_CURRENT_USER, kBase + QStringLiteral("\\Fonts\\Comments"), QStringLiteral("Name"), QStringLiteral("DejaVu Serif"));
    SetText(HKEY_CURRENT_USER, kBase + QStringLiteral("\\Main Window"), QStringLiteral("VerticalSplitterPosition"), QStringLiteral("2345"));
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Current Home Site"), QStringLiteral("/srv/scripts"));
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Columns"), QStringLiteral("3"));
    const QStringList files{RootFile(QStringLiteral("HKEY_CURRENT_USER")), RootFile(QStringLiteral("HKEY_LOCAL_MACHINE"))};
    QList<QByteArray> stored;
    // Taken after the last SetText and before the first load, so the comparison at the end covers
    // the loads, the saves and the font reset together.
    for (const QString& file : files)
        stored << FileBytes(file);
    MakeReadOnly(QStringLiteral("all"));

    clsOptions options;
    options.LoadOptions();
    EXPECT_EQ(options.CurrentHomeSite, QStringLiteral("/home/ann/scripts")) << "the user's root first";
    EXPECT_EQ(options.Fonts.Item(QStringLiteral("Comments"))->Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(options.VerticalSplitterPosition, 2345);
    EXPECT_EQ(options.Columns, 3) << "then the machine's";

    options.Columns = 2;
    options.SaveOptions();
    // The reset works on the fonts in memory and so succeeds without a writable root; DejaVu Serif
    // gives way to Courier New here while the stored name stays.
    options.ResetFontDefaults();
    EXPECT_EQ(options.Fonts.Item(QStringLiteral("Comments"))->Name, QStringLiteral("Courier New"));
    // A second object meets the same failure without a second message, so the fact that the user
    // was told must outlive a single clsOptions.
    clsOptions again;
    again.LoadOptions();
    again.SaveOptions();

    EXPECT_EQ(testing_support::FakeUi().MessagesShown(), QStringList{kCannotBeSaved}) << "told once";
    for (qsizetype i = 0; i < files.size(); ++i)
        EXPECT_EQ(FileBytes(files[i]), stored[i]) << files[i].toStdString();
    EXPECT_TRUE(Reports().isEmpty());
}

// Three saves: the first fails and tells the user, the second succeeds in silence, the third fails
// and tells again. Without the successful save in between, the third would stay silent, as the
// test before this one shows.
TEST_F(SettingsLayoutTest, TheUserIsToldAgainOnlyAfterSettingsCouldBeSavedMeanwhile)
{
    clsOptions options;
    MakeReadOnly(QStringLiteral("all"));
    options.LoadOptions();
    options.SaveOptions();
    EXPECT_EQ(testing_support::FakeUi().MessagesShown().size(), 1);
    MakeReadOnly(QString());
    options.SaveOptions();
    EXPECT_EQ(testing_support::FakeUi().MessagesShown().size(), 1);
    MakeReadOnly(QStringLiteral("all"));
    options.SaveOptions();
    EXPECT_EQ(testing_support::FakeUi().MessagesShown(), (QStringList{kCannotBeSaved, kCannotBeSaved}));
}

// Ends in a carriage return because the path of the kept copy is appended to it: the root file's
// path with .bak behind it.
const QString kSettingsDamaged = QStringLiteral(
    "The settings file is damaged: the settings after the damage start again from their defaults.\r\r"
    "The damaged file is kept as:\r");

TEST_F(SettingsLayoutTest, ADamagedSettingsFileIsToldOnceNamingTheCopyKeptOfIt)
{
    const QString machine = RootFile(QStringLiteral("HKEY_LOCAL_MACHINE"));
    // The damage is a key line without its closing bracket.
    const QByteArray damaged = "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\SOFTWARE\n";
    ASSERT_TRUE(testing_support::WriteBytes(machine, damaged));
    platform::ReloadRegistryConfiguration();

    clsOptions options;
    options.LoadOptions();
    EXPECT_EQ(options.Columns, 1) << "the defaults";
    const QStringList told{kSettingsDamaged + machine + QStringLiteral(".bak")};
    EXPECT_EQ(testing_support::FakeUi().MessagesShown(), told);
    EXPECT_EQ(testing_support::FakeUi().CallsOf(QStringLiteral("MsgBox")).value(0).Style,
              platform::vbExclamation | platform::vbOKOnly | platform::vbSystemModal);
    EXPECT_EQ(FileBytes(machine + QStringLiteral(".bak")), damaged);
    // Puts a whole file back in place, so that the damage written next is a new one and not the
    // first met again.
    options.SaveOptions();

    // Damaged again while the program runs: the copy is renewed, and the user knows already.
    ASSERT_TRUE(testing_support::WriteBytes(machine, damaged + "again"));
    // No reload of the registry configuration comes before this load, unlike the first time: the
    // store has to notice by itself that the file has changed. The copy must then hold the new
    // bytes, while the list of messages stays at one.
    clsOptions again;
    again.LoadOptions();
    EXPECT_EQ(FileBytes(machine + QStringLiteral(".bak")), damaged + "again");
    EXPECT_EQ(testing_support::FakeUi().MessagesShown(), told);
    EXPECT_TRUE(Reports().isEmpty());
}

// A single ReadOption, with no clsOptions around it, must also bring up the message. The default
// passed in is 4, not the usual 1 for Columns, so the result can only have come from the call's
// own argument.
TEST_F(SettingsLayoutTest, ADamagedFileMetOutsideAWholeLoadIsToldAtOnce)
{
    const QString machine = RootFile(QStringLiteral("HKEY_LOCAL_MACHINE"));
    ASSERT_TRUE(testing_support::WriteBytes(machine, "not a settings file"));
    platform::ReloadRegistryConfiguration();
    EXPECT_EQ(basCommonRoutines::ReadOption(kBase, QStringLiteral("Columns"), 4), QVariant(4));
    EXPECT_EQ(testing_support::FakeUi().MessagesShown(), QStringList{kSettingsDamaged + machine + QStringLiteral(".bak")});
    EXPECT_EQ(FileBytes(machine + QStringLiteral(".bak")), QByteArray("not a settings file"));
}

// A settings file cut short in the middle of a line: the settings saved before the cut are read, the later
// ones take their defaults, the user is told once and the cut file is kept; the next save stores them all.
struct CutCase {
    // Must occur in the saved file. The first occurrence counts, so the text has to be long enough
    // to be found at the intended place. The other fields are what a load must give after that
    // cut.
    const char* CutAfter;   // the cut comes right behind this text of the file
    qint32 Columns;
    qint16 CommentsSize;
    double MarginTop;
    const char* SourceFont;
};

// Found by googletest through the namespace of CutCase; it makes a failing case print its cut
// instead of its raw bytes.
void PrintTo(const CutCase& cut, std::ostream* out)
{
    *out << "cut after " << cut.CutAfter;
}

// The fixture already is a googletest test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SettingsCutTest : public SettingsFixture, public testing::WithParamInterface<CutCase> {};

TEST_P(SettingsCutTest, TheSettingsBeforeTheCutAreKept)
{
    const QString machine = RootFile(QStringLiteral("HKEY_LOCAL_MACHINE"));
    {
        // The four values differ from their defaults (1, 8, 0.5 and Lucida Console), so after the
        // cut a value that was read can be told from one that fell back.
        clsOptions saved;
        saved.LoadOptions();
        saved.Columns = 3;                                           // in the first key
        saved.Fonts.Item(QStringLiteral("Comments"))->Size = 11;     // in the first key of fonts
        saved.MarginTop = 1.25;
        saved.SourceFontName = QStringLiteral("DejaVu Sans Mono");   // in the last key
        saved.SaveOptions();
    }
    const QByteArray whole = FileBytes(machine);
    const qsizetype cut = whole.indexOf(GetParam().CutAfter);
    ASSERT_GE(cut, 0);
    // The text itself stays in the damaged file and everything behind it goes.
    const QByteArray damaged = whole.left(cut + qsizetype(strlen(GetParam().CutAfter)));
    ASSERT_TRUE(testing_support::WriteBytes(machine, damaged));
    platform::ReloadRegistryConfiguration();

    const auto expectKept = [](const clsOptions& options) {
        EXPECT_EQ(options.Columns, GetParam().Columns);
        EXPECT_EQ(options.Fonts.Item(QStringLiteral("Comments"))->Size, GetParam().CommentsSize);
        EXPECT_EQ(options.MarginTop, GetParam().MarginTop);
        EXPECT_EQ(options.SourceFontName, QString::fromLatin1(GetParam().SourceFont));
    };
    clsOptions loaded;
    loaded.LoadOptions();
    expectKept(loaded);
    const QStringList told{kSettingsDamaged + machine + QStringLiteral(".bak")};
    EXPECT_EQ(testing_support::FakeUi().MessagesShown(), told);
    EXPECT_EQ(FileBytes(machine + QStringLiteral(".bak")), damaged);

    // This save writes the kept values together with the defaults that replaced the lost ones.
    // After the reload the file must read as whole: the same four values, and no further message.
    loaded.SaveOptions();
    platform::ReloadRegistryConfiguration();
    clsOptions again;
    again.LoadOptions();
    expectKept(again);
    EXPECT_EQ(testing_support::FakeUi().MessagesShown(), told);
    EXPECT_TRUE(Reports().isEmpty());
}

// The file has its keys in another order than the save: Fonts, then Margins, then Source. A cut
// inside the value of Columns loses all four settings. One inside the key name of Constants keeps
// Columns and the Comments font. One inside the margin "1.25" gives 0.5 and not the 1.2 still
// standing there, since a half-written value does not count. One inside the name of the Source
// font keeps the other three.
INSTANTIATE_TEST_SUITE_P(
    CutPoints, SettingsCutTest,
    testing::Values(CutCase{"\"Columns\"=\"", 1, 8, 0.5, "Lucida Console"},
                    CutCase{"\\Quillery\\Fonts\\Cons", 3, 11, 0.5, "Lucida Console"},
                    CutCase{"\\Margins]\n\"Top\"=\"1.2", 3, 11, 0.5, "Lucida Console"},
                    CutCase{"\\Source]\n\"Font Na", 3, 11, 1.25, "Lucida Console"}));

TEST_F(SettingsLayoutTest, ASaveThatCannotBeWrittenIsToldAndLeavesTheFileWhole)
{
    using testing_support::FileCall;
    clsOptions options;
    options.LoadOptions();
    options.SaveOptions();
    const QString machine = RootFile(QStringLiteral("HKEY_LOCAL_MACHINE"));
    const QByteArray before = FileBytes(machine);
    // Hidden files are listed too, so that a temporary file with a leading dot would be noticed.
    const auto entries = [this] { return QDir(m_registryDir.path()).entryList(QDir::Files | QDir::Hidden); };
    const QStringList entriesBefore = entries();
    for (const FileCall call : {FileCall::Open, FileCall::Write, FileCall::Rename}) {
        testing_support::FaultyFiles failing;
        failing.FailAt(call, 1, ENOSPC);
        // Moves Columns on from 1 to 2, 3 and 4 over the three rounds. Without a change the save
        // would have nothing to write and would not meet the failure.
        options.Columns = options.Columns % 5 + 1;
        options.SaveOptions();
        EXPECT_EQ(FileBytes(machine), before);
        EXPECT_EQ(entries(), entriesBefore) << "no temporary file left";
    }
    // One message for each failed save: unlike read-only roots, a failing write is told again the
    // next time.
    EXPECT_EQ(testing_support::FakeUi().MessagesShown(), QStringList(3, QStringLiteral("Failure to update registry")));
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(SettingsLayoutTest, AWholeSaveIsOneFileWrite)
{
    clsOptions options;
    options.LoadOptions();
    // Built after the load, so that whatever the load does to the file is not counted. The counts
    // below are running totals: 1 after the first save, still 1 after an unchanged one, 2 after
    // the change, and still 2 after another load.
    FileWriteCounter writes(RootFile(QStringLiteral("HKEY_LOCAL_MACHINE")));
    options.SaveOptions();
    EXPECT_EQ(writes.Writes(), 1);
    options.SaveOptions();
    EXPECT_EQ(writes.Writes(), 1) << "an unchanged save rewrites nothing";
    options.Columns = 2;
    options.SaveOptions();
    EXPECT_EQ(writes.Writes(), 2);
    clsOptions again;
    again.LoadOptions();
    EXPECT_EQ(writes.Writes(), 2);
}

} // namespace
} // namespace program_test
