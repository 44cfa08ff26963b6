// Source files read a line at a time give the text that reading them whole gives, line ends made carriage
// returns and tabs made blanks, whatever the encoding and wherever a read ends.

#include "program/engine/SourceEncoding.h"
#include "program/engine/SourceFileText.h"
#include "program/engine/SourceLines.h"

#include "platform/vb/VbError.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct ReadText {
    QStringList Lines;
    QList<bool> EndsText;   // per line: nothing follows it
};

ReadText ReadAll(SourceLines& lines)
{
    ReadText read;
    while (!lines.AtEnd()) {
        SourceText& text = lines.Text();
        read.Lines << text.Rest();
        text.Skip(text.Remaining());
        read.EndsText << text.IsEmpty();
    }
    return read;
}

// The whole text as the job driver made it before: decoded whole, line ends made carriage returns, tabs
// made blanks.
QString WholeText(const QByteArray& bytes, qint32 tabSize)
{
    QString text = DecodeSourceBytes(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text.replace(QLatin1Char('\t'), QString(tabSize, QLatin1Char(' ')));
}

class SourceLinesTest : public testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("source%1.vbs").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Every line but the last is followed by more text, and the lines make up the whole text.
    void ExpectReadsAsWhole(const QByteArray& bytes, qint32 tabSize = 4)
    {
        SCOPED_TRACE(bytes.left(48).toHex().toStdString());
        SourceFileLines lines(Write(bytes), tabSize);
        const ReadText read = ReadAll(lines);
        const QString whole = WholeText(bytes, tabSize);
        EXPECT_EQ(read.Lines.join(QString()), whole);
        for (qsizetype i = 0; i < read.Lines.size(); ++i) {
            const bool last = i + 1 == read.Lines.size();
            EXPECT_EQ(read.EndsText[i], last) << "line " << i;
            const qsizetype lineEnd = read.Lines[i].indexOf(QLatin1Char('\r'));
            EXPECT_TRUE(lineEnd == read.Lines[i].size() - 1 || (last && lineEnd < 0)) << "line " << i;
        }
        EXPECT_EQ(lines.Consumed(), bytes.size());
        EXPECT_TRUE(lines.Failure().isEmpty());
        EXPECT_FALSE(lines.Changed());
    }

    QTemporaryDir folder;
    int files = 0;
};

QByteArray Bytes(std::initializer_list<int> codes)
{
    QByteArray bytes;
    for (const int code : codes)
        bytes += char(code);
    return bytes;
}

QByteArray Utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const int low = c.unicode() & 0xFF, high = c.unicode() >> 8;
        bytes += littleEndian ? Bytes({low, high}) : Bytes({high, low});
    }
    return bytes;
}

TEST_F(SourceLinesTest, LinesMakeUpTheWholeTextInEveryEncoding)
{
    const QString text = QStringLiteral("Dim caf\u00e9\r\n\tx = \"\u20ac\U0001F600\"\n\rLast\r\r\nline\twithout end");
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray("\r"),
        QByteArray("\n\n\r\r\n"),
        QByteArray("a\r\n"),
        QByteArray("a\rb\nc\r\nd"),
        QByteArray("\xEF\xBB\xBF"),
        QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
        QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n\xEF\xBB\xBFy\r\n"),      // a second mark is dropped, a later U+FEFF kept
        QByteArray("\xEF\xBB\xBFx\xE2\x82\r\ny\xF0\x9F\x98"),                 // sequences cut short, at a line end and the end
        text.toUtf8(),
        QByteArray("x\r\n\xEF\xBB\xBFy"),                                     // U+FEFF at a line's start is text
        QByteArray("caf\xE9\r\n\x80\t\x96\r\n"),                              // Windows-1252
        QByteArray("Dim a\0b\r\nx = 1\r\n", 16),
        QByteArray("\xFF\xFE") + Utf16(text, true),
        QByteArray("\xFE\xFF") + Utf16(text, false),
        QByteArray("\xFF\xFE\xFF\xFE") + Utf16(QStringLiteral("x\r\n\uFEFFy"), true),
        Utf16(text, true),
        Utf16(text, false),
        Utf16(text, true) + QByteArray("z"),                                 // an odd byte at the end
        Utf16(QStringLiteral("x\r"), true) + QByteArray("z"),
        QByteArray("\xFF\xFE") + Utf16(QStringLiteral("a\r\n"), true) + QByteArray("\x3D\xD8", 2),   // a pair cut off
    };
    for (const QByteArray& bytes : inputs)
        ExpectReadsAsWhole(bytes);
    ExpectReadsAsWhole(QByteArray("\t\ta\tb\r\n\t"), 0);
    ExpectReadsAsWhole(QByteArray("\t\ta\tb\r\n\t"), 3);
}

// Reads end every 64 KB: a line end or a character split by one must come out whole.
TEST_F(SourceLinesTest, LinesAcrossReadsAndLongerThanAReadComeOutWhole)
{
    constexpr qsizetype kRead = kSourceHeadBytes;
    for (const qsizetype at : {kRead - 3, kRead - 2, kRead - 1, kRead, kRead + 1}) {
        QByteArray crlf(at, 'a');
        ExpectReadsAsWhole(crlf + "\r\nb\r\n");
        QByteArray accented(at, 'a');
        ExpectReadsAsWhole(accented + "\xC3\xA9\r\nb");
        QByteArray utf16 = Utf16(QString(at / 2, QLatin1Char('a')) + QStringLiteral("\r\n\U0001F600\r\nz"), true);
        ExpectReadsAsWhole(utf16);
    }
    ExpectReadsAsWhole(QByteArray(5 * kRead + 17, 'x') + "\r\n" + QByteArray(3 * kRead, '\t') + "\ry");
    ExpectReadsAsWhole(Utf16(QString(3 * kRead, QChar(0x4E2D)) + QStringLiteral("\r\n\u6587"), false));
}

// A writer shortens or lengthens the file after its first read: the lines are what the file held where they
// were read, and the reader tells that it changed. A file read whole when opened is what it was then.
TEST_F(SourceLinesTest, AFileThatChangesBetweenReadsGivesWhatItHeldAndIsToldChanged)
{
    constexpr qsizetype kRead = kSourceHeadBytes;
    QByteArray bytes;
    for (int line = 1; bytes.size() < 3 * kRead; ++line)
        bytes += "x" + QByteArray::number(line) + " = " + QByteArray::number(line) + "\r\n";
    const struct {
        qsizetype Kept;       // of the bytes above
        QByteArray Added;     // behind them
        bool Changed;
    } cases[] = {
        {kRead, {}, true},                  // where the first read ended
        {kRead + 1, {}, true},
        {2 * kRead + 5, {}, true},          // within a line
        {bytes.size() - 1, {}, true},       // the last line end
        {bytes.size(), "x = 1\r\n", true},  // grown
        {bytes.size(), {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kept);
        const QString path = Write(bytes);
        SourceFileLines lines(path, 4);
        ASSERT_TRUE(QFile::resize(path, c.Kept));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_EQ(file.write(c.Added), c.Added.size());
        file.close();

        EXPECT_EQ(ReadAll(lines).Lines.join(QString()), WholeText(bytes.left(c.Kept), 4));
        EXPECT_EQ(lines.Changed(), c.Changed);
        EXPECT_TRUE(lines.Failure().isEmpty());
    }

    const QString small = Write(bytes.left(100));
    SourceFileLines lines(small, 4);
    ASSERT_TRUE(QFile::resize(small, 10));
    EXPECT_EQ(ReadAll(lines).Lines.join(QString()), WholeText(bytes.left(100), 4));
    EXPECT_FALSE(lines.Changed());
}

// Whether text without a mark is UTF-8 is a question about the whole file: a byte that is not valid UTF-8
// far behind the first accented letter makes the whole file Windows-1252.
TEST_F(SourceLinesTest, OneInvalidByteAnywhereMakesTheWholeFileWindows1252)
{
    const QByteArray start = QByteArray("' caf\xC3\xA9\r\n") + QByteArray(3 * kSourceHeadBytes, ' ');
    ExpectReadsAsWhole(start + "\r\nx = \"\xE9\"\r\n");
    ExpectReadsAsWhole(start + "\r\nx = \"\xC3\xA9\"\r\n");
    ExpectReadsAsWhole(start + "\r\nx = \"\xC3");

    SourceFileLines lines(Write(start + "\xE9"), 4);
    EXPECT_EQ(lines.Text().Rest(), QStringLiteral("' caf\u00c3\u00a9\r"));
}

TEST_F(SourceLinesTest, RandomBytesReadAsWhole)
{
    QRandomGenerator random(23);
    const char pieces[][4] = {"\r", "\n", "\r\n", "\t", " ", "\"", "a", "Z", "\xC3\xA9", "\xE9", "\x80", "\xF0\x9F", "\xD8"};
    for (int i = 0; i < 400; ++i) {
        QByteArray bytes;
        if (random.bounded(4) == 0)
            bytes += i % 2 ? "\xFF\xFE" : "\xEF\xBB\xBF";
        const int count = i % 50 == 0 ? 40000 : random.bounded(1, 80);
        for (int n = 0; n < count; ++n) {
            if (random.bounded(8) == 0)
                bytes += char(random.bounded(256));
            else
                bytes += pieces[random.bounded(int(std::size(pieces)))];
            if (random.bounded(3) == 0 && i % 3 == 0)
                bytes += '\0';
        }
        ExpectReadsAsWhole(bytes);
    }
}

TEST_F(SourceLinesTest, FilesThatCannotBeReadSayWhy)
{
    const struct {
        QString Path;
        qint32 Number;
        QString Reason;
    } cases[] = {
        {folder.filePath(QStringLiteral("missing.vbs")), platform::vbErrFileNotFound, QStringLiteral("No such file or directory")},
        {folder.path(), platform::vbErrFileNotFound, QStringLiteral("Is a directory")},
        {folder.filePath(QStringLiteral("missing/inner.vbs")), platform::vbErrFileNotFound,
         QStringLiteral("No such file or directory")},
    };
    for (const auto& c : cases) {
        QString reason;
        try {
            SourceFileLines lines(c.Path, 4, &reason);
            ADD_FAILURE() << "read " << c.Path.toStdString();
        } catch (const platform::VbError& error) {
            EXPECT_EQ(error.Number, c.Number) << c.Path.toStdString();
            EXPECT_EQ(reason, c.Reason) << c.Path.toStdString();
        }
    }
    // A pipe is not waited on.
    const QString pipe = folder.filePath(QStringLiteral("pipe.vbs"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString reason;
    EXPECT_THROW(SourceFileLines(pipe, 4, &reason), platform::VbError);
    EXPECT_EQ(reason, QStringLiteral("Not a regular file"));
    EXPECT_THROW(ReadSourceFileText(pipe), platform::VbError);
}

TEST(SourceEncoding, ValidUtf8IsWhatQtDecodesWithoutError)
{
    const auto qtValid = [](const QByteArray& bytes) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        return !utf8.hasError();
    };
    const auto ourValid = [](const QByteArray& bytes) {
        Utf8Validation validation;
        validation.Feed(bytes);
        return validation.Valid();
    };
    QList<QByteArray> inputs;
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            inputs << Bytes({a, b});
    for (const int lead : {0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5})
        for (int second = 0x70; second < 0xD0; ++second)
            inputs << Bytes({lead, second, 0x80, 0x80}) << Bytes({lead, second, 0x80});
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes;
        for (int n = random.bounded(1, 24); n > 0; --n)
            bytes += char(random.bounded(3) ? 0x80 + random.bounded(0x80) : random.bounded(0x80));
        inputs << bytes;
    }
    for (const QByteArray& bytes : inputs)
        ASSERT_EQ(ourValid(bytes), qtValid(bytes)) << bytes.toHex().constData();

    // Fed in pieces, split anywhere.
    const QByteArray text = QStringLiteral("caf\u00e9 \U0001F600 \u20ac").toUtf8();
    for (qsizetype split = 0; split <= text.size(); ++split) {
        Utf8Validation validation;
        validation.Feed(text.left(split));
        validation.Feed(text.mid(split));
        EXPECT_TRUE(validation.Valid()) << split;
    }
}

TEST(SourceEncoding, Utf16WithoutAMarkIsToldByItsNulsInAnyScript)
{
    const QString latin = QStringLiteral("Dim x\r\nx = 1 ' caf\u00e9\r\n");
    // Chinese comments and strings with little ASCII between them, and line ends of either kind.
    const QString cjk = QStringLiteral("' \u8fd9\u662f\u4e00\u4e2a\u6ce8\u91ca\uff0c\u8bf4\u660e\u8fd9\u4e2a\u51fd\u6570\u7684\u7528\u9014\u548c\u8fd4\u56de\u503c\r\n"
                                       "\u4e2d\u6587\u6587\u672c\u4e00\u4e8c\u4e09\u56db\u4e94\u516d\u4e03\u516b\u4e5d\u5341\u767e\u5343\u4e07\r\n")
                            .repeated(20);
    const QString cjkLf = QStringLiteral("\u6f22\u5b57\u304b\u306a\u30ab\u30ca\u6f22\u5b57\u304b\u306a\u30ab\u30ca\u6f22\u5b57\n").repeated(30);
    for (const QString& text : {latin, cjk, cjkLf}) {
        for (const bool littleEndian : {true, false}) {
            const QByteArray bytes = Utf16(text, littleEndian);
            EXPECT_EQ(GuessSourceEncoding(bytes).Encoding, littleEndian ? SourceEncoding::Utf16LE : SourceEncoding::Utf16BE)
                << text.left(8).toStdString();
            EXPECT_EQ(DecodeSourceBytes(bytes), text);
        }
    }
    // Eight-bit text with a stray NUL or two, even after a line end, is not UTF-16.
    QByteArray strays = QByteArray("x = 1\r\n").repeated(10);
    strays.insert(7, '\0');
    strays.insert(22, '\0');
    for (const QByteArray& bytes : {QByteArray("Dim a\0b\r\nx = 1\r\n", 16), QByteArray("x = 1\r\n\0y = 2\r\nz = 3\r\nw = 4\r\n", 29),
                                    strays})
        EXPECT_EQ(GuessSourceEncoding(bytes).Encoding, SourceEncoding::Unsettled) << bytes.toHex().constData();
}

TEST(SourceLines, TabsBecomeSoManyBlanks)
{
    EXPECT_EQ(ExpandTabs(QStringLiteral("\ta\t\tb\t"), 2), QStringLiteral("  a    b  "));
    EXPECT_EQ(ExpandTabs(QStringLiteral("\ta\t"), 0), QStringLiteral("a"));
    EXPECT_EQ(ExpandTabs(QStringLiteral("no tabs"), 4), QStringLiteral("no tabs"));
}

TEST(SourceLines, TextLinesGiveBackWhatWasNotRead)
{
    TextLines lines(QStringLiteral("a\tb\rc\td\re"), 1);
    SourceText& first = lines.Text();
    EXPECT_EQ(first.Rest(), QStringLiteral("a b\r"));
    first.Skip(2);
    EXPECT_EQ(lines.Rest(), QStringLiteral("b\rc d\re"));
    first.Skip(2);
    EXPECT_EQ(lines.Text().Rest(), QStringLiteral("c d\r"));
    EXPECT_EQ(lines.Rest(), QStringLiteral("c d\re"));
}

} // namespace
