// "Preferences": changes options for the rest of the program's run. Nothing changes before OK.
#pragma once

#include "core/dialog_support.h"
#include "dialogs/preferences_host.h"
#include "dialogs/texture_name_picker.h"

#include <map>
#include <string>

namespace varlow {

class TPreferencesDialog final : public TCenterDialog {
public:
    TPreferencesDialog(TWindow* parent, PreferencesHost& host);

private:
    void ShowName(TextureNamePicker& picker, const NameBoxIds& ids, std::string& option);
    void CmOk() override;
    bool ApplyMaxUndo();

    PreferencesHost& Host;
    // What each name option will become.
    std::map<std::string*, Name8> Names;
    TextureNamePicker WallPicker;
    TextureNamePicker FlatPicker;
};

} // namespace varlow
