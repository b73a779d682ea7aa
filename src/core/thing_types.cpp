// Every Thing is looked up here at every repaint, so each lookup is an index by type.
#include "core/game_tables.h"
#include "core/master_directory.h"
#include "core/options.h"
#include "core/text.h"
#include "core/thing_tables.h"

#include <array>

namespace varlow {

namespace {

// One slot for each type from 0 to 3006, so the type itself is the index.
template <class Value>
using ByType = std::array<Value, HighestThingType + 1>;

// Stands in for every type without a row, and is recognised by its address. Flags of -1 have all
// bits set, so an unknown type passes a test against any non-zero flag.
constexpr ThingTypeRow UnknownType{0, "------", 255, -1, {}};

constexpr int TeleportExit = 14;
constexpr int SpawnSpot = 87;
constexpr int BossShooter = 89;
constexpr int BarrelOrPod = 2035;

// Computed at compile time, so a listed type above 3006 would not compile. Types in no list stay
// white.
constexpr ByType<Colour> AlternateColours = [] {
    ByType<Colour> colours{};
    colours.fill(Colour::White);
    const auto paint = [&](Colour colour, std::initializer_list<int> types) {
        for (const int type : types)
            colours[type] = colour;
    };
    paint(Colour::Blue, {2001, 2002, 2005});
    paint(Colour::Green, {1, 2, 3, 4});
    paint(Colour::Cyan, {2007, 2008, 2010, 2011, 2018, 2047});
    paint(Colour::Red, {9, 58, 65, 68, 69, 84, 3001, 3002, 3004, 3006});
    paint(Colour::Magenta, {5, 6, 13, 2014, 2015});
    paint(Colour::Brown,
          {10, 12, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,  41,
           42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 59, 60, 61, 62, 63, 70, 2028});
    paint(Colour::LightBlue, {82, 2003, 2004, 2006});
    paint(Colour::LightGreen, {11});
    paint(Colour::LightCyan, {17, 2012, 2019, 2046, 2048, 2049});
    paint(Colour::LightRed, {7, 16, 64, 66, 67, 71, 88, 89, 3003, 3005});
    paint(Colour::LightMagenta, {8, 38, 39, 40, 83, 2013, 2022, 2023, 2024, 2025, 2026, 2045});
    paint(Colour::Yellow, {14, 87, 2035});
    return colours;
}();

bool IsIndexed(int type)
{
    return type >= 0 && type <= HighestThingType;
}

// The result points into the table, which must outlive it. A row whose type is outside 0 to 3006
// makes at() throw, and of two rows with one type the later wins.
ByType<const ThingTypeRow*> Indexed(std::span<const ThingTypeRow> table)
{
    ByType<const ThingTypeRow*> rows{};
    rows.fill(&UnknownType);
    for (const ThingTypeRow& row : table)
        rows.at(row.type) = &row;
    return rows;
}

// Both indexes are built once, at the first call, but the game is chosen at every call, so a
// change of GameKind takes effect at once. Types outside the index, such as -1 or 3007, get
// UnknownType without touching the arrays.
const ThingTypeRow& RowOf(int type)
{
    static const auto doom = Indexed(DoomThingTypes);
    static const auto heretic = Indexed(HereticThingTypes);
    return IsIndexed(type) ? *(GameKind == Game::Heretic ? heretic : doom)[type] : UnknownType;
}

} // namespace

std::string ThingTypeDescription(int type)
{
    const ThingTypeRow& row = RowOf(type);
    // Compares addresses, not contents, so a table row counts as known whatever it holds.
    return &row == &UnknownType ? Format("<UNKNOWN %d>", type) : std::string(row.description);
}

std::string_view ThingTypeSprite(int type)
{
    return RowOf(type).sprite;
}

int ThingTypeRadius(int type)
{
    return RowOf(type).radius;
}

int ThingTypeFlags(int type)
{
    return RowOf(type).flags;
}

// The alternate colours depend on the type alone and not on the game. Otherwise the first matching
// class decides, so the order of the tests matters for a type with several flags, and the single
// types below are reached only by those in none of the four classes.
Colour ThingTypeColour(int type)
{
    if (OptAltThingColours)
        return IsIndexed(type) ? AlternateColours[type] : Colour::White;

    const int flags = ThingTypeFlags(type);
    if (flags & ThingClass::Player)
        return Colour::Green;
    if (flags & ThingClass::Monster)
        return Colour::LightRed;
    if (flags & ThingClass::Weapon)
        return Colour::Brown;
    if (flags & ThingClass::Item)
        return Colour::LightGreen;
    if (type == BarrelOrPod)
        return Colour::Magenta;
    if (type == TeleportExit || type == SpawnSpot || type == BossShooter)
        return Colour::Yellow;
    return Colour::White;
}

} // namespace varlow
