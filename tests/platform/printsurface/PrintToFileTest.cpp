// Printing into a file: the pages replace the chosen file in one rename, so that a replacement that fails
// leaves the older file as it was and nothing beside it.

#include "FaultyFiles.h"
#include "FileBytes.h"

#include "platform/printsurface/PrintSurface.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::FaultyFiles;
using testing_support::FileCall;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

TEST(PrintToFile, ThePagesReplaceTheChosenFileWholeOrNotAtAll)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("printed.pdf"));
    ASSERT_TRUE(WriteBytes(target, "the older file"));
    const auto entries = [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); };

    PrintSurface surface;
    surface.StartDoc();
    surface.Paragraph(QStringLiteral("a page printed into a file"));
    surface.EndDoc();
    PrintJob job;
    job.OutputFile = target;
    surface.SetPrintJob(job);
    {
        FaultyFiles files;
        files.FailAt(FileCall::Rename, 1, EACCES);
        EXPECT_FALSE(surface.PrintDoc());
        EXPECT_EQ(files.Count(FileCall::Rename), 1);
    }
    EXPECT_EQ(surface.ErrorCode(), errCannotOpenFile);
    EXPECT_EQ(ReadBytes(target), QByteArray("the older file"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("printed.pdf")}) << "the pages drawn are not left behind";

    EXPECT_TRUE(surface.PrintDoc());
    EXPECT_TRUE(ReadBytes(target).startsWith("%PDF-"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("printed.pdf")});
}

} // namespace
