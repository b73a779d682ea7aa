/*
 * Closes the level before the WAD files, and ends the log after everything else.
 */
#include "core/shutdown.h"

#include "core/level_lumps.h"
#include "core/log.h"
#include "core/master_directory.h"
#include "core/texture_lists.h"

namespace varlow {

void ShutdownCleanup()
{
    CloseLevel();
    FreeWallTextureList();
    FreeFlatList();
    CloseAllWads();
    EndLog();
}

} // namespace varlow
