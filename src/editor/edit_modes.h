// The four edit modes, in the order in which Tab goes through them, and what belongs to each.
#pragma once

#include "core/level.h"
#include "resources/commands.h"
#include "resources/editor_menu.h"
#include "resources/help_topics.h"

#include <algorithm>
#include <array>

namespace varlow {

struct ModeInfo {
    ObjectKind kind;
    CommandId command;
    const ModeMenus* menus;
    HelpTopic dialogTopic;
    HelpTopic rotateTopic;
};

inline constexpr std::array<ModeInfo, 4> EditModes{{
    {ObjectKind::Things, Cmd::ThingsMode, &ThingsMenus, HelpTopic::ThingDialog, HelpTopic::RotateThings},
    {ObjectKind::Vertices, Cmd::VerticesMode, &VerticesMenus, HelpTopic::VertexDialog, HelpTopic::RotateVertices},
    {ObjectKind::LineDefs, Cmd::LineDefsMode, &LineDefsMenus, HelpTopic::LineDefDialog, HelpTopic::RotateLineDefs},
    {ObjectKind::Sectors, Cmd::SectorsMode, &SectorsMenus, HelpTopic::SectorDialog, HelpTopic::RotateSectors},
}};

// That of the mode so many steps after this one.
inline const ModeInfo& InfoOf(ObjectKind mode, int steps = 0)
{
    const auto position = std::ranges::find(EditModes, mode, &ModeInfo::kind) - EditModes.begin();
    return EditModes.at((position + steps + std::ssize(EditModes)) % std::ssize(EditModes));
}

} // namespace varlow
