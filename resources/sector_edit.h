// The dialog that edits a Sector.
#pragma once

#include "resources/floor_ceiling.h"

namespace varlow {

namespace SectorEdit {
enum : ControlId { Specials = 100, Light, Tag, NewTag };
}

extern const DialogTemplate SectorEditTemplate;

} // namespace varlow
