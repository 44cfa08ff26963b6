/*
 * Checks how settings travel to and from the registry, at two levels: ReadOption and SaveOption,
 * which pick the root themselves, and Regtools, which is told the root. Tests plant data through
 * one side, often raw through the fixture, and inspect it through the other. The local machine
 * root is used while it can be written and the current user root otherwise, which is why most data
 * is planted under the former. Values are kept as text, and the type of the default passed to
 * ReadOption decides whether that text is read as a Boolean.
 */
#include "program/settings/RegistryOptions.h"
#include "program/settings/Regtools.h"

#include "SettingsFixture.h"

namespace program_test {
namespace {

using basCommonRoutines::ReadOption;
using basCommonRoutines::SaveOption;
using platform::HKEY_CURRENT_USER;
using platform::HKEY_LOCAL_MACHINE;

// Carries no root, so the same path can be planted under either root and passed to ReadOption,
// which adds its own.
const QString kKey = QStringLiteral("Software\\Brellwick\\Quillery\\Test");

using RegistryLayerTest = SettingsFixture;

// Saved values become text: Booleans turn into "1" and "0", numbers into plain decimals, and an
// empty text into a single space.
TEST_F(RegistryLayerTest, TextFormsOfSavedValues)
{
    SaveOption(kKey, QStringLiteral("Empty"), QString());
    SaveOption(kKey, QStringLiteral("Yes"), true);
    SaveOption(kKey, QStringLiteral("No"), false);
    SaveOption(kKey, QStringLiteral("Negative"), -2147483643);
    SaveOption(kKey, QStringLiteral("Real"), 0.25);
    SaveOption(kKey, QStringLiteral("Long"), QString(1000, QLatin1Char('x')));

    // The key's contents are compared as a whole, so a stray extra value would fail the test too.
    EXPECT_EQ(ValuesOf(HKEY_LOCAL_MACHINE, kKey),
              (Values{{"Empty", " "}, {"Yes", "1"}, {"No", "0"}, {"Negative", "-2147483643"}, {"Real", "0.25"},
                      {"Long", QString(1000, QLatin1Char('x'))}}));
    // The stored space counts as a value: it comes back as it is, neither trimmed to empty nor
    // replaced by the default "d".
    EXPECT_EQ(ReadOption(kKey, QStringLiteral("Empty"), QStringLiteral("d")), QVariant(QStringLiteral(" ")));
    EXPECT_EQ(ReadOption(kKey, QStringLiteral("Long"), QString()), QVariant(QString(1000, QLatin1Char('x'))));
    EXPECT_TRUE(Reports().isEmpty());
}

// With a Boolean default only "1", "-1" and "True" in exactly that case count as true among these
// texts; "true" and "2" are false. With the integer default 7 the stored text comes back as a
// string, not as a number.
TEST_F(RegistryLayerTest, BooleanTextsReadBackByTheDefaultsType)
{
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"-1", true}, {"True", true}, {"true", false}, {"TRUE", false},
        {"yes", false}, {"2", false}, {"0", false}, {" ", false},
    };
    for (const auto& [text, expected] : cases) {
        SetText(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Flag"), QString::fromUtf8(text));
        EXPECT_EQ(ReadOption(kKey, QStringLiteral("Flag"), false), QVariant(expected)) << text;
        EXPECT_EQ(ReadOption(kKey, QStringLiteral("Flag"), 7), QVariant(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(basCommonRoutines::StringToBoolean(QStringLiteral("-1")));
    EXPECT_FALSE(basCommonRoutines::StringToBoolean(QStringLiteral("true")));
    EXPECT_EQ(basCommonRoutines::BooleanToString(true), QStringLiteral("1"));
    EXPECT_EQ(basCommonRoutines::BooleanToString(false), QStringLiteral("0"));
}

// The fallback is the integer 42, so a read that fails must return an integer and not the text
// "42". Readable types are turned into text on the way.
TEST_F(RegistryLayerTest, ValuesThatCannotBeReadGiveTheDefaultUnchangedInType)
{
    struct Case {
        const char* Name;
        quint32 Type;
        QByteArray Data;
        QVariant Expected;
    };
    const QVariant fallback(42);
    // Exactly the largest size that can be read: 1024 bytes succeed and 1025 give the default. A
    // closing zero byte counts towards the size but is dropped from the text, so 1023 letters and
    // a terminator yield 1023 characters.
    const QByteArray full(1024, 'a');
    // Double words are little-endian and signed: FB FF FF FF is 0xFFFFFFFB, thus -5. Binary data
    // becomes hex pairs with spaces, and %TEMP% is not expanded. Data with embedded zeros is given
    // an explicit length, since a plain literal would end at the first zero.
    const Case cases[] = {
        {"1024 bytes", platform::REG_SZ, full, QVariant(QString::fromLatin1(full))},
        {"1025 bytes", platform::REG_SZ, QByteArray(1025, 'a'), fallback},
        {"1024 with terminator", platform::REG_SZ, QByteArray(1023, 'b') + '\0', QVariant(QString(1023, QLatin1Char('b')))},
        {"zero bytes", platform::REG_SZ, QByteArray(), fallback},
        {"multi-text", platform::REG_MULTI_SZ, QByteArray("a\0b\0\0", 5), fallback},
        {"none", platform::REG_NONE, QByteArray("x"), fallback},
        {"expandable", platform::REG_EXPAND_SZ, QByteArray("%TEMP%\\x"), QVariant(QStringLiteral("%TEMP%\\x"))},
        {"double word", platform::REG_DWORD, QByteArray("\xfb\xff\xff\xff", 4), QVariant(QStringLiteral("-5"))},
        {"small double word", platform::REG_DWORD, QByteArray("\x05\x00\x00\x00", 4), QVariant(QStringLiteral("5"))},
        {"binary", platform::REG_BINARY, QByteArray("\x0a\x1f\xff", 3), QVariant(QStringLiteral("0A 1F FF"))},
        {"quad word", platform::REG_QWORD, QByteArray(8, '\1'), fallback},
    };
    QList<std::pair<qint16, QString>> raised;
    g_RegTools().RegistryError = [&](qint16 number, const QString& location) { raised.append({number, location}); };
    for (const auto& c : cases) {
        SetRaw(HKEY_LOCAL_MACHINE, kKey, QString::fromLatin1(c.Name), c.Type, c.Data);
        EXPECT_EQ(ReadOption(kKey, QString::fromLatin1(c.Name), fallback), c.Expected) << c.Name;
    }
    EXPECT_EQ(ReadOption(kKey, QStringLiteral("missing"), fallback), fallback);
    EXPECT_EQ(ReadOption(kKey + QStringLiteral("\\Missing"), QStringLiteral("x"), true), QVariant(true));
    // The callback refers to the local list raised and sits in a shared object, so it must be
    // removed before this test returns.
    g_RegTools().RegistryError = nullptr;
    // Of all the reads above just one raises the event; the others fall back without it.
    EXPECT_EQ(raised, (QList<std::pair<qint16, QString>>{{0, QStringLiteral("Regtools-05/1.2")}}));
}

// The literal holds two backslashes after Software and after Quillery, and the read still finds
// the key saved under single ones.
TEST_F(RegistryLayerTest, DoubledBackslashesInTheReadPathAreOne)
{
    SaveOption(kKey, QStringLiteral("Value"), QStringLiteral("here"));
    EXPECT_EQ(ReadOption(QStringLiteral("Software\\\\Brellwick\\Quillery\\\\Test"), QStringLiteral("Value"), QString()),
              QVariant(QStringLiteral("here")));
}

TEST_F(RegistryLayerTest, RootNamesIgnoreCaseAndUnknownRootsFail)
{
    Regtools tools;
    QString name = QStringLiteral("V");
    QString data;
    EXPECT_TRUE(tools.UpdateKey(QStringLiteral("hkey_current_user"), kKey, name, data));
    // UpdateKey writes back into its argument: the empty data is now the space that was stored.
    EXPECT_EQ(data, QStringLiteral(" "));
    QString read;
    EXPECT_TRUE(tools.GetKeyValue(QStringLiteral("HKEY_CURRENT_USER"), kKey, name, read));
    EXPECT_EQ(read, QStringLiteral(" "));
    EXPECT_FALSE(tools.UpdateKey(QStringLiteral("HKEY_NOWHERE"), kKey, name, data));
    EXPECT_FALSE(tools.GetKeyValue(QStringLiteral("HKCU"), kKey, name, read));
    // A failed read clears the output, which still held the space from the successful read before.
    EXPECT_EQ(read, QString());
    EXPECT_FALSE(tools.DeleteKey(QStringLiteral("HKEY_NOWHERE"), kKey, QString()));
}

// The last argument selects what goes: a name removes that one value, an empty name removes the
// key with everything beneath it.
TEST_F(RegistryLayerTest, DeleteKeyRemovesAValueOrAWholeTree)
{
    Regtools tools;
    const QString top = QStringLiteral("Software\\Brellwick\\Tree");
    for (const QString& key : {top + QStringLiteral("\\A\\B\\C"), top + QStringLiteral("\\A\\D"), top + QStringLiteral("\\E")})
        SetText(HKEY_CURRENT_USER, key, QStringLiteral("v"), QStringLiteral("1"));
    SetText(HKEY_CURRENT_USER, top, QStringLiteral("keep"), QStringLiteral("1"));
    SetText(HKEY_CURRENT_USER, top, QStringLiteral("drop"), QStringLiteral("1"));

    EXPECT_TRUE(tools.DeleteKey(QStringLiteral("HKEY_CURRENT_USER"), top, QStringLiteral("drop")));
    EXPECT_EQ(ValuesOf(HKEY_CURRENT_USER, top), (Values{{"keep", "1"}}));
    // Intermediate keys count although no value was planted in them: A, A\B, A\B\C, A\D and E make
    // five, without the top key.
    EXPECT_EQ(KeyTree(HKEY_CURRENT_USER, top).size(), 5);

    EXPECT_TRUE(tools.DeleteKey(QStringLiteral("HKEY_CURRENT_USER"), top, QString()));
    EXPECT_FALSE(tools.CheckRegistryKey(HKEY_CURRENT_USER, top));
    EXPECT_TRUE(tools.CheckRegistryKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Brellwick")));
    // Deleting a key that is already gone is a failure, not a quiet success.
    EXPECT_FALSE(tools.DeleteKey(QStringLiteral("HKEY_CURRENT_USER"), top, QString()));
}

TEST_F(RegistryLayerTest, EnumerationMembers)
{
    Regtools tools;
    SetText(HKEY_CURRENT_USER, kKey, QString(), QStringLiteral("default"));
    SetText(HKEY_CURRENT_USER, kKey, QStringLiteral("one"), QStringLiteral("1"));
    SetRaw(HKEY_CURRENT_USER, kKey, QStringLiteral("two"), platform::REG_DWORD, QByteArray("\x02\x00\x00\x00", 4));
    SetText(HKEY_CURRENT_USER, kKey + QStringLiteral("\\Sub1"), QStringLiteral("x"), QStringLiteral("1"));
    SetText(HKEY_CURRENT_USER, kKey + QStringLiteral("\\Sub2"), QStringLiteral("x"), QStringLiteral("1"));

    Regtools::ValueList values;
    EXPECT_TRUE(tools.ApplicationKeys(QStringLiteral("HKEY_CURRENT_USER"), kKey, values));
    EXPECT_EQ(values, (Regtools::ValueList{{"", "default"}, {"one", "1"}, {"two", "2"}}));
    EXPECT_FALSE(tools.ApplicationKeys(QStringLiteral("HKEY_CURRENT_USER"), kKey + QStringLiteral("\\Sub1\\None"), values));
    // The list of subkeys opens with an empty entry, so a key that does not exist gives a list of
    // one empty string, not an empty list. Callers have to skip that first entry.
    EXPECT_EQ(tools.EnumRegistryKeys(HKEY_CURRENT_USER, kKey), (QStringList{"", "Sub1", "Sub2"}));
    EXPECT_EQ(tools.EnumRegistryKeys(HKEY_CURRENT_USER, kKey + QStringLiteral("\\Missing")), QStringList{QString()});
    EXPECT_EQ(tools.GetDefaultValue(HKEY_CURRENT_USER, kKey), QStringLiteral("default"));
    EXPECT_EQ(tools.GetDefaultValue(HKEY_CURRENT_USER, kKey + QStringLiteral("\\Sub1")), QString());
}

// Both roots hold the value, so the text read tells which root was used. The choice is not
// remembered: once the first root turns read-only, the very next read goes to the other and
// updates g_RegistryRoot.
TEST_F(RegistryLayerTest, TheRootIsChosenAnewForEveryAccessAndTheProbeLeavesNoValue)
{
    SetText(HKEY_CURRENT_USER, kKey, QStringLiteral("Where"), QStringLiteral("user"));
    SetText(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Where"), QStringLiteral("machine"));
    EXPECT_EQ(ReadOption(kKey, QStringLiteral("Where"), QString()), QVariant(QStringLiteral("machine")));
    EXPECT_EQ(basCommonRoutines::g_RegistryRoot, QStringLiteral("HKEY_LOCAL_MACHINE"));

    MakeReadOnly(QStringLiteral("HKEY_LOCAL_MACHINE"));
    EXPECT_EQ(ReadOption(kKey, QStringLiteral("Where"), QString()), QVariant(QStringLiteral("user")));
    EXPECT_EQ(basCommonRoutines::g_RegistryRoot, QStringLiteral("HKEY_CURRENT_USER"));

    for (const platform::HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
        for (const auto& [name, text] : ValuesOf(root, QStringLiteral("SOFTWARE\\Brellwick")))
            EXPECT_NE(name, QStringLiteral("Testing"));
    // Falling back to the second root happens without telling the user.
    EXPECT_TRUE(testing_support::FakeUi().MessagesShown().isEmpty());
}

// With no writable root the choice ends at the local machine, one message box appears, and the
// read still completes; the value exists nowhere, so the default 5 comes back.
TEST_F(RegistryLayerTest, NeitherRootWritableTellsTheUserAndReadsTheDefault)
{
    MakeReadOnly(QStringLiteral("all"));
    EXPECT_EQ(ReadOption(kKey, QStringLiteral("x"), 5), QVariant(5));
    EXPECT_EQ(basCommonRoutines::g_RegistryRoot, QStringLiteral("HKEY_LOCAL_MACHINE"));
    const auto boxes = testing_support::FakeUi().CallsOf(QStringLiteral("MsgBox"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("Failure to update registry\r\rThe settings are read as stored, but changes cannot be saved."));
    EXPECT_EQ(boxes[0].Style, platform::vbCritical);
    EXPECT_EQ(boxes[0].Title, QStringLiteral("Quillery"));
}

// The byte FC cannot occur in UTF-8, so the first text is decoded as Windows-1252, where FC is ü
// and 80 is the euro sign. The second is valid UTF-8 and is read as such; both must give the same
// text.
TEST_F(RegistryLayerTest, ATextStoredInAnotherCodePageReadsAsWindows1252)
{
    SetRaw(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Home"), platform::REG_SZ, "/home/J\xfcrgen \x80");
    SetRaw(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Utf8"), platform::REG_SZ, "/home/J\xc3\xbcrgen \xe2\x82\xac");
    EXPECT_EQ(ReadOption(kKey, QStringLiteral("Home"), QString()), QVariant(QString::fromUtf8("/home/J\xc3\xbcrgen \xe2\x82\xac")));
    EXPECT_EQ(ReadOption(kKey, QStringLiteral("Utf8"), QString()), QVariant(QString::fromUtf8("/home/J\xc3\xbcrgen \xe2\x82\xac")));
}

TEST_F(RegistryLayerTest, AReadCostsNoFileWrite)
{
    SaveOption(kKey, QStringLiteral("Value"), 1);
    // Created after the first save, so that save is not counted. Ten reads, each choosing its root
    // anew, must leave the root's file untouched, and the later save costs a single write.
    FileWriteCounter writes(RootFile(QStringLiteral("HKEY_LOCAL_MACHINE")));
    for (int i = 0; i < 10; ++i)
        ReadOption(kKey, QStringLiteral("Value"), 0);
    EXPECT_EQ(writes.Writes(), 0);
    SaveOption(kKey, QStringLiteral("Value"), 2);
    EXPECT_EQ(writes.Writes(), 1);
}

} // namespace
} // namespace program_test
