// The `.reg` text: every value type comes back with its exact bytes after a fresh read of the file.
#include "RegistryFixture.h"

#include <QStringEncoder>

using namespace platform;

namespace {

using RegistryFormat = RegistryFixture;

// A value together with the line expected for it in the file. The data is held as bytes with an
// explicit length where it contains NULs, which a plain literal would cut short.
struct Sample {
    const char* name;
    quint32 type;
    QByteArray data;
    const char* line; // how the file shows it
};

const QString kKey = QStringLiteral("Software\\Brellwick\\Quillery");

// The order matters: values are listed in the order they were written, and the test matches them
// by index after reading the file again.
QList<Sample> Samples()
{
    // Text is quoted only if it is valid UTF-8 on a single line without NULs; the other samples
    // fall back to hex with the type number, as the lone byte e9 does in hex(1). A dword needs
    // exactly four bytes, lowest first, so 0a 00 00 80 becomes 8000000a, while two bytes become
    // hex(4). The last sample, with the empty name, is written as "@".
    return {
        {"Text", REG_SZ, "Courier New", "\"Text\"=\"Courier New\""},
        {"Escapes", REG_SZ, "C:\\Temp\\\"quoted\"", "\"Escapes\"=\"C:\\\\Temp\\\\\\\"quoted\\\"\""},
        {"Unicode", REG_SZ, "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac", "\"Unicode\"=\"Gr\xc3\xbc\xc3\x9f \xe2\x82\xac\""},
        {"Blank", REG_SZ, " ", "\"Blank\"=\" \""},
        {"ByteOrderMark", REG_SZ, "\xef\xbb\xbf" "a", "\"ByteOrderMark\"=\"\xef\xbb\xbf" "a\""},
        {"Overlong", REG_SZ, "\xc0\x80", "\"Overlong\"=hex(1):c0,80"},
        {"Empty", REG_SZ, "", "\"Empty\"=\"\""},
        {"WithNul", REG_SZ, QByteArray("Arial\0", 6), "\"WithNul\"=hex(1):41,72,69,61,6c,00"},
        {"Latin1", REG_SZ, "caf\xe9", "\"Latin1\"=hex(1):63,61,66,e9"},
        {"TwoLines", REG_SZ, "a\r\nb", "\"TwoLines\"=hex(1):61,0d,0a,62"},
        {"Expand", REG_EXPAND_SZ, QByteArray("%HOME%\0", 7), "\"Expand\"=hex(2):25,48,4f,4d,45,25,00"},
        {"Binary", REG_BINARY, QByteArray("\x0a\x1f\xff", 3), "\"Binary\"=hex:0a,1f,ff"},
        {"NoBytes", REG_BINARY, "", "\"NoBytes\"=hex:"},
        {"Dword", REG_DWORD, QByteArray("\x0a\0\0\x80", 4), "\"Dword\"=dword:8000000a"},
        {"ShortDword", REG_DWORD, QByteArray("\x01\x02", 2), "\"ShortDword\"=hex(4):01,02"},
        {"BigEndian", REG_DWORD_BIG_ENDIAN, QByteArray("\0\0\0\x01", 4), "\"BigEndian\"=hex(5):00,00,00,01"},
        {"Link", REG_LINK, "x", "\"Link\"=hex(6):78"},
        {"Multi", REG_MULTI_SZ, QByteArray("a\0b\0\0", 5), "\"Multi\"=hex(7):61,00,62,00,00"},
        {"Qword", REG_QWORD, QByteArray("\1\0\0\0\0\0\0\0", 8), "\"Qword\"=hex(b):01,00,00,00,00,00,00,00"},
        {"None", REG_NONE, "", "\"None\"=hex(0):"},
        {"Odd\"Name\\", 0x12345, "z", "\"Odd\\\"Name\\\\\"=hex(12345):7a"},
        {"", REG_SZ, "default", "@=\"default\""},
    };
}

TEST_F(RegistryFormat, EveryTypeKeepsItsExactBytesThroughTheFile)
{
    const HKEY key = Create(HKEY_CURRENT_USER, kKey);
    for (const Sample& sample : Samples())
        ASSERT_EQ(RegSetValueEx(key, QString::fromUtf8(sample.name), sample.type, sample.data), ERROR_SUCCESS);
    RegCloseKey(key);

    const QByteArray file = ReadAll(userFile());
    EXPECT_TRUE(file.startsWith("Windows Registry Editor Version 5.00\n")) << file.constData();
    EXPECT_TRUE(file.contains("\n[HKEY_CURRENT_USER\\Software\\Brellwick\\Quillery]\n")) << file.constData();
    // The line feeds on both sides make this a match of a whole line, so a longer line that merely
    // contains the expected text does not pass.
    for (const Sample& sample : Samples())
        EXPECT_TRUE(file.contains('\n' + QByteArray(sample.line) + '\n')) << sample.line << "\n" << file.constData();

    // Drops what the store holds in memory. Without it, the checks below would only compare the
    // values with themselves and never test the reading of the file.
    ReloadRegistryConfiguration();
    HKEY reread = 0;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kKey, KEY_READ, &reread), ERROR_SUCCESS);
    quint32 index = 0;
    for (const Sample& sample : Samples()) {
        QString name;
        quint32 type = 0;
        QByteArray data;
        // Stops at the first failure, since a missing value would shift the index of those after
        // it.
        ASSERT_EQ(RegEnumValue(reread, index++, &name, &type, &data), ERROR_SUCCESS);
        EXPECT_EQ(name, QString::fromUtf8(sample.name));
        EXPECT_EQ(type, sample.type) << sample.name;
        EXPECT_EQ(data, sample.data) << sample.name;
    }
    RegCloseKey(reread);
}

TEST_F(RegistryFormat, KeysWithoutValuesAndRootValuesSurvive)
{
    Create(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brellwick"));
    // A predefined root serves as a handle directly, without being opened first.
    ASSERT_EQ(RegSetValueEx(HKEY_LOCAL_MACHINE, QStringLiteral("AtRoot"), REG_SZ, "r"), ERROR_SUCCESS);
    ReloadRegistryConfiguration();
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, QStringLiteral("software\\brellwick"), KEY_READ, &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(Text(HKEY_LOCAL_MACHINE, QString(), QStringLiteral("AtRoot")), QByteArray("r"));
    // The exact file: the root comes first with its own values, and parents come before their
    // children. Keys without values still get a section line, as nothing else would record that
    // they exist.
    EXPECT_EQ(ReadAll(machineFile()), QByteArray("Windows Registry Editor Version 5.00\n"
                                                 "\n[HKEY_LOCAL_MACHINE]\n\"AtRoot\"=\"r\"\n"
                                                 "\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
                                                 "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brellwick]\n"));
}

TEST_F(RegistryFormat, ReadsHandWrittenFiles)
{
    // Covers forms the store does not write itself: a byte order mark, CRLF line ends, a comment
    // line, a root name in lower case and hex data continued after a backslash. The file is in
    // place before this test's first registry call, so no reload follows.
    WriteAll(userFile(), "\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n"
                         "\r\n"
                         "; settings restored by hand\r\n"
                         "[hkey_current_user\\Software\\Brellwick\\Quillery]\r\n"
                         "@=\"dflt\"\r\n"
                         "\"Path\"=\"C:\\\\Scripts\"\r\n"
                         "\"Count\"=dword:0000002a\r\n"
                         "\"List\"=hex(7):61,00,\\\r\n"
                         "  62,00,00,00\r\n"
                         "\r\n"
                         "[HKEY_CURRENT_USER\\Software\\Brellwick\\Quillery\\Fonts]\r\n");
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, QString()), QByteArray("dflt"));
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, QStringLiteral("Path")), QByteArray("C:\\Scripts"));
    // The file shows a dword with its highest digits first, but the data has the lowest byte
    // first: 0000002a reads as 2a 00 00 00.
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, QStringLiteral("Count")), QByteArray("\x2a\0\0\0", 4));
    // Two bytes come from the first line and four from the continued one, giving six. The length
    // is spelled out because the data contains NULs.
    EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, QStringLiteral("List")), QByteArray("a\0b\0\0\0", 6));
    HKEY fonts = 0;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kKey + QStringLiteral("\\Fonts"), KEY_READ, &fonts), ERROR_SUCCESS);
    RegCloseKey(fonts);
}

TEST_F(RegistryFormat, TextsThatAreNotUtf8ReadAsWindows1252AndNothingElseChanges)
{
    // Already valid UTF-8, so it must come through unchanged although other lines of the same file
    // are not.
    const QByteArray utf8Line = "\"Utf8\"=\"Gr\xc3\xbc\xc3\x9f \xe2\x82\xac\"";
    // The encoding is decided for each quoted text, not for the file or the line: one line below
    // pairs a UTF-8 name with a Windows-1252 value. Byte fc stands for u with diaeresis and 80 for
    // the euro sign. Literals are split before an "e" because a hex escape would otherwise take
    // that letter as another digit.
    WriteAll(userFile(), "Windows Registry Editor Version 5.00\n\n"
                         "[HKEY_CURRENT_USER\\Software\\Brellwick\\Quillery]\n"
                         "\"Home\"=\"C:\\\\Skripte\\\\J\xfcrgen\"\n"
                         "\"Euro\"=\"\x80 5\"\n"
                         + utf8Line + "\n"
                         "\"Gr\xc3\xb6\xc3\x9f" "e\"=\"caf\xe9\"\n"
                         "\"Stra\xdf" "e\"=dword:0000002a\n"
                         "\n[HKEY_CURRENT_USER\\Software\\M\xfcller]\n\"a\"=\"b\"\n");
    // Runs twice, on the hand-made file and again after the store has rewritten it, so both
    // readings must give the same values. Values are expected in UTF-8, whatever the file used.
    const auto expectValues = [&] {
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Home"), QByteArray("C:\\Skripte\\J\xc3\xbcrgen"));
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Euro"), QByteArray("\xe2\x82\xac 5"));
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Utf8"), QByteArray("Gr\xc3\xbc\xc3\x9f \xe2\x82\xac"));
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, QString::fromUtf8("Gr\xc3\xb6\xc3\x9f" "e")), QByteArray("caf\xc3\xa9"))
            << "a UTF-8 name beside a Windows-1252 text";
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, QString::fromUtf8("Stra\xc3\x9f" "e")), QByteArray("\x2a\0\0\0", 4));
        EXPECT_EQ(Text(HKEY_CURRENT_USER, QString::fromUtf8("Software\\M\xc3\xbcller"), "a"), QByteArray("b"));
    };
    expectValues();

    // Nothing of it is damage: a write keeps every other value as it was, in UTF-8, and keeps no copy.
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "New", REG_SZ, "1"), ERROR_SUCCESS);
    // A backup is made only for a damaged file, so its absence shows that Windows-1252 text does
    // not count as damage.
    EXPECT_FALSE(QFile::exists(userFile() + ".bak"));
    const QByteArray written = ReadAll(userFile());
    EXPECT_TRUE(written.contains('\n' + utf8Line + '\n')) << written.constData();
    EXPECT_TRUE(written.contains("\n\"Home\"=\"C:\\\\Skripte\\\\J\xc3\xbcrgen\"\n")) << written.constData();
    // The write converts the whole file, including the names and values that this test did not
    // touch.
    EXPECT_TRUE(QByteArrayView(written).isValidUtf8());
    ReloadRegistryConfiguration();
    expectValues();
}

TEST_F(RegistryFormat, FilesInUtf16WithAByteOrderMarkRead)
{
    // As the platform's registry editor exports them: CRLF, hex data continued over lines.
    const QString text = QString::fromUtf8("Windows Registry Editor Version 5.00\r\n\r\n"
                                           "[HKEY_CURRENT_USER\\Software\\Brellwick\\Quillery]\r\n"
                                           "\"Home\"=\"C:\\\\Skripte\\\\Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac \xf0\x9d\x90\x80\"\r\n"
                                           "\"Count\"=dword:0000002a\r\n"
                                           "\"Path\"=hex(2):25,00,48,00,\\\r\n"
                                           "  4f,00,00,00\r\n\r\n");
    struct Case {
        const char* encoding;
        QByteArray bytes;
    };
    // The encoder adds no byte order mark by default, so each case puts its own in front. The text
    // includes a character beyond 16 bits, which becomes the surrogate pair D835 DC00 and must be
    // joined again when read.
    const Case cases[] = {
        {"UTF-16LE", "\xff\xfe" + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text))},
        {"UTF-16BE", "\xfe\xff" + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        // Removes what an earlier case may have left, so that the check for a backup speaks for
        // this case alone.
        QFile::remove(userFile() + ".bak");
        WriteAll(userFile(), c.bytes);
        ReloadRegistryConfiguration();
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Home"),
                  QByteArray("C:\\Skripte\\Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac \xf0\x9d\x90\x80"));
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Count"), QByteArray("\x2a\0\0\0", 4));
        // Quoted text is converted, but hex data is taken byte for byte. These eight bytes keep
        // their two-byte characters and are not turned into UTF-8.
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Path"), QByteArray("%\0H\0O\0\0\0", 8));

        ASSERT_EQ(Set(HKEY_CURRENT_USER, kKey, "New", REG_SZ, "1"), ERROR_SUCCESS);
        EXPECT_FALSE(QFile::exists(userFile() + ".bak")) << "no damage";
        EXPECT_TRUE(ReadAll(userFile()).startsWith("Windows Registry Editor Version 5.00\n")) << "written in UTF-8";
        // The first reading was of UTF-16; this one reads the UTF-8 file that the write has just
        // produced.
        ReloadRegistryConfiguration();
        EXPECT_EQ(Text(HKEY_CURRENT_USER, kKey, "Count"), QByteArray("\x2a\0\0\0", 4));
    }
}

// A key path of n levels below the root, each named "k".
QString DeepPath(int levels)
{
    // DeepPath(3) gives "k\k\k": the join puts separators between the names only, so the count of
    // names is the depth.
    QStringList names;
    for (int i = 0; i < levels; ++i)
        names << QStringLiteral("k");
    return names.join(u'\\');
}

TEST_F(RegistryFormat, KeysUpTo512LevelsDeepRoundTripAndDeeperOnesAreRefused)
{
    // The limit counts levels below the root and includes 512. This write also creates all the
    // parents on the way.
    ASSERT_EQ(Set(HKEY_CURRENT_USER, DeepPath(512), "v", REG_SZ, "deepest"), ERROR_SUCCESS);
    HKEY key = 0;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, DeepPath(513), KEY_ALL_ACCESS, &key), ERROR_INVALID_PARAMETER);
    // Two levels past the limit are refused too, even though the first 512 already exist and would
    // only need opening.
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, DeepPath(512) + "\\more\\levels", KEY_ALL_ACCESS, &key),
              ERROR_INVALID_PARAMETER);
    ReloadRegistryConfiguration();
    EXPECT_EQ(Text(HKEY_CURRENT_USER, DeepPath(512), "v"), QByteArray("deepest"));

    // Written by hand one level deeper, the file is damaged there: what comes before is read, the key not.
    const QByteArray header = "Windows Registry Editor Version 5.00\n";
    WriteAll(userFile(), header + "[HKEY_CURRENT_USER\\Software]\n\"a\"=\"b\"\n[HKEY_CURRENT_USER\\"
                             + DeepPath(513).toUtf8() + "]\n");
    ReloadRegistryConfiguration();
    EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software", "a"), QByteArray("b"));
    // The first "k" would have been within the limit, but a path that is too deep is rejected as a
    // whole and leaves none of its parents behind.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "k", KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

// A file damaged part-way, cut short or spoilt, reads as the keys and values before its first damage; the
// first write saves them back and keeps the damaged file as ".bak", said once.
TEST_F(RegistryFormat, AFileDamagedPartWayKeepsWhatCameBeforeItsFirstDamage)
{
    const QString source = kKey + "\\Source";
    // Listed in the order the file holds them, with the subkey's value last. A case can then state
    // what survives as a single count from the front.
    const struct {
        QString path;
        const char* name;
        quint32 type;
        QByteArray data;
    } values[] = {
        {kKey, "Text", REG_SZ, "Lucida Console"},
        {kKey, "Number", REG_DWORD, QByteArray("\x2a\0\0\0", 4)},
        {kKey, "Bytes", REG_BINARY, QByteArray("\x0a\x1f\xff", 3)},
        {source, "After", REG_SZ, "x"},
    };
    for (const auto& value : values)
        ASSERT_EQ(Set(HKEY_CURRENT_USER, value.path, value.name, value.type, value.data), ERROR_SUCCESS);
    // An undamaged file written by the store itself. Each case derives its bytes from this copy,
    // so damage does not build up from one case to the next.
    const QByteArray whole = ReadAll(userFile());
    // Keeps everything up to and including the first occurrence of the text. The check catches a
    // text that no longer appears in the file, which would otherwise cut at a meaningless place.
    const auto cutAfter = [&](const QByteArray& text) {
        const qsizetype at = whole.indexOf(text);
        EXPECT_GE(at, 0) << text.constData();
        return whole.left(at + text.size());
    };
    // Works on a copy and first makes sure the line is there, as replacing an absent line would
    // leave the file whole and test nothing.
    const auto replaced = [&](const QByteArray& line, const QByteArray& by) {
        QByteArray bytes = whole;
        EXPECT_TRUE(bytes.contains(line)) << line.constData();
        return bytes.replace(line, by);
    };
    // The bytes from the first of one text up to the first of another as NUL bytes, as a disk leaves a block
    // that was never written.
    const auto zeroed = [&](const QByteArray& from, const QByteArray& to) {
        // The range stops before the second text, which stays, and the length of the file does not
        // change.
        const qsizetype start = whole.indexOf(from), end = whole.indexOf(to);
        EXPECT_TRUE(start >= 0 && end > start);
        QByteArray bytes = whole;
        return bytes.replace(start, end - start, QByteArray(end - start, '\0'));
    };
    // A text is complete at its closing quote and a number at its eighth digit, so a cut right
    // there loses only what followed and is not damage. Hex data could have gone on, so without a
    // line end even the full 0a,1f,ff is dropped. After the first damage nothing more is read:
    // with "Number=42" the well-formed "Bytes" line below it is lost too, and one value is kept.
    const struct {
        const char* what;
        QByteArray bytes;
        int valuesKept;   // of the values above, in the file's order
        // Separate from the count, because a file cut cleanly between two values has lost some
        // without showing it.
        bool damaged;
    } cases[] = {
        {"cut in the header", cutAfter("Windows Registry Edi"), 0, true},
        {"cut in a key", cutAfter("[HKEY_CURRENT_USER\\Software\\Brell"), 0, true},
        {"cut in a name", cutAfter("\"Te"), 0, true},
        {"cut in a text", cutAfter("\"Text\"=\"Lucida Con"), 0, true},
        {"cut after a text", cutAfter("\"Text\"=\"Lucida Console\""), 1, false},
        {"cut in a number", cutAfter("\"Number\"=dword:000"), 1, true},
        {"cut after a number", cutAfter("\"Number\"=dword:0000002a"), 2, false},
        {"cut in bytes", cutAfter("\"Bytes\"=hex:0a,1f"), 2, true},
        {"cut after bytes, which cannot tell that they are whole", cutAfter("\"Bytes\"=hex:0a,1f,ff"), 2, true},
        {"cut in the next key", cutAfter("[HKEY_CURRENT_USER\\Software\\Brellwick\\Quillery\\So"), 3, true},
        {"cut in the last text", cutAfter("\"After\"=\"x"), 3, true},
        {"a line that does not read", replaced("\"Number\"=dword:0000002a", "Number=42"), 1, true},
        // From within the first text to within the last: without the NULs, one text.
        {"a lost block read as NUL bytes", zeroed("Console", "x\"\n"), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(userFile() + ".bak");
        WriteAll(userFile(), c.bytes);
        ReloadRegistryConfiguration();
        // Empties the list of reported backups, so that the check after the write sees only what
        // this case adds.
        TakeRegistryBackupsKept();
        // Used before and after the write: first for what the reader recovers, then for what the
        // write has saved. With valuesKept at 2, "Text" and "Number" must have their data and the
        // other two must be missing.
        const auto expectKept = [&] {
            for (int i = 0; i < int(std::size(values)); ++i)
                EXPECT_EQ(Text(HKEY_CURRENT_USER, values[i].path, values[i].name), i < c.valuesKept ? values[i].data : "<missing>")
                    << values[i].name;
        };
        expectKept();

        // Any write saves the whole file again, so this is the moment when the damaged bytes would
        // be lost without a backup.
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "Software", "New", REG_SZ, "1"), ERROR_SUCCESS);
        EXPECT_EQ(TakeRegistryBackupsKept(), c.damaged ? QStringList{userFile() + ".bak"} : QStringList{});
        // The backup must equal the damaged file byte for byte. When none is expected the
        // comparison is with an empty array, which is what ReadAll gives for a missing file.
        EXPECT_EQ(ReadAll(userFile() + ".bak"), c.damaged ? c.bytes : QByteArray());
        ReloadRegistryConfiguration();
        expectKept();
        EXPECT_EQ(Text(HKEY_CURRENT_USER, "Software", "New"), QByteArray("1"));
        // The file is whole by now, so a further write must neither make nor report another
        // backup.
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "Software", "New", REG_SZ, "2"), ERROR_SUCCESS);
        EXPECT_EQ(TakeRegistryBackupsKept(), QStringList{}) << "said once";
    }
}

} // namespace
