// The menu and the keys that are in force while no level is edited.
#pragma once

#include "platform/commands.h"

#include <vector>

namespace varlow {

extern const Menu MainMenu;
extern const std::vector<Accelerator> MainAccelerators;

} // namespace varlow
