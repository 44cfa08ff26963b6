// The numeric field pattern: Validate, the spin buttons and the change mark.

#include "RecordingUiServices.h"

#include "program/preferences/NumericFields.h"

#include "platform/widgets/NumericEdit.h"

#include <gtest/gtest.h>

namespace {

using testing_support::FakeUi;

// Exercises the helpers behind numeric entry fields: most tests build a whole-number field limited
// to 1 to 32, pass it through validation, spin and change-mark calls, and read back its text, a
// focus-loss counter and the beeps logged by the fake UI. That log accumulates over calls, so
// every test that counts beeps resets it first.
int Beeps() { return int(FakeUi().CallsOf(QStringLiteral("Beep")).size()); }

std::unique_ptr<platform::LongIntegerEdit> WholeField(const QString& text)
{
    auto field = std::make_unique<platform::LongIntegerEdit>();
    field->SetMin(QStringLiteral("1"));
    field->SetMax(QStringLiteral("32"));
    field->SetStep(1);
    field->SetText(text);
    return field;
}

TEST(NumericFieldsTest, ValidateRefusesInvalidOrTooSmallValuesOnly)
{
    // The bounds are not treated alike: 99 exceeds the maximum of 32 and still passes, while 0
    // falls under the minimum of 1 and is refused like empty or non-numeric text.
    const struct {
        const char* text;
        bool cancel;
    } cases[] = {{"5", false}, {"1", false}, {"99", false}, {"0", true}, {"", true}, {"x", true}};
    for (const auto& c : cases) {
        FakeUi().Reset();
        auto field = WholeField(QString::fromLatin1(c.text));
        bool cancel = false;
        preferences::ValidateNumericField(*field, cancel);
        EXPECT_EQ(cancel, c.cancel) << c.text;
        EXPECT_EQ(Beeps(), c.cancel ? 1 : 0) << c.text;
    }
}

TEST(NumericFieldsTest, SpinInsideTheBoundsStepsAndRunsTheFocusLoss)
{
    auto field = WholeField(QStringLiteral("5"));
    int lostFocus = 0;
    preferences::StepNumericField(*field, platform::NumericEdit::SpinUp, [&] { ++lostFocus; });
    EXPECT_EQ(field->Text(), QStringLiteral("6"));
    preferences::StepNumericField(*field, platform::NumericEdit::SpinDown, [&] { ++lostFocus; });
    preferences::StepNumericField(*field, platform::NumericEdit::SpinDown, [&] { ++lostFocus; });
    EXPECT_EQ(field->Text(), QStringLiteral("4"));
    EXPECT_EQ(lostFocus, 3);
    // A button code of 7 changes neither the text nor the counter, so an unknown button is
    // ignored.
    preferences::StepNumericField(*field, 7, [&] { ++lostFocus; });
    EXPECT_EQ(field->Text(), QStringLiteral("4"));
    EXPECT_EQ(lostFocus, 3);
}

TEST(NumericFieldsTest, SpinPastABoundBeepsAndLeavesTheBoundAfterTheSteppedValue)
{
    FakeUi().Reset();
    auto field = WholeField(QStringLiteral("32"));
    QStringList written;
    // Recording each change shows what the final text would hide: 33 is written first, then 32
    // replaces it.
    QObject::connect(field.get(), &platform::NumericEdit::Change, [&] { written << field->Text(); });
    int lostFocus = 0;
    preferences::StepNumericField(*field, platform::NumericEdit::SpinUp, [&] { ++lostFocus; });
    EXPECT_EQ(written, (QStringList{"33", "32"}));
    EXPECT_EQ(lostFocus, 0);
    EXPECT_EQ(Beeps(), 1);

    field->SetText(QStringLiteral("1"));
    preferences::StepNumericField(*field, platform::NumericEdit::SpinDown, [&] { ++lostFocus; });
    EXPECT_EQ(field->Text(), QStringLiteral("1"));
    // The log was not reset after the first half, so one more beep makes two.
    EXPECT_EQ(Beeps(), 2);
}

TEST(NumericFieldsTest, DecimalFieldsStepExactlyByTheirDecimalStep)
{
    platform::DoubleSingleEdit margin;
    margin.SetDecimalPlaces(2);
    // The float 0.01f is not exactly 0.01, so the expected texts demand a clean decimal result
    // with two places kept: 0.29 becomes 0.30, not a neighbouring fraction.
    margin.SetDecimalStep(0.01f);
    margin.SetMin(QStringLiteral("0"));
    margin.SetMax(QStringLiteral("5"));
    margin.SetText(QStringLiteral("0.29"));
    preferences::StepNumericField(margin, platform::NumericEdit::SpinUp, [] {});
    EXPECT_EQ(margin.Text(), QStringLiteral("0.30"));
    margin.SetText(QStringLiteral("4.99"));
    preferences::StepNumericField(margin, platform::NumericEdit::SpinUp, [] {});
    EXPECT_EQ(margin.Text(), QStringLiteral("5.00"));
}

TEST(NumericFieldsTest, AnInvalidFieldBeepsOnSpinAndStaysAsItIs)
{
    FakeUi().Reset();
    auto field = WholeField(QStringLiteral("abc"));
    int lostFocus = 0;
    preferences::StepNumericField(*field, platform::NumericEdit::SpinUp, [&] { ++lostFocus; });
    EXPECT_EQ(field->Text(), QStringLiteral("abc"));
    EXPECT_EQ(lostFocus, 0);
    EXPECT_EQ(Beeps(), 1);
}

TEST(NumericFieldsTest, TheChangeMarkRefreshesOnceAndNeverForInvalidContent)
{
    auto field = WholeField(QStringLiteral("5"));
    // WholeField has already set a text, so this also shows that setting one leaves no mark.
    // Noting sets the mark and the first take uses it up.
    EXPECT_FALSE(preferences::TakeNumericChange(*field));
    EXPECT_TRUE(preferences::NoteNumericChange(*field));
    EXPECT_TRUE(preferences::TakeNumericChange(*field));
    EXPECT_FALSE(preferences::TakeNumericChange(*field));
    field->SetText(QString());
    EXPECT_FALSE(preferences::NoteNumericChange(*field));
    EXPECT_FALSE(preferences::TakeNumericChange(*field));
}

} // namespace
