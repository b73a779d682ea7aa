// Drawing a level by hand: LineDefs from Vertices, and a Sector from LineDefs. What cannot be done is reported, gives
// nothing and changes nothing.
#pragma once

#include "edit/selection.h"

#include <optional>

namespace varlow {

// Joins each Vertex to the one that was selected after it, and with `closeRing` the last of three or more to the first.
// A LineDef that is there already serves, whichever way it runs. Returns them all, the one that closes the ring at the
// tail.
std::optional<Selection> AddLineDefsAlong(const Selection& vertices, bool closeRing);

// Gives a free side of each LineDef to a new Sector, and returns that. A wall becomes a passage, and the Sector takes
// after its neighbour there.
std::optional<int> AddSectorOn(const Selection& lineDefs);

} // namespace varlow
