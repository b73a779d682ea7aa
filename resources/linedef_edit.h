// The dialog that edits a LineDef and its two SideDefs.
#pragma once

#include "resources/name_box.h"

#include <array>

namespace varlow {

namespace LineDefEdit {

// Values must differ from each other and from those in FirstSide and SecondSide, which share the
// dialog; the compiler accepts duplicates without complaint.
enum : ControlId {
    Textures = 101,
    Types = 107,
    NewTag = 123,

    Doors = 108,
    Special = 129,
    // Counts on from Special, so these three are 130 to 132. One more after LowerFloors would get
    // 133, which is Impassable.
    Ceilings,
    RaiseFloors,
    LowerFloors,
    MovingThings = 147,

    // The flags run from 133 to 141, right up to Tag at 142.
    Impassable = 133,
    BlocksMonsters,
    TwoSided,
    UpperUnpegged,
    LowerUnpegged,
    Secret,
    BlocksSound,
    NotOnMap,
    AlreadyOnMap,

    Tag = 142,
    StartVertex,
    EndVertex,
};

inline constexpr std::array<ControlId, 6> CategoryButtons{Doors,       Ceilings,     RaiseFloors,
                                                          LowerFloors, MovingThings, Special};

// Of every edit, in characters.
inline constexpr int EditLength = 8;

struct SideControls {
    ControlId number, newSideDef, xOffset, yOffset, sector;
    NameBoxIds upper, lower, normal;
};
// The names come in the order upper, lower, normal, each as box, clear, copy: here the upper name
// has its box at 160, clear at 115 and copy at 105.
inline constexpr SideControls FirstSide{145, 111, 106, 109, 148, {160, 115, 105}, {161, 114, 104}, {162, 113, 103}};
inline constexpr SideControls SecondSide{146, 110, 120, 121, 149, {163, 127, 119}, {164, 126, 118}, {165, 125, 117}};

} // namespace LineDefEdit

extern const DialogTemplate LineDefEditTemplate;

} // namespace varlow
