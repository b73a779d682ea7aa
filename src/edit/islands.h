// The pillars and holes of a Sector that is being divided. An island is a group of sides that hang together, and
// belongs to one of the two parts as a whole.
#pragma once

#include "edit/sides.h"

#include <vector>

namespace varlow {

// The sides that still face the Sector once one part has been given away, without those that bound the other part from
// one end of the cut to the other.
std::vector<Sides> FindIslands(int sector, int cutStart, int cutEnd);

// Whether some of the island is inside a clockwise loop, or outside a counter-clockwise one.
bool LiesRightOf(const Sides& loop, const Sides& island);

} // namespace varlow
