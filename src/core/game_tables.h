// The games' vocabulary: what the numbers in a level mean. Sector specials and Thing types follow GameKind.
#pragma once

#include "core/colours.h"
#include "core/level.h"

#include <string>
#include <string_view>

namespace varlow {

std::string_view ObjectKindName(ObjectKind kind);
std::string_view ObjectKindPluralName(ObjectKind kind);
std::string_view EditModeName(ObjectKind kind);

// Both begin with a two-character trigger code and a blank.
std::string_view LineDefTypeShortName(int type);
std::string_view LineDefTypeDescription(int type);
// Two characters for each of the nine flags.
std::string LineDefFlagsSummary(int flags);

std::string_view SectorTypeShortName(int special);
std::string_view SectorTypeDescription(int special);

namespace ThingClass {
enum : int { Other = 0, Item = 0x02, Monster = 0x40, Player = 0x100, Weapon = 0x200 };
}

std::string ThingTypeDescription(int type);
std::string_view ThingTypeSprite(int type);
int ThingTypeRadius(int type);
// The ThingClass bit of the type, or every bit for a type that the game does not have.
int ThingTypeFlags(int type);
Colour ThingTypeColour(int type);
std::string ThingAngleName(int angle);
std::string ThingFlagsSummary(int flags);

} // namespace varlow
