/*
 * Covers the string builder's text editing, its buffer growth, its errors and its reading
 * position. Capacity and buffer bump are counted in bytes while lengths and indexes are counted in
 * characters of two bytes, so the expected numbers of the two kinds differ by a factor of two.
 * Editing calls return the builder and can be chained; out-of-range arguments raise a VbError that
 * a shared helper checks.
 */
#include "platform/vb/VbError.h"
#include "program/engine/CStringBuilder.h"

#include <gtest/gtest.h>

namespace {

// The literal does not fit a signed 32-bit number as it stands; the cast gives the negative value
// that the error carries.
constexpr qint32 kBuilderError = qint32(0x80040200);

// Fails when the call returns normally or when number, source or text differ. An exception of
// another type is not caught here and fails the test through googletest.
void ExpectBuilderError(const std::function<void()>& call, const char* source, const char* description)
{
    try {
        call();
        ADD_FAILURE() << "no error raised";
    } catch (const platform::VbError& error) {
        EXPECT_EQ(error.Number, kBuilderError);
        EXPECT_EQ(error.Source, QLatin1String(source));
        EXPECT_EQ(error.Description, QLatin1String(description));
    }
}

TEST(CStringBuilder, GrowsInStepsOfTheBufferBump)
{
    CStringBuilder builder;
    EXPECT_EQ(builder.Capacity(), 2048);
    EXPECT_EQ(builder.BufferBump(), 2048);
    // 1024 characters take 2048 bytes and fill the buffer exactly; the next character needs 2050
    // bytes, which rounds up to two bumps, 4096.
    builder.Append(QString(1024, QLatin1Char('a')));
    EXPECT_EQ(builder.Capacity(), 2048);
    builder.Append(QStringLiteral("b"));
    EXPECT_EQ(builder.Capacity(), 4096);
    EXPECT_EQ(builder.Length(), 1025);
    EXPECT_EQ(builder.ToString(), QString(1024, QLatin1Char('a')) + QLatin1Char('b'));

    builder.Reset();
    EXPECT_EQ(builder.Capacity(), 2048);
    EXPECT_EQ(builder.ToString(), QString());
    builder.Append(QString()).Append(QStringLiteral("x"));
    EXPECT_EQ(builder.ToString(), QStringLiteral("x"));
}

TEST(CStringBuilder, AResetBufferHoldsNothingOfItsEarlierText)
{
    CStringBuilder builder;
    builder.Append(QStringLiteral("Dim total")).Insert(0, QStringLiteral("  "));
    builder.SetLength(3);
    builder.Reset();
    // Growing the length exposes buffer content that was never appended. The earlier text had 11
    // characters, so a length of 12 would show any remains of it.
    builder.SetLength(12);
    EXPECT_EQ(builder.ToString(), QString(12, QChar(0)));
    builder.Reset();
    builder.Append(QString(3000, QLatin1Char('x')));
    builder.Reset();
    EXPECT_EQ(builder.Capacity(), 2048);
    // 1024 characters cover the whole 2048 bytes left after the reset.
    builder.SetLength(1024);
    EXPECT_EQ(builder.ToString(), QString(1024, QChar(0)));
}

TEST(CStringBuilder, BufferBumpAndCapacityRules)
{
    CStringBuilder builder;
    // A bump of 0 is ignored, and an odd one is raised to the next even number so that the buffer
    // holds whole characters.
    builder.SetBufferBump(0);
    EXPECT_EQ(builder.BufferBump(), 2048);
    builder.SetBufferBump(101);
    EXPECT_EQ(builder.BufferBump(), 102);
    builder.SetCapacity(205);
    // Capacity is a multiple of the bump: 205 is just over 2 x 102 = 204, so it becomes 3 x 102 =
    // 306. A negative value changes nothing.
    EXPECT_EQ(builder.Capacity(), 306);
    builder.SetCapacity(-1);
    EXPECT_EQ(builder.Capacity(), 306);

    builder.Append(QStringLiteral("abcdef"));
    builder.SetCapacity(4);  // rounds up to one bump: the content is kept
    EXPECT_EQ(builder.Capacity(), 102);
    EXPECT_EQ(builder.ToString(), QStringLiteral("abcdef"));
    builder.SetBufferBump(4);
    builder.SetCapacity(8);  // 4 characters: the content is cut
    EXPECT_EQ(builder.ToString(), QStringLiteral("abcd"));
    // 6 bytes fit in the present 8, so nothing changes; 10 need three bumps of 4, hence 12.
    EXPECT_EQ(builder.EnsureCapacity(6), 8);
    EXPECT_EQ(builder.EnsureCapacity(10), 12);
}

TEST(CStringBuilder, CharsLengthInsertRemove)
{
    CStringBuilder builder;
    builder.Append(QStringLiteral("hello"));
    EXPECT_EQ(builder.Chars(1), QLatin1Char('e'));
    builder.SetChars(0, QLatin1Char('j'));
    // Inserting at the length itself, 5, is allowed and appends.
    builder.Insert(5, QStringLiteral("!")).Insert(0, QStringLiteral(">"));
    EXPECT_EQ(builder.ToString(), QStringLiteral(">jello!"));
    builder.Remove(1, 5);
    EXPECT_EQ(builder.ToString(), QStringLiteral(">!"));
    builder.SetLength(-3);
    EXPECT_EQ(builder.Length(), 2);
    builder.SetLength(1);
    EXPECT_EQ(builder.ToString(), QStringLiteral(">"));
    builder.SetLength(3000);
    EXPECT_EQ(builder.Length(), 3000);
    EXPECT_GE(builder.Capacity(), 6000);

    CStringBuilder small;
    small.Append(QStringLiteral("ab"));
    // The valid indexes are 0 and 1 here. Reading or writing at 2 fails, whereas an insertion
    // fails only from 3 on, and removing 2 characters from index 1 would end at 3, past the text.
    ExpectBuilderError([&] { small.Chars(2); }, "CStringBuilder.Chars", "Tried reading character past end of buffer.");
    ExpectBuilderError([&] { small.Chars(-1); }, "CStringBuilder.Chars", "Tried reading character past end of buffer.");
    ExpectBuilderError([&] { small.SetChars(2, QLatin1Char('x')); }, "CStringBuilder.Chars",
                       "Tried assigning character past end of buffer.");
    ExpectBuilderError([&] { small.Insert(3, QStringLiteral("x")); }, "CStringBuilder.Insert", "Argument(s) out of range.");
    ExpectBuilderError([&] { small.Remove(1, 2); }, "CStringBuilder.Remove", "Argument(s) out of range.");
}

TEST(CStringBuilder, ReadsFromItsPosition)
{
    CStringBuilder builder;
    builder.SetLoadString(QStringLiteral("AB\u0143"));
    EXPECT_EQ(builder.NextChar(), 'A');
    EXPECT_TRUE(builder.StartsWith(QStringLiteral("AB")));
    EXPECT_EQ(builder.After(QStringLiteral("xx")), QStringLiteral("AB "));
    // StartsWith and After leave the reading position alone: the next character is still the one
    // after A.
    EXPECT_EQ(builder.NextChar(), 'B');
    EXPECT_EQ(builder.NextChar(), 0x43);  // low byte of U+0143
    // Past the end the result is 0, not an error.
    EXPECT_EQ(builder.NextChar(), 0);
    builder.SetPosition(0);
    EXPECT_EQ(builder.NextChar(), 'A');
    // A position is not a character index: 0 leads to the first character, but 1 leads to the
    // third.
    builder.SetPosition(1);
    EXPECT_EQ(builder.NextChar(), 0x43);
}

} // namespace
