/*
 * Pins down the text helpers for cutting a string at a marker and for testing its start, end and
 * content, with letter case ignored throughout. Tables of text, marker and expected result drive
 * the cutting tests.
 */
#include "program/common/basStringFunctions.h"

#include <gtest/gtest.h>

namespace {

using namespace basStringFunctions;

struct TwoTexts {
    const char* Text;
    const char* Find;
    const char* Expected;
};

TEST(StringFunctions, StringAfterAndBefore)
{
    // The cut is made at the first match: "a=b=c" at "=" leaves "b=c", and "abcABC" at "B" leaves
    // "cABC", since the small b already matches. A marker that is absent gives an empty result,
    // while an empty marker gives the text without its last character.
    const TwoTexts after[] = {
        {"Report.RTF", ".rtf", ""},     {"a=b=c", "=", "b=c"},   {"Hello World", "WORLD", ""},
        {"Hello World", "o", " World"}, {"abc", "x", ""},        {"abc", "", "ab"},
        {"", "", ""},                   {"abcABC", "B", "cABC"},
    };
    for (const auto& c : after)
        EXPECT_EQ(StringAfter(QString::fromUtf8(c.Text), QString::fromUtf8(c.Find)), QString::fromUtf8(c.Expected))
            << c.Text << " / " << c.Find;

    const TwoTexts before[] = {
        {"abc", "a", ""}, {"abc", "c", "ab"}, {"abcABC", "C", "ab"}, {"abc", "x", ""}, {"key: value", ":", "key"},
    };
    for (const auto& c : before)
        EXPECT_EQ(StringBefore(QString::fromUtf8(c.Text), QString::fromUtf8(c.Find)), QString::fromUtf8(c.Expected))
            << c.Text << " / " << c.Find;
}

TEST(StringFunctions, CaseInsensitiveTests)
{
    // An empty ending matches, an ending longer than the text does not, and leading spaces count,
    // so "  Option" does not start with "Option".
    EXPECT_TRUE(EndsWith(QStringLiteral("Report.RTF"), QStringLiteral(".rtf")));
    EXPECT_TRUE(EndsWith(QStringLiteral("Report.RTF"), QString()));
    EXPECT_FALSE(EndsWith(QStringLiteral("rtf"), QStringLiteral(".rtf")));
    EXPECT_FALSE(EndsWith(QStringLiteral("Report.RTF"), QStringLiteral(".rt")));
    EXPECT_TRUE(StartsWith(QStringLiteral("Option Explicit"), QStringLiteral("OPTION")));
    EXPECT_FALSE(StartsWith(QStringLiteral("  Option"), QStringLiteral("Option")));
    EXPECT_TRUE(Contains(QStringLiteral("a REM comment"), QStringLiteral("rem")));
    EXPECT_FALSE(Contains(QStringLiteral("abc"), QStringLiteral("abcd")));
    EXPECT_FALSE(Contains(QString(), QStringLiteral("a")));
}

} // namespace
