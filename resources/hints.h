// What the program says about the command under the pointer.
#pragma once

#include "platform/commands.h"

#include <string_view>

namespace varlow {

// The long hint, followed by a line break and the tool tip if there is one. Empty for a command that has no hint.
std::string_view HintText(CommandId command);

} // namespace varlow
