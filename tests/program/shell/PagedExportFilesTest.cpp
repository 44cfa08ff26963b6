/*
 * Fills a temporary folder with files, calls DeleteEarlierExport on a target path and compares
 * what is left. The parameterised test takes the target and both file lists from a table, so a
 * further naming rule needs only another row. A separate test covers a path joined with a
 * backslash and a folder whose name looks like a page file.
 */
#include "program/shell/PagedExportFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CleanUpCase {
    const char* Target;       // within the folder
    QStringList Present;      // files there before
    QStringList Remaining;    // files there after
};

class PagedExportCleanUpTest : public testing::TestWithParam<CleanUpCase> {};

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST_P(PagedExportCleanUpTest, DeletesTheTargetAndItsPageFilesOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& name : GetParam().Present) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    paged_export_files::DeleteEarlierExport(folder.filePath(QString::fromUtf8(GetParam().Target)));

    QStringList expected = GetParam().Remaining;
    expected.sort();
    EXPECT_EQ(FilesIn(folder.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PagedExportCleanUpTest,
    testing::Values(
        CleanUpCase{"list.html",
                    {"list.html", "list1.html", "list2.html", "list10.html", "list01.html", "listA.html", "list1.htm",
                     "list1.html.bak", "other1.html", "list.rtf", "alist1.html", "list-1.html"},
                    {"list01.html", "listA.html", "list1.htm", "list1.html.bak", "other1.html", "list.rtf",
                     "alist1.html", "list-1.html"}},
        CleanUpCase{"list", {"list", "list1", "list2", "list1.html", "lister"}, {"list1.html", "lister"}},
        CleanUpCase{"[a]*.html", {"[a]*.html", "[a]*3.html", "a3.html", "[a]x3.html"}, {"a3.html", "[a]x3.html"}},
        CleanUpCase{"report.final.html", {"report.final7.html", "report7.final.html"}, {"report7.final.html"}},
        CleanUpCase{"list.html", {}, {}},
        CleanUpCase{"list.html", {"list99999999999999999999.html"}, {"list99999999999999999999.html"}}));

TEST(PagedExportCleanUp, BackslashesSeparateFoldersAndFoldersAreLeftAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder bears a name that a page file of list.html would have, so only its being a folder
    // can spare it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("list2.html")));
    QFile page(folder.filePath(QStringLiteral("list1.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();

    paged_export_files::DeleteEarlierExport(folder.path() + QStringLiteral("\\list.html"));

    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("list1.html"))));
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("list2.html"))).isDir());
}

} // namespace
