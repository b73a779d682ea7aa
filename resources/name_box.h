// A texture or flat name in a frame, with a button that clears it and one that copies the name chosen in a list.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

struct NameBoxIds {
    ControlId box;
    ControlId clear;
    ControlId copy;
};

namespace layout {

inline constexpr int NameWidth = 10;

// In both, the copy button stands next to the list and points at the name.
Item NameLeftOfList(const NameBoxIds& ids);
Item NameRightOfList(const NameBoxIds& ids);

} // namespace layout

} // namespace varlow
