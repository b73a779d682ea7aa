// The sixteen colours of the map and of the information windows.
#pragma once

#include "platform/geometry.h"

#include <array>
#include <cstddef>

namespace varlow {

// The values are row numbers of Color16Table, so a colour added or moved here needs the same
// change there.
enum class Colour {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGray,
    DarkGray,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};

inline constexpr std::array<Rgb, 16> Color16Table{{
    {0, 0, 0},
    {0, 0, 160},
    {0, 160, 0},
    {0, 160, 160},
    {160, 0, 0},
    {160, 0, 160},
    {128, 64, 0},
    {160, 160, 160},
    {100, 100, 100},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// Takes only the enumerators above, as the index is not checked: Green is 2 and gives {0, 160, 0}.
constexpr Rgb GetColor16(Colour colour)
{
    return Color16Table[static_cast<std::size_t>(colour)];
}

} // namespace varlow
