/*
 * Checks the Basic-style conversions between text, numbers and booleans, and the pending-error
 * object. Numbers are rounded half to even first and then checked against the range of the target
 * type; failures arrive as VbError exceptions, which ErrorNumberOf turns into numbers to compare.
 * Reading and writing decimals depends on the default QLocale, which LocaleScope switches for part
 * of a test.
 */
#include "platform/vb/VbConvert.h"
#include "platform/vb/VbError.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The destructor sets the C locale, not the one found before, so a scope nested in another would
// end the outer one's effect too.
struct LocaleScope {
    explicit LocaleScope(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

// Gives 0 when the call raises nothing. Exceptions other than VbError pass through and fail the
// test.
qint32 ErrorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const VbError& error) {
        return error.Number;
    }
    return 0;
}

} // namespace

TEST(RoundHalfEven, RoundsTiesToEven)
{
    const struct { double In; double Out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
        {-0.3, -0}, {-2.7, -3}, {1e300, 1e300}, {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.In), c.Out) << c.In;
        // The equality above cannot tell -0.0 from 0.0, so the sign is compared with the input's:
        // -0.3 has to give a negative zero.
        EXPECT_EQ(std::signbit(RoundHalfEven(c.In)), std::signbit(c.In)) << c.In;
    }
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
    EXPECT_EQ(RoundHalfEven(-INFINITY), -INFINITY);
    // Whatever the floating-point rounding mode.
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
    // The rounding mode stays set for the whole thread, so it is put back before the conversions
    // below and the tests that follow.
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CLng(-3.5), -4);
}

TEST(Conversions, IntegersRaiseOverflowOutsideTheirRange)
{
    EXPECT_EQ(CInt(32767.4), 32767);
    // 32767.5 lies halfway and goes to the even 32768, one past the range, whereas 32767.4 rounds
    // down to 32767 and fits.
    EXPECT_EQ(ErrorNumberOf([] { CInt(32767.5); }), vbErrOverflow);
    EXPECT_EQ(ErrorNumberOf([] { CInt(QStringLiteral("-32769")); }), vbErrOverflow);
    EXPECT_EQ(CLng(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(ErrorNumberOf([] { CLng(QStringLiteral("2147483648")); }), vbErrOverflow);
    EXPECT_EQ(ErrorNumberOf([] { CLng(QStringLiteral("1e300")); }), vbErrOverflow);
}

TEST(Conversions, TextThatIsNoNumberIsATypeMismatch)
{
    for (const char* text : {"", " ", "abc", "12abc", "1.2.3", "&HZZ"})
        EXPECT_EQ(ErrorNumberOf([&] { CDbl(QString::fromLatin1(text)); }), vbErrTypeMismatch) << text;
}

TEST(Conversions, NumbersFollowTheCurrentLocale)
{
    {
        LocaleScope german(QLocale::German);
        EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("0,5")), 0.5);
        EXPECT_EQ(CStr(1.25), QStringLiteral("1,25"));
        EXPECT_EQ(CStr(1234567.0), QStringLiteral("1234567"));
    }
    LocaleScope english(QLocale::English);
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral(" 0.5 ")), 0.5);
    EXPECT_EQ(CStr(1.25), QStringLiteral("1.25"));
    EXPECT_EQ(CLng(QStringLiteral("&HFF")), 255);
    // Four hex digits are read as a signed 16-bit number, so &HFFFF is -1; &H10000 needs more bits
    // and stays 65536.
    EXPECT_EQ(CInt(QStringLiteral("&HFFFF")), -1);
    EXPECT_EQ(CLng(QStringLiteral("&H10000")), 65536);
}

TEST(Conversions, BooleanTexts)
{
    // TextToBoolean accepts 1, -1 and "true" in any case, and takes the other texts here as false
    // without an error. CBool below raises a type mismatch for "maybe".
    const struct { const char* Text; bool Value; } settings[] = {
        {"1", true}, {"-1", true}, {"True", true}, {"TRUE", true}, {"true", true},
        {"0", false}, {"False", false}, {"", false}, {" ", false}, {"2", false}, {"yes", false},
    };
    for (const auto& c : settings)
        EXPECT_EQ(TextToBoolean(QString::fromLatin1(c.Text)), c.Value) << c.Text;
    EXPECT_EQ(BooleanToText(true), QStringLiteral("1"));
    EXPECT_EQ(BooleanToText(false), QStringLiteral("0"));

    EXPECT_TRUE(CBool(QStringLiteral("TRUE")));
    EXPECT_TRUE(CBool(QStringLiteral("-1")));
    EXPECT_FALSE(CBool(QStringLiteral("false")));
    EXPECT_FALSE(CBool(QStringLiteral("0")));
    EXPECT_EQ(ErrorNumberOf([] { CBool(QStringLiteral("maybe")); }), vbErrTypeMismatch);
}

TEST(ErrObject, HoldsAndClearsThePendingError)
{
    // Err() keeps its state between calls, so an error left by earlier code has to be cleared
    // first.
    Err().Clear();
    try {
        Err().Raise(vbErrFileNotFound, QStringLiteral("Quillery"));
    } catch (const VbError& error) {
        Err().SetFrom(error);
    }
    EXPECT_EQ(Err().Number, vbErrFileNotFound);
    EXPECT_EQ(Err().Description, QStringLiteral("File not found"));
    EXPECT_EQ(Err().Source, QStringLiteral("Quillery"));
    Err().SetFrom(std::runtime_error("disk on fire"), QStringLiteral("Quillery"));
    EXPECT_EQ(Err().Description, QStringLiteral("disk on fire"));
    EXPECT_NE(Err().Number, 0);
    Err().Clear();
    EXPECT_EQ(Err().Number, 0);
    EXPECT_TRUE(Err().Description.isEmpty());
}
