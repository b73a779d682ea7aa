// The flats and heights of a floor and a ceiling, which the Sector and Preferences dialogs show alike.
#pragma once

#include "resources/name_box.h"

namespace varlow {

namespace FloorCeiling {

enum : ControlId { Flats = 200, FloorHeight = 204, CeilingHeight = 208 };
inline constexpr NameBoxIds FloorTexture{201, 203, 205};
inline constexpr NameBoxIds CeilingTexture{206, 209, 210};

// Both names and both heights, to stand on the left of the list Flats.
layout::Item Fields();

} // namespace FloorCeiling

} // namespace varlow
