// The buttons of the tool bar in the main menu and in the editor.
#pragma once

#include "platform/bitmap.h"
#include "platform/commands.h"

#include <vector>

namespace varlow {

struct ToolButton {
    CommandId command = 0;
    Xpm picture = nullptr; // 20 x 20 pixels in at most 16 colours
};
using ButtonGroup = std::vector<ToolButton>;
// Separators stand between the groups.
using ToolBarLayout = std::vector<ButtonGroup>;

extern const ToolBarLayout MainToolBar;
extern const ToolBarLayout EditorToolBar;

} // namespace varlow
