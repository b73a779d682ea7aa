// The level as WAD files store it: which level is open, and loading it.
#pragma once

#include "core/level.h"
#include "core/master_directory.h"

#include <array>
#include <string>
#include <string_view>

namespace varlow {

// Such as E1M1 or MAP01; empty while no level is open.
extern std::string LevelName;

// The lumps that a save copies as they are stored when it does not rebuild the map structures.
inline constexpr std::array<std::string_view, 6> StoredMapLumpNames{"VERTEXES", "SEGS",   "SSECTORS",
                                                                    "NODES",    "REJECT", "BLOCKMAP"};
// Those of the open level, as they were read with it or written by its last save, so that a save never copies them
// from a file that may have been written since. A lump that the level lacks is empty.
extern std::array<Bytes, StoredMapLumpNames.size()> StoredMapLumps;
const Bytes& StoredMapLump(std::string_view name);
// That level's marker in the master directory, or null.
const MasterDirEntry* CurrentLevelEntry();

// Reads a level, drops the Vertices that no LineDef uses and leaves the change flags alone. References to objects that
// the level lacks are repaired and reported. A level with too many objects is reported and refused: the result is false
// and no level is open. A missing marker is fatal. Throws ReadError.
bool LoadLevelObjects(std::string_view name);
// Opens an empty level in the place of an existing one, whose stored lumps it keeps. A missing marker is fatal. Throws
// ReadError.
void CreateEmptyLevel(std::string_view name);
// No level is open afterwards, and nothing counts as changed.
void CloseLevel();

} // namespace varlow
