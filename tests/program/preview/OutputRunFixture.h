#pragma once
// Output runs in tests: settings at their defaults on Letter paper, the keyword list, fixture files in a
// folder of the test's own, and readers of the document the preview window built.

#include "program/engine/OutputItem.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform {
class PrintSurface;
struct Page;
}

namespace testing_support {

class OutputRunTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the test's folder and returns its full path.
    QString WriteFile(const QString& name, const QByteArray& bytes);
    // A source file of numbered lines "x<n> = <n>" with the given line end.
    QString WriteSource(const QString& name, int lines, const QByteArray& lineEnd = "\r\n");
    // Ticked items for full paths.
    static OutputItemList Items(const QStringList& paths);
    // Runs the files through the output entry: a preview, or a print with the stored printer.
    void Run(const QStringList& paths, bool preview = true);
    // Exports the files to target in the format.
    void Export(const QStringList& paths, const QString& target, int format);

    static platform::PrintSurface& Surface();
    static const platform::Page& PageAt(int page);          // from 1
    static QString PageText(int page);                       // the text runs of a page, joined by blanks

    QTemporaryDir m_folder;
};

} // namespace testing_support
