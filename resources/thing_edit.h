// The dialog that edits a Thing.
#pragma once

#include "platform/dialog_template.h"

#include <array>

namespace varlow {

namespace ThingEdit {

enum : ControlId {
    SouthWest = 101,
    NorthEast,
    North,
    NorthWest,
    West,
    South,
    East,
    SouthEast,

    Skill12 = 111,
    Skill3,
    Skill45,
    Deaf,
    Multiplayer,

    X = 117,
    Y,
    Types = 130,

    // Numbers must not repeat within the dialog. Keys follows the angles, which end at 108, and
    // HangingBodies fits between Multiplayer, 115, and X, 117.
    Keys = 109,
    HangingBodies = 116,
    Players = 121,
    Enemies,
    Weapons,
    Bonuses,
    DeadBodies = 126,
    LightSources,
    Decorations,
};

// The categories' numbers have gaps (109, 116, 121 to 124, 126 to 128), so a loop over them needs
// this array, not a range.
inline constexpr std::array<ControlId, 9> CategoryButtons{Players,     Enemies,    Weapons,       Bonuses,     Keys,
                                                          Decorations, DeadBodies, HangingBodies, LightSources};

} // namespace ThingEdit

extern const DialogTemplate ThingEditTemplate;

} // namespace varlow
