// The four dialogs that ask which attributes of an edited object go to the rest of the selection.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace ConfirmThing {
enum : ControlId { Type = 102, Angle = 103, X = 105, Y, Skill12, Skill3, Skill45, Deaf, Multiplayer };
}

namespace ConfirmVertex {
enum : ControlId { X = 101, Y };
}

namespace ConfirmSector {
enum : ControlId { Special = 102, Light, Tag, FloorTexture, FloorHeight, CeilingTexture, CeilingHeight };
}

namespace ConfirmLineDef {

enum : ControlId {
    Type = 102,
    Flags,
    Tag,
    StartVertex,
    EndVertex,

    Impassable = 133,
    BlocksMonsters,
    TwoSided,
    UpperUnpegged,
    LowerUnpegged,
    Secret,
    BlocksSound,
    NotOnMap,
    AlreadyOnMap,
};

struct SideBoxes {
    ControlId sideDef; // the others count only while this one is ticked
    ControlId upper, normal, lower, xOffset, yOffset, sector;
};
inline constexpr SideBoxes FirstSide{107, 110, 111, 112, 113, 114, 115};
inline constexpr SideBoxes SecondSide{108, 117, 118, 119, 120, 121, 122};

} // namespace ConfirmLineDef

extern const DialogTemplate ConfirmThingTemplate;
extern const DialogTemplate ConfirmVertexTemplate;
extern const DialogTemplate ConfirmSectorTemplate;
extern const DialogTemplate ConfirmLineDefTemplate;

} // namespace varlow
