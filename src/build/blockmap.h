// BLOCKMAP: the map in blocks of 128 x 128 units, each with the LineDefs that touch it. The game finds walls with it.
#pragma once

#include "platform/files.h"

namespace varlow {

// The furthest word at which the game itself finds a list: it reads the offsets as signed 16-bit words.
constexpr int GameBlockmapReach = 32767;

// The furthest east or north of the origin at which the game's walls hold. It takes positions relative to the origin in
// 16.16 fixed point, and looks up the blocks where a thing's box will be after its next step: once that passes 32767
// units the thing finds no walls at all. A walking monster steps by its whole speed from wherever it stopped, which may
// be right against the wall, and the fastest, DOOM's Cyberdemon and Heretic's Maulotaur, step 16 units; a running
// player's step is cut to at most 15.
constexpr int GameBlockmapExtent = 32751;

// What of a BLOCKMAP the game can reach.
struct BlockmapReach {
    bool lists = true;    // every list begins within GameBlockmapReach
    bool vertices = true; // every Vertex lies within GameBlockmapExtent of the origin
};

// Appends the lump of the open level: one list for each block, or, where that would leave a list beyond the game's
// reach, one list for each group of blocks with the same LineDefs. Says what of it is within the game's reach. Throws
// WriteError when the lump's 16-bit offsets cannot reach its end even so.
BlockmapReach WriteBlockmapLump(OutputFile& file);

} // namespace varlow
