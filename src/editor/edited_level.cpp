/*
 * Ties the globally held level, name lists and undo store to one object's lifetime. Open loads
 * them and then resets the undo store and change flags, and the destructor releases everything.
 */
#include "editor/edited_level.h"

#include "core/level_lumps.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/texture_lists.h"
#include "core/undo.h"

namespace varlow {

std::unique_ptr<EditedLevel> EditedLevel::Open(std::string_view name, bool isNew)
{
    const LongOperation loading;
    try {
        if (isNew)
            CreateEmptyLevel(name);
        else if (!LoadLevelObjects(name))
            return nullptr;
        LoadWallTextureList();
        LoadFlatList();
    } catch (const ReadError& error) {
        // No EditedLevel exists yet to clean up, so whatever was loaded before the error is
        // released by hand.
        CloseLevel();
        FreeWallTextureList();
        FreeFlatList();
        ShowNotification(NamesFiles, "%s", error.what());
        return nullptr;
    }

    WriteLog(": Editing %s...\n", name);
    ResetUndoStore();
    LevelChanged = LevelGeometryChanged = false;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<EditedLevel>(new EditedLevel);
}

EditedLevel::~EditedLevel()
{
    WriteLog(": Finished editing %s...\n", LevelName);
    ReleaseUndoStore();
    CloseLevel();
    FreeWallTextureList();
    FreeFlatList();
}

} // namespace varlow
