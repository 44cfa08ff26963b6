// The files exports write: made beside the target and renamed over it, a set of pages replaced whole or not
// at all, the pages of an older, longer set removed, what killed exports left beside the target removed
// once it is a minute old, and every failure named with the system's reason.

#include "FaultyFiles.h"
#include "FileBytes.h"

#include "platform/printsurface/export/ExportFiles.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace platform::exports;
using testing_support::FaultyFiles;
using testing_support::FileCall;
using testing_support::MakeOld;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

// Takes the wording from the running system, so the expected messages match whatever text it has
// for the error number.
QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Gives each test an empty folder of its own and a hook that can fail or count file calls. The
// hook is declared after the folder and is therefore destroyed first, so removing the folder runs
// without it.
class ExportFilesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Path(const QString& name) const { return dir.filePath(name); }
    // Hidden and system entries are listed too, so a leftover side file, a broken link or a pipe
    // shows up in the comparisons; folders do not.
    QStringList Names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); }

    // Replaces target by bytes through a side file.
    static void Replace(const QString& target, const QByteArray& bytes)
    {
        // The order matters: the bytes are appended, Complete ends the writing, and only
        // PutInPlace touches the target. If any step throws, the local side file is destroyed on
        // the way out.
        SideFile file(target);
        file.Append(bytes);
        file.Complete();
        file.PutInPlace();
    }

    QTemporaryDir dir;
    FaultyFiles files;
};

TEST_F(ExportFilesTest, ASideFileReplacesItsTargetOnlyWhenPutInPlace)
{
    ASSERT_TRUE(WriteBytes(Path(u"list.html"_s), "old"));
    {
        // Leaving the block without PutInPlace abandons the export: the destructor must take the
        // side file away and leave the target as it was.
        SideFile file(Path(u"list.html"_s));
        file.Append("new, but never finished");
        EXPECT_EQ(Names().size(), 2);   // the target and the side file beside it
    }
    EXPECT_EQ(ReadBytes(Path(u"list.html"_s)), "old");
    EXPECT_EQ(Names(), QStringList{u"list.html"_s});

    const QByteArray big(300000, 'x');   // more than the buffer holds: written in pieces and through it
    {
        SideFile file(Path(u"list.html"_s));
        file.Append("head");
        file.Append(big);
        // Offset 2 lies in "head", so four bytes give "ad" and two of the x's that follow, across
        // the seam of two appends. Reading must not move the place of writing either, or "tail"
        // would not land at the end.
        EXPECT_EQ(file.Read(2, 4), "adxx");
        file.Append("tail");
        file.Complete();
        file.PutInPlace();
    }
    EXPECT_EQ(ReadBytes(Path(u"list.html"_s)), "head" + big + "tail");
    EXPECT_EQ(Names(), QStringList{u"list.html"_s});
}

TEST_F(ExportFilesTest, TheReplacementKeepsTheOldFilesPermissionsAndALinkStaysALink)
{
    ASSERT_TRUE(WriteBytes(Path(u"shared.html"_s), "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(Path(u"shared.html"_s)).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(Path(u"shared.html"_s), Path(u"link.html"_s)));

    // The export is aimed at the link. A rename over the link itself would turn it into a plain
    // file and leave shared.html old, so the link has to be followed first.
    Replace(Path(u"link.html"_s), "new");

    EXPECT_TRUE(QFileInfo(Path(u"link.html"_s)).isSymLink());
    EXPECT_EQ(ReadBytes(Path(u"shared.html"_s)), "new");
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(Path(u"shared.html"_s)).constData(), &replaced), 0);
    // A rename brings in a new file with its own mode, so the old mode must be copied to it. The
    // mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(), (QStringList{u"link.html"_s, u"shared.html"_s}));
}

TEST_F(ExportFilesTest, EveryFailureNamesTheTargetAndTheSystemsReasonAndLeavesTheOldFile)
{
    struct Case {
        FileCall Call;
        int Error;
        qint32 Number;
    };
    // Different system errors may share one error number, as EACCES and EROFS do, so the
    // description is checked as well: it alone tells them apart.
    const Case cases[] = {
        {FileCall::Open, EACCES, vbErrPermissionDenied},
        {FileCall::Open, ENOENT, vbErrPathNotFound},
        {FileCall::Write, ENOSPC, vbErrDiskFull},
        {FileCall::Write, EIO, 75},
        {FileCall::Rename, EROFS, vbErrPermissionDenied},
    };
    const QString target = Path(u"list.rtf"_s);
    ASSERT_TRUE(WriteBytes(target, "old"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.Error));
        // The fault is armed anew for each case and hits the next call of that kind.
        files.FailAt(c.Call, 1, c.Error);
        try {
            Replace(target, QByteArray(100000, 'n'));
            ADD_FAILURE() << "no failure";
        } catch (const VbError& error) {
            EXPECT_EQ(error.Description, u"Cannot write the file '%1': %2"_s.arg(target, Reason(c.Error)));
            EXPECT_EQ(error.Number, c.Number);
        }
        EXPECT_EQ(ReadBytes(target), "old");
        // The side file must be gone after a failure at any stage, which also gives the next case
        // the same starting point.
        EXPECT_EQ(Names(), QStringList{u"list.rtf"_s});
    }
}

TEST_F(ExportFilesTest, WhatWritingInPlaceWouldRefuseIsRefusedBeforeAnythingIsWritten)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"taken.html"_s));
    EXPECT_THROW(SideFile(Path(u"taken.html"_s)), VbError);
    // A rename would silently replace the pipe with a plain file, so the constructor has to look
    // at the kind of target. The check below makes sure that the pipe has not become one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path(u"pipe.html"_s)).constData(), 0600), 0);
    EXPECT_THROW(SideFile(Path(u"pipe.html"_s)), VbError);
    EXPECT_FALSE(QFileInfo(Path(u"pipe.html"_s)).isFile());
    if (::geteuid() != 0) {   // the superuser may write anything
        ASSERT_TRUE(WriteBytes(Path(u"kept.html"_s), "old"));
        // Renaming over a file needs write permission on the folder, not on the file, so a
        // read-only target would be replaced unless its own permission is tested.
        ASSERT_EQ(::chmod(QFile::encodeName(Path(u"kept.html"_s)).constData(), 0444), 0);
        EXPECT_THROW(SideFile(Path(u"kept.html"_s)), VbError);
        EXPECT_EQ(ReadBytes(Path(u"kept.html"_s)), "old");
    }
    // No open was counted, so the refusals came before any side file was created.
    EXPECT_EQ(files.Count(FileCall::Open), 0);
}

// Pages 1 and 2 of an older set exist; a new set of three replaces them.
class PageSetTest : public ExportFilesTest {
protected:
    QString Page(int page) const { return PageFileName(Path(u"list.html"_s), page); }

    // Returns three completed side files, none of them in place yet. The set owns them: destroying
    // or clearing it removes whatever still lies beside the pages.
    SideFiles NewSet()
    {
        SideFiles set;
        for (int page = 1; page <= 3; ++page) {
            set.push_back(std::make_unique<SideFile>(Page(page)));
            set.back()->Append("new " + QByteArray::number(page));
            set.back()->Complete();
        }
        return set;
    }

    void SetUp() override
    {
        // The base set-up checks the folder before anything is written into it. Page 3 is left out
        // on purpose of the old set, so a new set both replaces files and adds one.
        ExportFilesTest::SetUp();
        for (int page = 1; page <= 2; ++page)
            ASSERT_TRUE(WriteBytes(Page(page), "old " + QByteArray::number(page)));
    }
};

TEST_F(PageSetTest, ASetIsPutInPlaceWhole)
{
    PutInPlace(NewSet());
    EXPECT_EQ(Names(), (QStringList{u"list1.html"_s, u"list2.html"_s, u"list3.html"_s}));
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(ReadBytes(Page(page)), "new " + QByteArray::number(page));
}

TEST_F(PageSetTest, ARenameThatFailsPutsBackThePagesReplacedBeforeIt)
{
    // With failing = 3, pages 1 and 2 are already replaced when page 3 fails; both must get their
    // old bytes back, and no list3.html may remain.
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        SideFiles set = NewSet();
        // Armed after the set is built. The message is expected to name page n when rename n
        // fails, so keeping an old page aside must not count as a rename of its own.
        files.FailAt(FileCall::Rename, failing, EBUSY);
        try {
            PutInPlace(set);
            ADD_FAILURE() << "no failure";
        } catch (const VbError& error) {
            EXPECT_EQ(error.Description, u"Cannot write the file '%1': %2"_s.arg(Page(failing), Reason(EBUSY)));
        }
        // The side files go with the set, so the listing that follows would show any that were
        // left, as well as old pages kept aside and not cleared away.
        set.clear();
        EXPECT_EQ(Names(), (QStringList{u"list1.html"_s, u"list2.html"_s}));
        for (int page = 1; page <= 2; ++page)
            EXPECT_EQ(ReadBytes(Page(page)), "old " + QByteArray::number(page));
    }
}

// Target is the name without a page number. Removal starts at PageCount + 1, so a count of 0
// starts at page 1.
struct LaterPagesCase {
    const char* Target;       // within the folder
    int PageCount;            // of the new set
    QStringList Present;      // files there before
    QStringList Remaining;    // files there after
};

class LaterPagesTest : public testing::TestWithParam<LaterPagesCase> {};

TEST_P(LaterPagesTest, RemovesThePagesOfTheOlderSetAfterTheNewOneOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& name : GetParam().Present)
        ASSERT_TRUE(WriteBytes(folder.filePath(name), "old"));

    RemoveLaterPages(folder.filePath(QString::fromUtf8(GetParam().Target)), GetParam().PageCount);

    QStringList expected = GetParam().Remaining;
    // The folder is listed by name, while the cases give their files in any order.
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

// In the first case pages 3 and 4 go, page 5 is missing and the search stops there. The others fix
// how names are read: the number goes before the last dot, so report.final2.html is a page and
// report2.final.html is not; without an extension it goes at the end; and brackets and stars in a
// name are plain characters, not a pattern.
INSTANTIATE_TEST_SUITE_P(
    Names, LaterPagesTest,
    testing::Values(
        // Page 3 and on go; the set ends at its first gap, so a "list7.html" of the user's stays.
        LaterPagesCase{"list.html", 2,
                       {"list.html", "list1.html", "list2.html", "list3.html", "list4.html", "list7.html", "list01.html",
                        "list03.html", "listA.html", "list3.htm", "list3.html.bak", "other3.html", "alist3.html"},
                       {"list.html", "list1.html", "list2.html", "list7.html", "list01.html", "list03.html",
                        "listA.html", "list3.htm", "list3.html.bak", "other3.html", "alist3.html"}},
        LaterPagesCase{"list", 1, {"list", "list1", "list2", "list2.html", "lister"}, {"list", "list1", "list2.html", "lister"}},
        LaterPagesCase{"[a]*.html", 0, {"[a]*1.html", "[a]*2.html", "a1.html", "[a]x1.html"}, {"a1.html", "[a]x1.html"}},
        LaterPagesCase{"report.final.html", 1, {"report.final2.html", "report2.final.html"}, {"report2.final.html"}},
        LaterPagesCase{"list.html", 5, {"list1.html", "list2.html"}, {"list1.html", "list2.html"}},
        LaterPagesCase{"list.html", 1, {}, {}}));

TEST(LaterPages, APageThatCannotBeRemovedIsNamedWithTheReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"list1.html", "list2.html", "list3.html"})
        ASSERT_TRUE(WriteBytes(folder.filePath(QString::fromLatin1(name)), "old"));
    FaultyFiles files;
    // A count of 1 keeps list1.html, so the first removal is that of list2.html. The message has
    // to name this page, not the target the caller passed.
    files.FailAt(FileCall::Remove, 1, EACCES);
    try {
        RemoveLaterPages(folder.filePath(u"list.html"_s), 1);
        ADD_FAILURE() << "no failure";
    } catch (const VbError& error) {
        EXPECT_EQ(error.Description,
                  u"Cannot remove the old page '%1': %2"_s.arg(folder.filePath(u"list2.html"_s), Reason(EACCES)));
    }
}

TEST(LaterPages, BackslashesSeparateFoldersAndAFolderEndsTheSet)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(WriteBytes(folder.filePath(u"list2.html"_s), "old"));
    // A folder with a page's name is no page: it ends the set like a gap, so it stays and
    // list4.html behind it is not reached.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"list3.html"_s));
    ASSERT_TRUE(WriteBytes(folder.filePath(u"list4.html"_s), "old"));

    // The backslash must be read as a folder separator; taken as part of the file name, it would
    // lead to no page and list2.html would stay.
    RemoveLaterPages(folder.path() + u"\\list.html"_s, 1);

    EXPECT_FALSE(QFile::exists(folder.filePath(u"list2.html"_s)));
    EXPECT_TRUE(QFileInfo(folder.filePath(u"list3.html"_s)).isDir());
    EXPECT_TRUE(QFile::exists(folder.filePath(u"list4.html"_s)));
}

TEST_F(ExportFilesTest, SideFilesOfTheTargetOrItsPagesGoOnceAMinuteOldAndNoOtherFile)
{
    // Old marks entries whose time is set back past the minute; the two flags after it say which
    // kind of export may remove them. A single export must leave the side files of numbered pages
    // alone.
    struct Entry {
        const char* Name;
        bool Old;
        bool GoesSingle;   // with an export of list.html
        bool GoesPaged;    // with a paged one
    };
    // A side file is named after its target, with a dot and six letters or digits added: AbC12 is
    // too short, AbC1234 too long and AbC12! has a sign. A page number is written plainly from 1
    // up, which rules out 0, 02 and +2, and 99999999999 does not fit a 32-bit int.
    const Entry entries[] = {
        {"list.html.AbC123", true, true, true},       // a killed export's
        {"list.html.zz9YY0", true, true, true},
        {"list.html.Fresh1", false, false, false},    // a live export's
        {"list2.html.AbC123", true, false, true},     // a new page of an interrupted set
        {"list1.html.Kept01", true, false, true},     // an old page kept while the set was renamed
        {"list10.html.AbC123", true, false, true},
        {"list2.html.Fresh2", false, false, false},
        {"list.html", true, false, false},
        {"list1.html", true, false, false},
        {"list02.html.AbC123", true, false, false},   // no page file has these names
        {"list0.html.AbC123", true, false, false},
        {"listA.html.AbC123", true, false, false},
        {"list+2.html.AbC123", true, false, false},
        {"list99999999999.html.AbC123", true, false, false},
        {"list2.htm.AbC123", true, false, false},
        {"list.html.AbC12", true, false, false},
        {"list.html.AbC1234", true, false, false},
        {"list.html.AbC12!", true, false, false},
        {"list.html.tmp-AbC123", true, false, false},
        {"list.htmlxAbC123", true, false, false},
        {"list.html.bak", true, false, false},
        {"alist.html.AbC123", true, false, false},
        {"other.html.AbC123", true, false, false},
        {"list.rtf.AbC123", true, false, false},
        {".AbC123", true, false, false},
    };
    // Both rounds write every entry afresh, since the first one removes some, and set the old ones
    // back again because writing renews their time.
    for (const bool paged : {false, true}) {
        SCOPED_TRACE(paged ? "paged" : "single");
        for (const Entry& entry : entries) {
            ASSERT_TRUE(WriteBytes(Path(QString::fromLatin1(entry.Name)), "left behind"));
            if (entry.Old) {
                ASSERT_TRUE(MakeOld(Path(QString::fromLatin1(entry.Name))));
            }
        }
        // Folder and Link12 are six characters long, so both names fit the pattern, and the link
        // leads to the aged list.html. What they are has to spare them, not how they are called.
        ASSERT_TRUE(QDir(dir.path()).mkdir(u"list.html.Folder"_s));
        ASSERT_TRUE(QFile::link(Path(u"list.html"_s), Path(u"list.html.Link12"_s)));

        RemoveStaleSideFiles(Path(u"list.html"_s), paged);

        for (const Entry& entry : entries)
            EXPECT_EQ(QFile::exists(Path(QString::fromLatin1(entry.Name))), !(paged ? entry.GoesPaged : entry.GoesSingle))
                << entry.Name;
        EXPECT_TRUE(QFileInfo(Path(u"list.html.Folder"_s)).isDir()) << "only files";
        EXPECT_TRUE(QFileInfo(Path(u"list.html.Link12"_s)).isSymLink()) << "only files";
        // The next round creates both again and would fail if they were still there.
        ASSERT_TRUE(QDir(Path(u"list.html.Folder"_s)).removeRecursively());
        ASSERT_TRUE(QFile::remove(Path(u"list.html.Link12"_s)));
    }
}

TEST_F(ExportFilesTest, SideFilesOfATargetThatIsALinkGoFromBesideTheFileItPointsTo)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"real"_s));
    ASSERT_TRUE(WriteBytes(Path(u"real/shared.html"_s), "old"));
    ASSERT_TRUE(QFile::link(Path(u"real/shared.html"_s), Path(u"link.html"_s)));
    // The first name is built on the file the link points to, the last on the link itself, and
    // both are expected to go; other.html's shows that following the link does not widen the match
    // to its neighbours.
    for (const QString& name : {u"real/shared.html.AbC123"_s, u"real/other.html.AbC123"_s, u"link.html.AbC123"_s})
        ASSERT_TRUE(WriteBytes(Path(name), "left behind") && MakeOld(Path(name)));

    RemoveStaleSideFiles(Path(u"link.html"_s), false);

    EXPECT_FALSE(QFile::exists(Path(u"real/shared.html.AbC123"_s)));
    EXPECT_TRUE(QFile::exists(Path(u"real/other.html.AbC123"_s)));
    EXPECT_FALSE(QFile::exists(Path(u"link.html.AbC123"_s)));
    // Only leftovers are removed: the link's destination keeps its bytes.
    EXPECT_EQ(ReadBytes(Path(u"real/shared.html"_s)), "old");
}

} // namespace
