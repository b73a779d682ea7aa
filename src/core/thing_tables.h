// The Thing types of each game, row by row. game_tables.h looks them up.
#pragma once

#include <span>
#include <string_view>

namespace varlow {

inline constexpr int HighestThingType = 3006;

struct ThingTypeRow {
    int type;
    std::string_view sprite;
    int radius;
    int flags;
    std::string_view description;
};

// DOOM II has the same table as DOOM.
extern const std::span<const ThingTypeRow> DoomThingTypes;
extern const std::span<const ThingTypeRow> HereticThingTypes;

} // namespace varlow
