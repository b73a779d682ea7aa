// Cutting a Sector in two with a new LineDef. What cannot be done is reported and changes nothing.
#pragma once

namespace varlow {

// The LineDef runs between two Vertices of the Sector's boundary. What lies on its left, pillars and holes included,
// becomes a new Sector.
bool DivideSector(int from, int to);

// The same from the middle of one LineDef to the middle of another.
bool DivideSectorAlongLineDefs(int fromLineDef, int toLineDef);

} // namespace varlow
