// The frame's client while no level is edited: an empty window that handles the commands of the main menu.
#pragma once

#include "platform/frame_window.h"

namespace varlow {

class TMainClient final : public TPlainWindow {
public:
    TMainClient();

private:
    void CmOpenPatchWad();
    void CmSaveObject();
    void CmBuildMainWad();
    void CmGroupWads();
    void CmInsertRawFile();
    void CmExtractObject();
    void CmListWadFiles();
    void CmListMasterDirectory();
    void CmDumpEntry();
    void CmEditLevel();
    void CmCreateLevel();
    void CmViewSprites();
    void CmViewWallTextures();
    void CmViewFloorTextures();
    void CmExit();
    void CmHelpMainMenu();
};

} // namespace varlow
