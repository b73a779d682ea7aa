/*
 * Puts numbers and flag bits into a dialog's controls and later reads them back into the record,
 * noting changed numbers as ticks.
 */
#include "dialogs/fields.h"

namespace varlow {

void ShowNumber(const TEdit& edit, int stored, NumberLimits limits)
{
    // `limits` is a copy, so the tolerated value applies to this edit alone.
    limits.range.tolerated = stored;
    edit.SetValidator(limits.range);
    edit.SetTextLimit(limits.characters);
    edit.SetNumber(stored);
}

void ReadNumber(const TEdit& edit, std::int16_t& value, TickSet& ticks, ControlId tick)
{
    // Must come before the assignment, after which the two would be equal.
    if (edit.Number() != value)
        ticks.insert(tick);
    value = static_cast<std::int16_t>(edit.Number());
}

void ShowFlags(const TDialog& dialog, std::span<const FlagBox> boxes, int flags,
               const std::function<void(ControlId)>& onClick)
{
    for (const FlagBox& flag : boxes) {
        const TCheckBox box(dialog, flag.box);
        box.SetChecked((flags & flag.bit) != 0);
        box.OnClick([onClick, tick = flag.tick] { onClick(tick); });
    }
}

void ReadFlags(const TDialog& dialog, std::span<const FlagBox> boxes, std::int16_t& flags)
{
    // Changes one mask at a time: flags 5 with the box for bit 4 unticked become 1.
    for (const FlagBox& flag : boxes)
        flags =
            static_cast<std::int16_t>(TCheckBox(dialog, flag.box).IsChecked() ? flags | flag.bit : flags & ~flag.bit);
}

} // namespace varlow
