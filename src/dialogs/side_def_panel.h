// The part of the LineDef dialog that shows one side's SideDef. It edits a copy, and is disabled while there is none.
#pragma once

#include "core/level.h"
#include "dialogs/copy_ticks.h"
#include "dialogs/texture_name_picker.h"
#include "resources/confirm_copy.h"
#include "resources/linedef_edit.h"

#include <array>

namespace varlow {

constexpr const LineDefEdit::SideControls& ControlsOf(Side side)
{
    return side == Side::First ? LineDefEdit::FirstSide : LineDefEdit::SecondSide;
}

class SideDefPanel {
public:
    SideDefPanel(const TDialog& dialog, Side side, TextureNamePicker& picker, TickSet& ticks);
    SideDefPanel(const SideDefPanel&) = delete;
    SideDefPanel& operator=(const SideDefPanel&) = delete;

    // Drops what was entered for the SideDef before, and its ticks.
    void ShowSideDefValues(int sideDef);
    const SideDef& ReadSideDefControls();

private:
    struct NameField {
        NameBoxIds ids;
        Name8& name;
        ControlId tick;
    };
    struct NumberField {
        TEdit edit;
        std::int16_t& value;
        ControlId tick;
        TRangeValidator range;
    };

    const TextureNamePicker& Picker;
    TickSet& Ticks;
    const ConfirmLineDef::SideBoxes Boxes;
    SideDef SideDefCopy;
    const std::array<NameField, 3> Names;
    const std::array<NumberField, 3> Numbers;
};

} // namespace varlow
