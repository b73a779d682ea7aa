// The editor's side of saving: the questions, and the choice of the file. A save that is called off or fails leaves the
// level, its name and its undo history as they were.
#pragma once

#include "platform/file_dialog.h"
#include "platform/window.h"

#include <optional>
#include <string>

namespace varlow {

class LevelSaver {
public:
    explicit LevelSaver(TWindow& editor) : Editor(editor) {}

    // False when nothing was saved.
    bool SaveLevel();
    // Asks for another level's name first.
    void SaveLevelAs();
    // Asks about unsaved changes, if there are any. True when the level may now be closed.
    bool OfferToSave();

private:
    bool SaveUnder(const std::string& levelName);
    std::optional<std::string> AskSaveFileName(const std::string& levelName);

    TWindow& Editor;
    FileDialogSettings SaveDialogData{.filter = "Wad Files (*.WAD)|*.WAD|All Files (*.*)|*.*|"};
};

} // namespace varlow
