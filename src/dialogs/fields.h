// Moving numbers and flags between a dialog's controls and the record that it edits.
#pragma once

#include "dialogs/copy_ticks.h"
#include "platform/controls.h"

#include <cstdint>
#include <functional>
#include <span>

namespace varlow {

struct NumberLimits {
    TRangeValidator range;
    int characters = 6;
};
inline constexpr NumberLimits HeightLimits{{-16384, 16383}};
inline constexpr TRangeValidator TagRange{0, 32767};

// The limits hold for what the user types. A stored value outside them may stay as it is: levels have such values, and
// editing one attribute must not force a change of another.
void ShowNumber(const TEdit& edit, int stored, NumberLimits limits);
// Adds `tick` when the number differs from `value`.
void ReadNumber(const TEdit& edit, std::int16_t& value, TickSet& ticks, ControlId tick);

struct FlagBox {
    ControlId box;
    std::int16_t bit;
    ControlId tick;
};

// From now on a click on a box passes its tick to `onClick`.
void ShowFlags(const TDialog& dialog, std::span<const FlagBox> boxes, int flags,
               const std::function<void(ControlId)>& onClick);
// Bits without a box stay as they are.
void ReadFlags(const TDialog& dialog, std::span<const FlagBox> boxes, std::int16_t& flags);

} // namespace varlow
