// What Save and Save as do once the file and the level's name are chosen.
#pragma once

#include <string>
#include <string_view>

namespace varlow {

// Saves the open level under the marker `levelName`, which the master directory must know, and backs up the file that
// is in the way. Afterwards LevelName is that name and the file is the newest patch WAD. The main WAD is refused.
// After a failure the user has been told, and neither a file nor anything in memory has changed.
bool SaveLevelFile(const std::string& fileName, std::string_view levelName);

} // namespace varlow
