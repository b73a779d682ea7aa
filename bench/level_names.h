// The names of the levels that the master directory holds, in its order: what the rebuilding programs go through.
#pragma once

#include "core/master_directory.h"

#include <string>
#include <vector>

namespace varlow {

inline std::vector<std::string> AllLevels()
{
    std::vector<std::string> names;
    for (const MasterDirEntry& entry : MasterDirectory) {
        if (IsLevelMarkerName(entry.name.Text()))
            names.emplace_back(entry.name.Text());
    }
    return names;
}

} // namespace varlow
