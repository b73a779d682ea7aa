// The map structures of the open level, built in the most obvious way: every candidate against every seg, every LineDef
// against every block. It shares no code with the editor's builders, whose shortcuts must not change a byte.
#pragma once

#include "support/wad_builder.h"

namespace varlow::test {

// VERTEXES, SEGS, SSECTORS, NODES and BLOCKMAP.
Lumps BuildPlainly(int splitFactor);

} // namespace varlow::test
