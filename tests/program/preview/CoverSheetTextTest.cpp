/*
 * Checks the text steps of a cover sheet: telling its kind from the file name, filling in date
 * macros and environment references, and splitting plain text into paragraphs. The functions are
 * called directly on strings, with a fixed time in place of the clock. The kind matters to the
 * environment step, since a value put into rich text must be escaped to read back unchanged, which
 * one test proves by running the result through the RTF reader.
 */
#include "program/engine/CoverSheetText.h"

#include "platform/printsurface/rtf/RtfReader.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace coversheet;

namespace {

// The afternoon hour and one-digit minute make <ShortTime> show both its 24-hour clock and its
// zero padding: 13:05.
const QDateTime kNow(QDate(2026, 3, 4), QTime(13, 5, 9));

} // namespace

TEST(CoverSheet, KindByEndingWithoutRegardToCase)
{
    EXPECT_EQ(KindOf(QStringLiteral("Cover.RTF")), Kind::RichText);
    EXPECT_EQ(KindOf(QStringLiteral("cover.txt")), Kind::PlainText);
    EXPECT_EQ(KindOf(QStringLiteral("cover.doc")), Kind::Nothing);
    EXPECT_TRUE(IsWebAddress(QStringLiteral("HTTP://host/cover.txt")));
    // The scheme counts at the start alone; the same letters inside a path don't make it an
    // address.
    EXPECT_FALSE(IsWebAddress(QStringLiteral("/srv/http:/cover.txt")));
}

TEST(CoverSheet, DateMacrosInAnyCase)
{
    // Expected texts are built from the system locale, so the test holds under any regional
    // setting; <ShortTime> alone is compared with a fixed text.
    const QLocale locale = QLocale::system();
    const QString general = locale.toString(kNow.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(kNow.time(), QLocale::LongFormat);
    EXPECT_EQ(ReplaceDateMacros(QStringLiteral("<today>|<GENERALDATE>"), kNow), general + QLatin1Char('|') + general);
    EXPECT_EQ(ReplaceDateMacros(QStringLiteral("<ShortTime>"), kNow), QStringLiteral("13:05"));
    EXPECT_EQ(ReplaceDateMacros(QStringLiteral("<LongDate> <ShortDate> <LongTime>"), kNow),
              locale.toString(kNow.date(), QLocale::LongFormat) + QLatin1Char(' ')
                  + locale.toString(kNow.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                  + locale.toString(kNow.time(), QLocale::LongFormat));
}

TEST(CoverSheet, EnvironmentReferences)
{
    qputenv("QUILLERY_COVER_NAME", "Ann {Lee} \\ <Today>");
    // A value that names its own variable: it must go in once and not be searched again, or the
    // replacement would never end.
    qputenv("QUILLERY_COVER_SELF", "%QUILLERY_COVER_SELF%");
    qunsetenv("QUILLERY_COVER_MISSING");
    EXPECT_EQ(ReplaceEnvironmentReferences(QStringLiteral("By %QUILLERY_COVER_NAME%."), Kind::PlainText),
              QStringLiteral("By Ann {Lee} \\ <Today>."));
    // Braces and backslashes are RTF syntax, so each gets a backslash in front. <Today> inside a
    // value stays as it is in this step.
    EXPECT_EQ(ReplaceEnvironmentReferences(QStringLiteral("By %QUILLERY_COVER_NAME%."), Kind::RichText),
              QStringLiteral("By Ann \\{Lee\\} \\\\ <Today>."));
    EXPECT_EQ(ReplaceEnvironmentReferences(QStringLiteral("a%QUILLERY_COVER_SELF%b"), Kind::PlainText),
              QStringLiteral("a%QUILLERY_COVER_SELF%b"));
    // The two percent signs enclose the name " and 60", which is not set, so the whole stretch
    // becomes nothing and "50" is left. A single percent sign has no partner and stays.
    EXPECT_EQ(ReplaceEnvironmentReferences(QStringLiteral("50% and 60%"), Kind::PlainText), QStringLiteral("50"));
    EXPECT_EQ(ReplaceEnvironmentReferences(QStringLiteral("100%"), Kind::PlainText), QStringLiteral("100%"));
    EXPECT_EQ(ReplaceEnvironmentReferences(QStringLiteral("x %QUILLERY_COVER_MISSING% y"), Kind::PlainText),
              QStringLiteral("x  y"));
}

TEST(CoverSheet, AnEnvironmentValueReadsBackFromRichTextAsItIs)
{
    qputenv("QUILLERY_COVER_LINES", "Ann\tLee\nsecond line\x07 {end}");
    const QString rtf = ReplaceEnvironmentReferences(QStringLiteral("{\\rtf1 By %QUILLERY_COVER_LINES%.\\par}"),
                                                     Kind::RichText);
    // The tab and line break survive the round trip, while the control character 7 is dropped and
    // the blank after it kept. The closing \par adds no line of its own.
    EXPECT_EQ(platform::rtf::ReadRtf(rtf).PlainText(), QStringLiteral("By Ann\tLee\nsecond line {end}."));
}

TEST(CoverSheet, ParagraphsAtEveryKindOfLineEnd)
{
    // The pair \r\n counts as one break; taken as two, it would put an empty paragraph between a
    // and b.
    EXPECT_EQ(Paragraphs(QStringLiteral("a\r\nb\nc\rd")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    // Empty paragraphs are kept, also the one after a final line break.
    EXPECT_EQ(Paragraphs(QStringLiteral("a\n\nb\n")),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}));
}
