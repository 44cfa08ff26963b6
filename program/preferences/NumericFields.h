#pragma once
// The handler pattern every numeric field of the preference dialogs follows: Change notes the change
// and stores a valid value, losing the focus after a change refreshes the sample, Validate keeps the
// focus in an invalid or too small field, and the spin buttons step within the bounds.

#include <functional>

#include <QtGlobal>

namespace platform {
class NumericEdit;
}

namespace preferences {

// Change: marks the field changed; true when its content is a valid number that may be stored.
bool NoteNumericChange(platform::NumericEdit& field);
// LostFocus: true (and the mark cleared) when a valid content changed since; the caller then refreshes.
bool TakeNumericChange(platform::NumericEdit& field);
// Validate: beeps and sets cancel when the content is invalid or below the minimum. The maximum is
// not tested here.
void ValidateNumericField(platform::NumericEdit& field, bool& cancel);
// ButtonHit: steps the content up (3) or down (4) by the field's step. Inside the bounds lostFocus runs
// (the sample refreshes when the value changed); past a bound the beep sounds and the content becomes
// the bound. An invalid field beeps and takes the focus.
void StepNumericField(platform::NumericEdit& field, qint16 button, const std::function<void()>& lostFocus);

} // namespace preferences
