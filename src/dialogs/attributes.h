// The attributes that can be copied from one object to another, each with its check box in a confirm dialog.
#pragma once

#include "core/level.h"
#include "resources/confirm_copy.h"

#include <vector>

namespace varlow {

template <class Record>
struct Attribute {
    ControlId box;
    void (*copy)(Record& target, const Record& source);
};
template <class Record>
using Attributes = std::vector<Attribute<Record>>;

extern const Attributes<Thing> ThingAttributes;
extern const Attributes<Vertex> VertexAttributes;
extern const Attributes<Sector> SectorAttributes;
// Without the flags and the SideDefs, which count only while a box of their own is ticked.
extern const Attributes<LineDef> LineDefAttributes;
extern const Attributes<LineDef> LineDefFlagAttributes;
const Attributes<SideDef>& SideDefAttributes(Side side);

constexpr const ConfirmLineDef::SideBoxes& ConfirmBoxesOf(Side side)
{
    return side == Side::First ? ConfirmLineDef::FirstSide : ConfirmLineDef::SecondSide;
}

} // namespace varlow
