#include "program/engine/SourceFileText.h"

#include "platform/vb/VbError.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SourceFileText, DecodesByMarkThenNulInterleavingThenUtf8ThenWindows1252)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("\xEF\xBB\xBFx = \"\xC3\xA9\""), QStringLiteral("x = \"é\"")},
        {QByteArray("\xFF\xFEx\0=\0", 6), QStringLiteral("x=")},
        {QByteArray("\xFE\xFF\0x\0=", 6), QStringLiteral("x=")},
        // A lone surrogate becomes a replacement character; a pair stays whole.
        {QByteArray("\xFF\xFEx\0\x00\xD8y\0", 8), QStringLiteral("x\uFFFDy")},
        {QByteArray("\xFF\xFE\x3D\xD8\x00\xDEy\0", 8), QStringLiteral("\U0001F600y")},
        {QByteArray("caf\xC3\xA9"), QStringLiteral("café")},
        {QByteArray("caf\xE9 \x80 \x96"), QStringLiteral("café € –")},
        // Without a mark, NUL-interleaved text is UTF-16 in the order its NULs tell.
        {QByteArray("D\0i\0m\0\r\0\n\0", 10), QStringLiteral("Dim\r\n")},
        {QByteArray("\0D\0i\0m\0\r\0\n", 10), QStringLiteral("Dim\r\n")},
        {QByteArray("x\0\xE9\0\xAC\x20=\0", 8), QStringLiteral("x\u00E9\u20AC=")},
        // A NUL that remains shows as the replacement mark, whatever the encoding.
        {QByteArray("a\0b", 3), QStringLiteral("a\uFFFDb")},
        {QByteArray("Dim a\0b\r\nx = 1\r\n", 16), QStringLiteral("Dim a\uFFFDb\r\nx = 1\r\n")},
        {QByteArray("caf\xE9\0", 5), QStringLiteral("caf\u00E9\uFFFD")},
        {QByteArray("\xFF\xFE" "a\0\0\0b\0", 8), QStringLiteral("a\uFFFDb")},
        {QByteArray("\0\0\0\0", 4), QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD")},
        {QByteArray(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeSourceBytes(c.bytes), c.text) << c.bytes.toHex().constData();
}

// The engine searches source text without checking it first: no reading may leave a surrogate alone.
TEST(SourceFileText, NoReadingLeavesALoneSurrogate)
{
    QList<QByteArray> inputs = {
        QByteArray("\xEF\xBB\xBF" "a\xED\xA0\x80" "b"),         // UTF-8 with a mark, an encoded surrogate
        QByteArray("a\xED\xA0\x80\xED\xB0\x80" "b"),           // without a mark, an encoded pair
        QByteArray("\xFF\xFE\x00\xDCx\0\x00\xD8", 8),         // UTF-16LE: low first, high at the end
        QByteArray("\xFE\xFF\xD8\x00\xD8\x00\0x", 8),         // UTF-16BE: two highs
        QByteArray("x\0\x00\xDCy\0z\0", 8),                    // NUL-interleaved without a mark
        QByteArray("\xFF\xFE\x3D\xD8", 4),                      // a pair cut off at the end
    };
    // And bytes of every kind behind each mark.
    QRandomGenerator random(16);
    for (const QByteArray& mark : {QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("\xFF\xFE"), QByteArray("\xFE\xFF")}) {
        for (int i = 0; i < 500; ++i) {
            QByteArray bytes = mark;
            for (int n = random.bounded(1, 64); n > 0; --n)
                bytes += char(random.bounded(4) == 0 ? 0xD8 + random.bounded(8) : random.bounded(256));
            inputs << bytes;
        }
    }
    for (const QByteArray& bytes : inputs)
        EXPECT_TRUE(QStringView(DecodeSourceBytes(bytes)).isValidUtf16()) << bytes.toHex().constData();
}

TEST(SourceFileText, MissingFileAndFolderRaiseFileErrors)
{
    QTemporaryDir dir;
    try {
        ReadSourceFileText(dir.filePath(QStringLiteral("missing.vbs")));
        FAIL() << "no error";
    } catch (const platform::VbError& error) {
        EXPECT_EQ(error.Number, platform::vbErrFileNotFound);
    }
    EXPECT_THROW(ReadSourceFileText(dir.path()), platform::VbError);
}

TEST(SourceFileText, ReadsAWholeFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.vbs")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Dim a\r\nDim b\n");
    file.close();
    EXPECT_EQ(ReadSourceFileText(file.fileName()), QStringLiteral("Dim a\r\nDim b\n"));
}
