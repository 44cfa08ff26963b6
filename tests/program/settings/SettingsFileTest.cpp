// The settings file a save writes, byte for byte: a fresh store's defaults, values read from the store
// (computed defaults, written-only values, the font rules) and a changed set under a locale with a decimal
// comma, each compared with its reference in tests/fixtures/settings. A change in what is stored, its order
// or its text forms shows here.

#include "program/settings/clsOptions.h"

#include "FileBytes.h"
#include "SettingsFixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <functional>

namespace program_test {
namespace {

using platform::HKEY_LOCAL_MACHINE;

struct SettingsFileCase {
    const char* Reference;                      // in tests/fixtures/settings
    QLocale Locale;
    std::function<void()> Stored;               // the store before the load
    std::function<void(clsOptions&)> Changed;   // between the load and the save
};

void PrintTo(const SettingsFileCase& c, std::ostream* out)
{
    *out << c.Reference;
}

class SettingsFileTest : public SettingsFixture, public testing::WithParamInterface<SettingsFileCase> {};

// The base key and the keys below it, as the file holds them; the rest of the file (the libraries' classes,
// the root choice's key) holds no setting.
QByteArray SettingsKeys(const QByteArray& file)
{
    const QByteArray base = ("[HKEY_LOCAL_MACHINE\\" + kBase.toUtf8()).toLower();
    QByteArray settings;
    bool inSettings = false;
    const QList<QByteArray> lines = file.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].toLower();
        if (line.startsWith('['))
            inSettings = line.startsWith(base + ']') || line.startsWith(base + '\\');
        if (inSettings)
            settings += lines[i] + (i + 1 < lines.size() ? "\n" : "");
    }
    return settings;
}

TEST_P(SettingsFileTest, ASaveWritesTheReferenceFile)
{
    const SettingsFileCase& c = GetParam();
    QLocale::setDefault(c.Locale);
    c.Stored();
    clsOptions options;
    options.LoadOptions();
    c.Changed(options);
    options.SaveOptions();
    ASSERT_TRUE(Reports().isEmpty()) << Reports().join(QStringLiteral("\n")).toStdString();

    const QByteArray written = SettingsKeys(testing_support::ReadBytes(RootFile(QStringLiteral("HKEY_LOCAL_MACHINE"))));
    const QString reference = qEnvironmentVariable("QUILLERY_SOURCE_DIR") + QStringLiteral("/tests/fixtures/settings/")
        + QLatin1String(c.Reference);
    if (written == testing_support::ReadBytes(reference, "missing"))
        return;
    // This save's file is kept for comparing and, when the change is meant, for taking over as the reference.
    const QString outputs = qEnvironmentVariable("QUILLERY_BINARY_DIR") + QStringLiteral("/settings-files");
    const QString output = outputs + QLatin1Char('/') + QLatin1String(c.Reference);
    const bool kept = QDir().mkpath(outputs) && testing_support::WriteBytes(output, written);
    ADD_FAILURE() << "this save's settings file differs from " << reference.toStdString() << "; it is "
                  << (kept ? output.toStdString() : "not kept (" + output.toStdString() + " cannot be written)")
                  << "; when the change is meant, copy it over the reference and review the diff";
}

// A stored window size whose splitter defaults fall on halves: 9030 * 0.35 = 3160.5 and 8127 * 0.5 = 4063.5,
// rounded to the even neighbours 3160 and 4064.
void StoreValuesReadBack()
{
    const QString window = kBase + QStringLiteral("\\Main Window");
    SetText(HKEY_LOCAL_MACHINE, window, QStringLiteral("Width"), QStringLiteral("9030"));
    SetText(HKEY_LOCAL_MACHINE, window, QStringLiteral("Height"), QStringLiteral("8127"));
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Always Show Custom Window"), QStringLiteral("5"));
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Default Scripting Language"), QStringLiteral("2"));
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("PrintTOC"), QStringLiteral("0"));
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Paper Size"), QStringLiteral("9"));
    SetText(HKEY_LOCAL_MACHINE, kBase, QStringLiteral("Zoom"), QStringLiteral("62,5"));
    SetText(HKEY_LOCAL_MACHINE, kBase + QStringLiteral("\\Margins"), QStringLiteral("Left"), QStringLiteral("1.75"));
    SetText(HKEY_LOCAL_MACHINE, kBase + QStringLiteral("\\Fonts\\Strings"), QStringLiteral("Size"),
            QStringLiteral("72"));
    SetText(HKEY_LOCAL_MACHINE, kBase + QStringLiteral("\\Fonts\\Text"), QStringLiteral("Color"), QStringLiteral("0"));
    SetText(HKEY_LOCAL_MACHINE, kBase + QStringLiteral("\\LanguagePreferences\\VBScript"), QStringLiteral("Tab Size"),
            QStringLiteral("4"));
}

void ChangeEveryKind(clsOptions& o)
{
    ChangeEverything(o);
    o.ExportPath.clear();
    o.CurrentHomeSite = QString::fromUtf8("C:\\Scripts \"alt\" J\xc3\xbcrgen");
    o.SourceBackColor = qint32(0x80000008);
    o.MainWindowLeft = -120;
}

// The window's defaults come from the screen, and the reference is of the offscreen one; the paper is that of
// the machine's printer or locale (its own test shows which).
void KeepToTheOffscreenScreenAndLetter(clsOptions& o)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->geometry(), QRect(0, 0, 800, 800));
    ASSERT_EQ(screen->logicalDotsPerInchY(), 96);
    o.PaperSize = 1;
}

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

INSTANTIATE_TEST_SUITE_P(
    Saves, SettingsFileTest,
    testing::Values(SettingsFileCase{"defaults.reg", kEnglish, [] {}, KeepToTheOffscreenScreenAndLetter},
                    SettingsFileCase{"stored.reg", kEnglish, StoreValuesReadBack, [](clsOptions&) {}},
                    SettingsFileCase{"changed.reg", kGerman, [] {}, ChangeEveryKind}),
    [](const testing::TestParamInfo<SettingsFileCase>& info) {
        const std::string reference = info.param.Reference;
        return reference.substr(0, reference.find('.'));
    });

} // namespace
} // namespace program_test
