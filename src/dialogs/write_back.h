// Stores an edited record in the level, and sets the change flags as far as it differs from the one that was there.
#pragma once

#include "core/level.h"

namespace varlow {

void WriteBack(int number, const Thing& thing);
void WriteBack(int number, const Vertex& vertex);
void WriteBack(int number, const LineDef& lineDef);
void WriteBack(int number, const SideDef& sideDef);
void WriteBack(int number, const Sector& sector);

} // namespace varlow
