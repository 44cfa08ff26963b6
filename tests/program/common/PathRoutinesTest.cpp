/*
 * Checks the text helpers of basCommonRoutines mostly through tables of input and expected result:
 * splitting paths, recognising line labels, expanding environment variables and testing for files.
 * Path splitting has to give the same kind of answer for backslash and slash paths. The last two
 * tests run on ProgramTestFixture, which gives them a registry folder of their own and collects
 * error reports, so they can also check that none was shown.
 */
#include "program/common/basCommonRoutines.h"

#include "ProgramTestFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using basCommonRoutines::ParsePath;

// Part selects the piece: 1 drive, 2 folder, 3 drive and folder, 4 name without extension, 5
// extension, 6 full name, 7 path without extension. The negative codes used here drop the closing
// separator, or the dot for -5; other codes give an empty string.
struct PathCase {
    const char* Path;
    qint32 Part;
    const char* Expected;
};

TEST(ParsePath, WindowsStylePaths)
{
    // A bare root keeps its separator under -2, but C:\file.txt gives nothing there. Only the last
    // dot starts an extension, and a leading dot starts none, so .profile is all name.
    const PathCase cases[] = {
        {"C:\\Docs\\Sub\\report.final.html", 1, "C:"},
        {"C:\\Docs\\Sub\\report.final.html", 2, "\\Docs\\Sub\\"},
        {"C:\\Docs\\Sub\\report.final.html", -2, "\\Docs\\Sub"},
        {"C:\\Docs\\Sub\\report.final.html", 3, "C:\\Docs\\Sub\\"},
        {"C:\\Docs\\Sub\\report.final.html", -3, "C:\\Docs\\Sub"},
        {"C:\\Docs\\Sub\\report.final.html", 4, "report.final"},
        {"C:\\Docs\\Sub\\report.final.html", 5, ".html"},
        {"C:\\Docs\\Sub\\report.final.html", -5, "html"},
        {"C:\\Docs\\Sub\\report.final.html", 6, "report.final.html"},
        {"C:\\Docs\\Sub\\report.final.html", 7, "C:\\Docs\\Sub\\report.final"},
        {"C:\\Docs\\Sub\\report.final.html", 0, ""},
        {"C:\\Docs\\Sub\\report.final.html", 8, ""},
        {"C:\\", 2, "\\"},
        {"C:\\", -2, "\\"},
        {"C:\\", 4, ""},
        {"C:\\", 5, ""},
        {"C:\\Docs\\", -2, "\\Docs"},
        {"C:\\Docs\\", 6, ""},
        {"C:\\file.txt", -2, ""},
        {"C:\\file.txt", 2, "\\"},
        {"C:file.txt", 4, "file"},
        {"C:file.txt", 1, "C:"},
        {"C:\\Docs\\README", 5, ""},
        {".profile", 4, ".profile"},
        {".profile", 5, ""},
        {"\\\\server\\share\\a.txt", 1, ""},
        {"\\\\server\\share\\a.txt", 2, "\\\\server\\share\\"},
        {"docs\\x.html", 7, "docs\\x"},
        {"docs\\x.html", 2, "docs\\"},
        {"", 4, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePath(QString::fromUtf8(c.Path), c.Part), QString::fromUtf8(c.Expected)) << c.Path << " code " << c.Part;
}

TEST(ParsePath, LinuxStylePaths)
{
    // Slash and backslash may be mixed, and the last of either ends the folder. A colon further
    // into a name, as in notes:2024.txt, marks no drive.
    const PathCase cases[] = {
        {"/home/ann/scripts/test.vbs", 1, ""},
        {"/home/ann/scripts/test.vbs", 2, "/home/ann/scripts/"},
        {"/home/ann/scripts/test.vbs", -3, "/home/ann/scripts"},
        {"/home/ann/scripts/test.vbs", 6, "test.vbs"},
        {"/home/ann/scripts/test.vbs", 7, "/home/ann/scripts/test"},
        {"C:\\Scripts/test.vbs", 6, "test.vbs"},
        {"C:\\/test.vbs", 6, "test.vbs"},
        {"/tmp/my:notes.v1.txt", 1, ""},
        {"/tmp/my:notes.v1.txt", 4, "my:notes.v1"},
        {"notes:2024.txt", 1, ""},
        {"notes:2024.txt", 6, "notes:2024.txt"},
        {"docs/x.html", 7, "docs/x"},
        {"/", 2, "/"},
        {"/", -2, "/"},
        {"/home/.bashrc", 4, ".bashrc"},
        {"/home/ann/", -2, "/home/ann"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePath(QString::fromUtf8(c.Path), c.Part), QString::fromUtf8(c.Expected)) << c.Path << " code " << c.Part;
}

TEST(IsLineLabel, AcceptsOnlyLettersDigitsOneToNineAndUnderscores)
{
    // Label10: fails because 0 is not an accepted digit. Spaces around the label are ignored but a
    // tab is not, and the first character must be a plain letter.
    const std::pair<const char*, bool> cases[] = {
        {"Start:", true},     {"a:", true},         {"  Retry_2:  ", true}, {"Label10:", false},
        {"1st:", false},      {"x", false},          {":", false},          {"Start", false},
        {"Sub Main:", false}, {"a:b:", true},        {"_x:", false},        {"Ünter:", false},
        {"", false},          {"\tStart:", false},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(basCommonRoutines::IsLineLabel(QString::fromUtf8(line)), expected) << line;
    EXPECT_FALSE(basCommonRoutines::IsInCollection(QStringLiteral("Start")));
}

using EnvironmentTest = program_test::ProgramTestFixture;

TEST_F(EnvironmentTest, ReplacesReferencesUntilNoneIsLeftAndEndsOnSelfReference)
{
    qputenv("QT_ONE", "1");
    // Holds a reference itself, so it needs a second round: [%QT_NESTED%] becomes [<%QT_ONE%>] and
    // then [<1>].
    qputenv("QT_NESTED", "<%QT_ONE%>");
    qputenv("SELF", "%SELF%");
    qputenv("GROW", "x%GROW%");
    qputenv("PING", "%PONG%");
    qputenv("PONG", "%PING%");
    qunsetenv("NOT_DEFINED_QUILLERY");
    // Text between two percent signs is taken as a name, and an undefined one is removed: 50% and
    // 60% loses everything from the first sign on. GROW is expanded once and then stops, since its
    // value names itself, and PING ends where it began instead of looping through PONG.
    const std::pair<const char*, const char*> cases[] = {
        {"100%", "100%"},
        {"50% and 60%", "50"},
        {"a%QT_ONE%b%QT_ONE%", "a1b1"},
        {"[%QT_NESTED%]", "[<1>]"},
        {"%NOT_DEFINED_QUILLERY%!", "!"},
        {"%SELF%", "%SELF%"},
        {"a%GROW%", "ax%GROW%"},
        {"%PING%", "%PING%"},
        {"%%QT_ONE%", "%%QT_ONE%"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        // The routine edits its argument in place, so each case needs its own string.
        QString text = QString::fromUtf8(input);
        basCommonRoutines::ReplaceEnvironmentVariables(text);
        EXPECT_EQ(text, QString::fromUtf8(expected)) << input;
    }
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(EnvironmentTest, FileExistsOnlyForReadableFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a b.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Nothing was written, so an empty file must count as existing.
    out.close();
    EXPECT_TRUE(basCommonRoutines::FileExists(file));
    EXPECT_FALSE(basCommonRoutines::FileExists(dir.filePath(QStringLiteral("missing.txt"))));
    // The folder exists, but only a file may count.
    EXPECT_FALSE(basCommonRoutines::FileExists(dir.path()));
    EXPECT_FALSE(basCommonRoutines::FileExists(QString()));
    EXPECT_TRUE(Reports().isEmpty());
}

} // namespace
