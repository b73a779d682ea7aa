// Turning a Sector into a working door or lift: the types, flags and directions of its LineDefs, and the textures that
// its movement uncovers. A Sector that does not suit is reported and left alone.
#pragma once

namespace varlow {

void BuildDoor(int sector);
void BuildLift(int sector);

} // namespace varlow
