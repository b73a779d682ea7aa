// Lining up the textures of neighbouring walls, and the heights of a flight of Sectors. The SideDefs of selected
// LineDefs come from SideDefsOfLineDefs, which puts those of the LineDef that was selected first at the head.
#pragma once

#include "core/level.h"
#include "edit/selection.h"

namespace varlow {

// The first offset that was last asked for, which is proposed the next time. It starts at 0.
extern int AlignXInitialOffset;

// Makes the textures level with that of the head.
void AlignTextureYOffsets(const Selection& sideDefs);

struct XAlignment {
    Side side = Side::First;   // SideDefs on the other side of their LineDef are skipped
    bool checkTexture = false; // stop at a texture that differs from the first
    bool askOffset = false;    // otherwise the first offset is 0
};
// Lets the texture of the head run on along a chain of LineDefs. A break in the chain is reported; what was aligned up
// to there stays so.
void AlignTextureXOffsets(const Selection& sideDefs, const XAlignment& how);

// Even steps from the height of the head to that of the tail.
void SpreadFloorHeights(const Selection& sectors);
void SpreadCeilingHeights(const Selection& sectors);

} // namespace varlow
