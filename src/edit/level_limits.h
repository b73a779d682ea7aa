// What a level can hold. An operation asks before it changes anything, so a refusal leaves the level as it was, with
// its flags and bounds. Whichever function here says no has told the user why.
#pragma once

#include "core/level.h"
#include "edit/geometry.h"

#include <cstdint>
#include <span>

namespace varlow {

inline constexpr MapBox CoordinateRange{INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX};

bool HasRoomFor(ObjectKind kind, int count);
bool FitCoordinateRange(std::span<const MapPoint> points);

} // namespace varlow
