// BLOCKMAP: the map in blocks of 128 x 128 units, each with the LineDefs that touch it. The game finds walls with it.
#pragma once

#include "platform/files.h"

namespace varlow {

// Appends the lump of the open level. Throws WriteError, also when the lump's 16-bit offsets cannot reach its end.
void WriteBlockmapLump(OutputFile& file);

} // namespace varlow
