// The menus and accelerators of the level editor.
#pragma once

#include "platform/commands.h"

#include <vector>

namespace varlow {

extern const Menu EditorMenu;
extern const std::vector<Accelerator> EditorAccelerators;

// Parts of the menu bar that a key also opens over the map.
extern const Menu InsertObjectMenu;
extern const Menu CheckMenu;

// The menus that change with the edit mode.
struct ModeMenus {
    MenuItem barPopup;
    Menu objectPopup; // for the right button on an object
};
inline constexpr int ModePopupPosition = 3;
extern const ModeMenus ThingsMenus;
extern const ModeMenus LineDefsMenus;
extern const ModeMenus VerticesMenus;
extern const ModeMenus SectorsMenus;

// For the right button where there is no object.
extern const Menu EmptyMapPopup;

} // namespace varlow
