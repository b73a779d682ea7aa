// The two sides of a LineDef as things of their own. A side runs so that the Sector that it faces is on its right.
#pragma once

#include "core/level.h"

#include <vector>

namespace varlow {

struct LineDefSide {
    int lineDef = NoObject;
    Side side = Side::First;

    int SideDefNumber() const { return LevelLineDefs[lineDef].SideDefOn(side); }
    int From() const { return side == Side::First ? LevelLineDefs[lineDef].start : LevelLineDefs[lineDef].end; }
    int To() const { return side == Side::First ? LevelLineDefs[lineDef].end : LevelLineDefs[lineDef].start; }
};

using Sides = std::vector<LineDefSide>;

// NoObject for no LineDef, no SideDef or no Sector.
int SectorOn(LineDefSide side);

// Those that have a SideDef, in the order of their LineDefs.
Sides AllSides();
Sides SidesFacing(int sector);

// Some tools pack a level by letting equal sides share one SideDef. This changes one side without changing the others.
class SideDefSharing {
public:
    SideDefSharing();

    // The side's SideDef, which is first copied if it is shared. Null when there is no room for that, which is
    // reported.
    SideDef* Own(LineDefSide side);

private:
    std::vector<int> UseCounts;
};

} // namespace varlow
