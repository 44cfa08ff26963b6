// A fuzz target as a test: every input of its corpora (seeds and past crash inputs) runs through it once, so
// that each past crash stays mended. A failing input ends the process; its name is on the output before.

#include "FuzzEnvironment.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <gtest/gtest.h>

TEST(FuzzReplay, EveryCorpusInputRunsThrough)
{
    int inputs = 0;
    for (const QString& folder : {QStringLiteral(QUILLERY_FUZZ_SEEDS), QStringLiteral(QUILLERY_FUZZ_CRASHES)}) {
        for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
            QFile file(entry.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.filePath().toStdString();
            const QByteArray input = file.readAll();
            std::fprintf(stderr, "input %s\n", qPrintable(entry.filePath()));
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
}
