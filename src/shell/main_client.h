// The frame's client while no level is edited: an empty window that handles the commands of the main menu.
#pragma once

#include "core/wad_file.h"
#include "platform/file_dialog.h"
#include "platform/frame_window.h"

#include <optional>
#include <string>

namespace varlow {

class TMainClient final : public TPlainWindow {
public:
    TMainClient();

private:
    using FileChooser = std::optional<std::string> (*)(FileDialogSettings&);

    std::optional<std::string> AskForFile(FileChooser choose);
    void BuildIntoChosenFile(WadType type);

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

    FileDialogSettings FileDialogData{"Wad Files (*.WAD)|*.WAD|Raw Files (*.RAW)|*.RAW|All Files (*.*)|*.*|"};
};

} // namespace varlow
