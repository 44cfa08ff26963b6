// The one line breaker: where lines may end, how a piece wider than a line is cut, and that finding a
// line measures little more than the line.

#include "platform/printsurface/LineBreaker.h"
#include "platform/printsurface/rtf/LineBreaking.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// Every UTF-16 unit one wide.
double Units(const QString& text)
{
    return double(text.size());
}

TEST(LineBreaker, LinesEndWhereUnicodesRulesAllowAndHoldWhatFits)
{
    struct Case {
        QString Text;
        double Width;
        QStringList Lines;
    };
    const Case cases[] = {
        // After a hyphen, not inside the word.
        {u"well-known words"_s, 7, {u"well-"_s, u"known "_s, u"words"_s}},
        // Blanks hang past the edge and stay with their line.
        {u"a  b c"_s, 3, {u"a  "_s, u"b c"_s}},
        // Between ideographs, which need no blank.
        {u"日本語の文章"_s, 2, {u"日本"_s, u"語の"_s, u"文章"_s}},
        // Not at a no-break space.
        {u"a\u00A0b c"_s, 3, {u"a\u00A0b "_s, u"c"_s}},
        // A piece wider than a line is cut between graphemes: a surrogate pair or a letter with its mark
        // stays whole.
        {u"abcdefghij"_s, 4, {u"abcd"_s, u"efgh"_s, u"ij"_s}},
        {u"\U0001D400\U0001D400\U0001D400"_s, 3, {u"\U0001D400"_s, u"\U0001D400"_s, u"\U0001D400"_s}},
        {u"e\u0301e\u0301e\u0301"_s, 3, {u"e\u0301"_s, u"e\u0301"_s, u"e\u0301"_s}},
        // One grapheme at least, so output always advances.
        {u"xy"_s, 0, {u"x"_s, u"y"_s}},
        // Hard line ends stay, empty lines too.
        {u"a\r\n\r\nb\rc\nd"_s, 5, {u"a"_s, QString(), u"b"_s, u"c"_s, u"d"_s}},
        {QString(), 5, {QString()}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flow::WrapLines(c.Text, c.Width, Units), c.Lines) << c.Text.toStdString();
}

TEST(LineBreaker, AwayFromALineStartNothingIsCutAndTheCallerGoesOnAFreshLine)
{
    LineBreaker breaker(u"abcdef gh"_s, Units);
    EXPECT_EQ(breaker.Next(3, false), QString());
    EXPECT_EQ(breaker.Next(3, true), u"abc"_s);
    EXPECT_EQ(breaker.Next(10, false), u"def gh"_s);
    EXPECT_TRUE(breaker.AtEnd());
}

TEST(LineBreaker, FindingALineMeasuresLittleMoreThanTheLine)
{
    // Long text without a break opportunity, cut into lines of 80: what is measured grows with the
    // text, not with its square.
    const auto measured = [](qsizetype length) {
        qint64 characters = 0;
        const MeasureText counting = [&characters](const QString& text) {
            characters += text.size();
            return double(text.size());
        };
        const QStringList lines = flow::WrapLines(QString(length, u'ж'), 80, counting);
        EXPECT_EQ(lines.size(), (length + 79) / 80);
        return characters;
    };
    const qint64 shorter = measured(20000);
    const qint64 longer = measured(40000);
    EXPECT_LT(double(longer) / double(shorter), 2.2);
    EXPECT_LT(shorter, 20000 * 20);
}

} // namespace
