#include "build/level_save.h"

#include "build/level_writer.h"
#include "core/master_directory.h"
#include "core/messages.h"

namespace varlow {

bool SaveLevelFile(const std::string& fileName, std::string_view levelName)
{
    if (!FindLumpEntry(levelName)) {
        ShowNotification("Invalid level name (BUG!)");
        return false;
    }
    const WadFile* openWad = FindOpenWad(fileName);
    if (openWad == &OpenWadList.front()) {
        ShowNotification("You cannot overwrite main wad file !");
        return false;
    }
    // A name that means an open WAD replaces that file, in whatever case it was typed. It has a backup then; any other
    // file is replaced only under its exact name, about which the user was asked.
    return WriteLevelWad(openWad ? ResolveFileName(fileName).value_or(fileName).string() : fileName, levelName);
}

} // namespace varlow
