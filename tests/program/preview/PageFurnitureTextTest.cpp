/*
 * Checks the text functions behind page headers and footers by calling them directly and comparing
 * whole strings, so that spacing counts as much as words. The path under test runs from a header
 * code, expanded with a file name, a page number and a given clock, through three parts joined by
 * bars, to the RTF header line made from such a joined text. Expected dates are built from the
 * system locale, so the tests hold whatever locale the machine uses. One test feeds the RTF back
 * through the project's own reader instead of comparing markup.
 */
#include "program/engine/PageFurnitureText.h"

#include "platform/printsurface/rtf/RtfReader.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pagefurniture;

namespace {

// Fixed, so that the expected texts do not depend on when the test runs.
const QDateTime kNow(QDate(2026, 3, 4), QTime(13, 5, 9));

QString LongDate() { return QLocale::system().toString(kNow.date(), QLocale::LongFormat); }
QString LongTime() { return QLocale::system().toString(kNow.time(), QLocale::LongFormat); }

struct MacroCase {
    const char* code;
    QString expected;
};

} // namespace

TEST(HeaderCode, ExpandsEachMacroWithoutRegardToCaseAndLeavesOtherTextAlone)
{
    const QString file = QStringLiteral("/home/ann/scripts/backup.vbs");
    // A code counts only when it is the entire text: a leading blank or a word in front leaves
    // {Page Number} unexpanded, and an empty code gives an empty text.
    const MacroCase cases[] = {
        {"{Filename}", file},
        {"{FILENAME - no path}", QStringLiteral("backup.vbs")},
        {"{page number}", QStringLiteral("Page 7")},
        {"{Date}", LongDate()},
        {"{Time}", LongTime()},
        {"{Datetime}", LongDate() + QStringLiteral("  ") + LongTime()},
        {"{Blank}", QStringLiteral(" ")},
        {"", QString()},
        {" {Page Number}", QStringLiteral(" {Page Number}")},
        {"See {Page Number}", QStringLiteral("See {Page Number}")},
        {"Confidential", QStringLiteral("Confidential")},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(ExpandHeaderCode(code, file, 7, kNow), c.expected) << c.code;
        // The clock is read only for the codes that show it.
        if (!UsesClock(code)) {
            // An invalid date and time cannot give the text of kNow, so a code that wrongly read
            // the clock would differ here.
            EXPECT_EQ(ExpandHeaderCode(code, file, 7, QDateTime()), c.expected) << c.code;
        }
    }
    EXPECT_TRUE(UsesClock(QStringLiteral("{DATETIME}")));
    EXPECT_FALSE(UsesClock(QStringLiteral("{Page Number}")));
}

TEST(HeaderCode, DateAndTimeFollowTheClockFromOneCallToTheNext)
{
    const auto expected = [](const QDateTime& at) {
        return QLocale::system().toString(at.date(), QLocale::LongFormat) + QStringLiteral("  ")
            + QLocale::system().toString(at.time(), QLocale::LongFormat);
    };
    const QString code = QStringLiteral("{Datetime}");
    // The steps go forward by less than a second, a second and a day, then back an hour and to the
    // start, so a text kept from an earlier call and reused too long shows as a mismatch.
    for (const QDateTime& at : {kNow, kNow.addMSecs(400), kNow.addSecs(1), kNow.addDays(1), kNow.addSecs(-3600), kNow}) {
        const QString shown = ExpandHeaderCode(code, QString(), 1, at);
        EXPECT_EQ(shown, expected(at)) << at.toString(Qt::ISODateWithMs).toStdString();
    }
}

TEST(HeaderCode, NameWithoutPathSplitsAtEitherSeparator)
{
    // The last separator of either kind decides: here a backslash comes first and the slash after
    // it marks where the name begins.
    EXPECT_EQ(FileNameWithoutPath(QStringLiteral("C:\\Scripts/test.vbs")), QStringLiteral("test.vbs"));
    EXPECT_EQ(FileNameWithoutPath(QStringLiteral("C:\\/test.vbs")), QStringLiteral("test.vbs"));
    EXPECT_EQ(FileNameWithoutPath(QStringLiteral("D:\\a\\b.vbs")), QStringLiteral("b.vbs"));
    EXPECT_EQ(FileNameWithoutPath(QStringLiteral("plain.vbs")), QStringLiteral("plain.vbs"));
}

TEST(HeaderCode, SurfaceTextAlwaysHasBothSeparators)
{
    EXPECT_EQ(SurfaceText({}, {}, {}), QStringLiteral("||"));
    EXPECT_EQ(SurfaceText(QStringLiteral("a"), {}, QStringLiteral("c")), QStringLiteral("a||c"));
}

TEST(RtfHeader, FillsTheSlotsAndTurnsPercentDIntoThePageField)
{
    EXPECT_EQ(RtfExportHeader(QStringLiteral("left|mid|Page %D")),
              QStringLiteral("{\\rtf1\\viewkind4\\uc1\\pard\\lang2057\\b\\f0\\fs17 left \\tab mid \\tab "
                             "Page {\\field{\\*\\fldinst PAGE}}\\par }"));
}

TEST(RtfHeader, EscapesBackslashesAndBracesSoAFileNameCannotBreakTheMarkup)
{
    // The backslash before the brace is doubled and the brace gets one of its own, so three
    // backslashes stand before {evil in the RTF.
    EXPECT_EQ(RtfExportHeader(QStringLiteral("C:\\x\\{evil}.vbs||")),
              QStringLiteral("{\\rtf1\\viewkind4\\uc1\\pard\\lang2057\\b\\f0\\fs17 C:\\\\x\\\\\\{evil\\}.vbs \\tab  \\tab \\par }"));
    // A slot name inside the text stays text.
    EXPECT_EQ(RtfExportHeader(QStringLiteral("{{right}}|b|c")),
              QStringLiteral("{\\rtf1\\viewkind4\\uc1\\pard\\lang2057\\b\\f0\\fs17 \\{\\{right\\}\\} \\tab b \\tab c\\par }"));
}

TEST(RtfHeader, NonAsciiBecomesUnicodeEscapes)
{
    EXPECT_EQ(RtfExportHeader(QStringLiteral("Grüße||")),
              QStringLiteral("{\\rtf1\\viewkind4\\uc1\\pard\\lang2057\\b\\f0\\fs17 Gr\\u252?\\u223?e \\tab  \\tab \\par }"));
}

TEST(RtfHeader, AReaderSeesTheFileNameAsItIsWithTabsAndLineBreaks)
{
    // Linux file names may hold tabs, line feeds and other control characters.
    const QString name = QStringLiteral("/src/two\nlines\tand\u0007bell {x}.vbs");
    // Tab and line feed survive the round trip while the bell is dropped. The blanks and tabs at
    // the end are the empty centre and right slots.
    const QString read = platform::rtf::ReadRtf(RtfExportHeader(name + QStringLiteral("||"))).PlainText();
    EXPECT_EQ(read, QStringLiteral("/src/two\nlines\tandbell {x}.vbs \t \t"));
}

TEST(RtfHeader, KeepsOnlyTheFirstThreePartsAndDropsMissingSlots)
{
    const QString prefix = QStringLiteral("{\\rtf1\\viewkind4\\uc1\\pard\\lang2057\\b\\f0\\fs17 ");
    EXPECT_EQ(RtfExportHeader(QStringLiteral("a|b|c|d|e")), prefix + QStringLiteral("a \\tab b \\tab c\\par }"));
    EXPECT_EQ(RtfExportHeader(QStringLiteral("only")), prefix + QStringLiteral("only \\tab  \\tab \\par }"));
    // No text gives no RTF at all, not even the frame with empty slots that a lone left part gets.
    EXPECT_EQ(RtfExportHeader(QString()), QString());
}
