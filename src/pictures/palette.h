// The game's colours.
#pragma once

#include "platform/geometry.h"

#include <array>
#include <optional>

namespace varlow {

inline constexpr int PaletteSize = 256;
using ColourTable = std::array<Rgb, PaletteSize>;

// Stands in for the colours that the WAD files lack.
ColourTable GreyPalette();

// The first palette of PLAYPAL, in which the game shows an unhurt player's view. A missing lump is reported. Throws
// ReadError.
std::optional<ColourTable> ReadGamePalette();

} // namespace varlow
