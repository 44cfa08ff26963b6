/*
 * Carries numeric fields through editing, leaving, validating and spinning, with the field's own
 * text and changed mark as the state between calls. An edit sets the mark, and the next leaving
 * with valid content consumes it, so one edit leads to one refresh. Validation and stepping
 * compare values rounded to the field's decimal places, so binary remainders cannot decide whether
 * a bound is passed.
 */
#include "program/preferences/NumericFields.h"

#include "platform/ui/UiServices.h"
#include "platform/widgets/NumericEdit.h"

#include <cmath>

namespace preferences {

namespace {

// Whole-number fields step and compare as whole numbers, decimal fields as exact decimals of the
// field's places.
struct Arithmetic {
    double Step = 1;
    int Places = 0;

    double Value(const platform::NumericEdit& field, const QString& text) const
    {
        const double scale = std::pow(10.0, Places);
        // With two places, 0.30000000000000004 becomes 30 after scaling and rounding, then 0.3,
        // equal to a bound typed as 0.3.
        return std::round(field.NumberOf(text) * scale) / scale;
    }
    double Plus(double value, double delta) const
    {
        const double scale = std::pow(10.0, Places);
        return std::round((value + delta) * scale) / scale;
    }
};

Arithmetic ArithmeticOf(const platform::NumericEdit& field)
{
    if (const auto* real = qobject_cast<const platform::DoubleSingleEdit*>(&field)) {
        // A decimal field set to no places has a separate whole-number step. Field types not
        // recognised here step by 1.
        if (real->DecimalPlaces() == 0)
            return {real->IntegerStep(), 0};
        return {real->DecimalStep(), real->DecimalPlaces()};
    }
    if (const auto* whole = qobject_cast<const platform::LongIntegerEdit*>(&field))
        return {double(whole->Step()), 0};
    return {1, 0};
}

} // namespace

bool NoteNumericChange(platform::NumericEdit& field)
{
    field.SetDataChanged(true);
    return !field.InvalidFlag();
}

bool TakeNumericChange(platform::NumericEdit& field)
{
    // An invalid field keeps its mark, so the refresh is still due once its content has been
    // corrected.
    if (field.InvalidFlag() || !field.DataChanged())
        return false;
    field.SetDataChanged(false);
    return true;
}

void ValidateNumericField(platform::NumericEdit& field, bool& cancel)
{
    const Arithmetic arithmetic = ArithmeticOf(field);
    if (!field.InvalidFlag() && arithmetic.Value(field, field.Text()) >= arithmetic.Value(field, field.Min()))
        return;
    platform::Ui().Beep();
    cancel = true;
}

void StepNumericField(platform::NumericEdit& field, qint16 button, const std::function<void()>& lostFocus)
{
    if (field.InvalidFlag()) {
        platform::Ui().Beep();
        field.setFocus(Qt::OtherFocusReason);
        return;
    }
    if (button != platform::NumericEdit::SpinUp && button != platform::NumericEdit::SpinDown)
        return;
    const bool up = button == platform::NumericEdit::SpinUp;
    const Arithmetic arithmetic = ArithmeticOf(field);
    const double value = arithmetic.Value(field, field.Text());
    // The stepped value is written first and read back for the test, so the comparison uses what
    // the field really shows. With a maximum of 10 and a step of 1, going up from 10 writes 11,
    // fails 11 <= 10, beeps and puts 10 back without calling lostFocus.
    field.SetText(field.Format(arithmetic.Plus(value, up ? arithmetic.Step : -arithmetic.Step)));

    const QString bound = up ? field.Max() : field.Min();
    const double stepped = arithmetic.Value(field, field.Text());
    const double limit = arithmetic.Value(field, bound);
    if (up ? stepped <= limit : stepped >= limit) {
        lostFocus();
        return;
    }
    platform::Ui().Beep();
    field.SetText(bound);
}

} // namespace preferences
