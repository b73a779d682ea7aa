/*
 * Lists the sides in the level and gives a side its own SideDef on request. SideDefSharing counts
 * the users once, when it is constructed, and afterwards follows only the changes made through
 * Own.
 */
#include "edit/sides.h"

#include "edit/level_limits.h"
#include "edit/object_store.h"

namespace varlow {

int SectorOn(LineDefSide side)
{
    return side.lineDef == NoObject ? NoObject : SectorOn(LevelLineDefs[side.lineDef], side.side);
}

Sides AllSides()
{
    Sides sides;
    for (int lineDef = 0; lineDef < LineDefCount(); ++lineDef)
        for (const Side side : BothSides)
            if (LevelLineDefs[lineDef].SideDefOn(side) != NoObject)
                sides.push_back({lineDef, side});
    return sides;
}

Sides SidesFacing(int sector)
{
    Sides sides = AllSides();
    std::erase_if(sides, [&](LineDefSide side) { return SectorOn(side) != sector; });
    return sides;
}

SideDefSharing::SideDefSharing() : UseCounts(MaxObjectCount)
{
    for (const LineDefSide side : AllSides())
        ++UseCounts[side.SideDefNumber()];
}

SideDef* SideDefSharing::Own(LineDefSide side)
{
    // When three sides share, the first two calls copy, taking the count from 3 to 1, and the
    // third keeps the original. A copy's own count stays 0, which also passes as unshared.
    if (const int sideDef = side.SideDefNumber(); UseCounts[sideDef] > 1) {
        if (!HasRoomFor(ObjectKind::SideDefs, 1))
            return nullptr;
        --UseCounts[sideDef];
        LevelLineDefs[side.lineDef].SideDefOn(side.side) = AddSideDef(sideDef);
    }
    return &LevelSideDefs[side.SideDefNumber()];
}

} // namespace varlow
