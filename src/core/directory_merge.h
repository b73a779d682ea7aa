// How the directories of WAD files add up to the master directory.
#pragma once

#include "core/master_directory.h"

#include <span>
#include <vector>

namespace varlow {

std::vector<MasterDirEntry> MainWadEntries(const WadFile& mainWad);

// A level of the patch takes the places of that level's entries and of no others; any other lump replaces the first
// entry of its name. What is new is appended. The status text tells of each change.
std::vector<MasterDirEntry> MergePatchWad(std::span<const MasterDirEntry> entries, const WadFile& patch);

} // namespace varlow
