// Writes the open level as a patch WAD of its marker and ten lumps. The map structures (SEGS, SSECTORS, NODES, REJECT
// and BLOCKMAP) are rebuilt when the geometry has changed and the user agrees, and are otherwise copied.
#pragma once

#include <string>
#include <string_view>

namespace varlow {

// Makes the new file the newest patch WAD and `levelName` the open level's name, and clears the change flags; only a
// declined rebuild leaves LevelGeometryChanged set. A failure is reported and changes nothing. A rebuilt level that the
// game itself cannot load is saved all the same, and the user is told why.
bool WriteLevelWad(const std::string& fileName, std::string_view levelName);

} // namespace varlow
