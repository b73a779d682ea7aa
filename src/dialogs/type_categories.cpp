/*
 * Holds the type numbers offered for LineDefs, Things and Sectors, and filters them for the
 * current game. Entries marked D2 share the tables with the DOOM ones, and AvailableTypes drops
 * them or removes the mark. The public functions build a fresh list on each call, so the result
 * follows GameKind at that moment. The two Find functions work on such filtered lists, where an
 * entry is a plain type number.
 */
#include "dialogs/type_categories.h"

#include "core/master_directory.h"

#include <algorithm>

namespace varlow {

namespace {

// Marks a type that only DOOM II has.
constexpr int D2 = 0x8000;

// Pairs the tables of the two families of games. LineDefs do without it, as their one table serves
// every game.
template <class Table>
struct ForEachGame {
    Table doom; // and DOOM II
    Table heretic;

    // Whatever is not Heretic gets the DOOM table, so AvailableTypes still has to sort out the
    // DOOM II entries.
    const Table& Current() const { return GameKind == Game::Heretic ? heretic : doom; }
};

// clang-format off
const TypeCategories LineDefCategoryTable{
    // Doors
    {0, 1, 26, 27, 28, 63, 29, 90, 4, 31, 32, 34, 33, 61, 103, 50, 86, 2, 46, 42, 75, 3, 76, 16, D2|99, D2|100,
     D2|105, D2|106, D2|107, D2|108, D2|109, D2|110, D2|111, D2|112, D2|113, D2|114, D2|115, D2|116, D2|117, D2|118,
     D2|133, D2|134, D2|135, D2|136, D2|137},
    // Ceilings
    {43, 41, 72, 44, 40, D2|25, D2|49, D2|85, D2|141},
    // Raise Floors
    {69, 18, 20, 22, 95, 47, 5, 14, 30, 93, 59, 66, 67, 15, 92, 58, 96, 64, 101, 91, 24, 65, 94, 56, D2|55, D2|119,
     D2|128, D2|129, D2|130, D2|131, D2|132, D2|140},
    // Lower Floors
    {45, 60, 102, 82, 83, 19, 38, 70, 71, 98, 36, 23, 84, 68, 37, 9, 21},
    // Moving things
    {62, 88, 10, 77, 6, 73, 74, 57, 87, 53, 89, 54, 7, 8, D2|120, D2|121, D2|122, D2|123, D2|127},
    // Special
    {48, 11, 52, 51, 97, 39, 81, 13, 79, 35, 80, 12, 104, 17, D2|125, D2|126, D2|124, D2|78, D2|138, D2|139},
};

// The place of a category is its button's number, and the place of a type is its line in the list.
// Reordering either changes what the dialogs show.
const ForEachGame<TypeCategories> ThingCategoryTables{.doom = {
    // Player position
    {1, 2, 3, 4, 11, 14},
    // Enemy
    {3004, 9, 3001, 3002, 58, 3003, 3006, 3005, 16, 7, D2|64, D2|65, D2|66, D2|67, D2|68, D2|69, D2|71, D2|84, D2|87,
     D2|88, D2|89},
    // Weapon
    {2001, D2|82, 2002, 2003, 2004, 2005, 2008, 2007, 2010, 2047, 2006, 2049, 2048, 2046, 17, 8},
    // Bonus
    {2015, 2018, 2019, 2014, 2011, 2012, 2013, 2024, 2026, 2025, 2045, 2023, 2022, D2|83},
    // Keys
    {13, 6, 5, 38, 39, 40},
    // Decoration
    {2035, 48, 30, 32, 31, 33, 36, 37, 41, 47, 43, 54, 70, 47},
    // Dead Bodies
    {15, 18, 19, 20, 21, 22, 23, 10, 12, 24, 27, 28, 29, 25, 26, 42},
    // Hanging bodies
    {49, 50, 51, 52, 53, 63, 59, 61, 60, 62, D2|72},
    // Light sources
    {34, 2028, 35, 44, 45, 46, 55, 56, 57},
}, .heretic = {
    // Player position
    {1, 2, 3, 4, 11, 14, 52, 74},
    // Enemy
    {5, 6, 7, 9, 15, 45, 46, 56, 64, 65, 66, 68, 69, 70, 90, 92},
    // Weapon
    {53, 2001, 2002, 2003, 2004, 2005, 8, 10, 12, 13, 16, 18, 19, 20, 21, 22, 23, 54, 55},
    // Bonus
    {30, 31, 32, 33, 34, 35, 36, 75, 81, 82, 83, 84, 85, 86},
    // Keys
    {73, 79, 80},
    // Decoration
    {29, 43, 47, 48, 49, 94, 95, 96, 2035},
    // Sounds
    {41, 42, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209},
    // Hanging bodies
    {17, 24, 25, 26, 37, 38, 39, 40, 51},
    // Light sources
    {27, 28, 44, 50, 76, 87},
}};

// The order is that of the list on screen, not numeric: 5 stands before 4, and 16 follows it.
const ForEachGame<TypeList> SectorSpecialLists{
    .doom = {0, 1, 2, 3, 5, 4, 16, 7, 8, 9, 10, 11, 12, 13, 14, D2|17},
    .heretic = {0, 1, 2, 3, 5, 4, 16, 6, 7, 8, 9, 10, 12, 13, 14, 21, 22, 23, 26, 27, 28, 31, 32, 33, 36, 37, 38, 40,
                41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51}};
// clang-format on

TypeList AvailableTypes(const TypeList& entries)
{
    TypeList types;
    // D2 is a single bit above all the type numbers, so it can be tested and removed without
    // touching the number. D2|99 is 0x8063: DOOM II gets 99, and other games get no entry.
    for (const int entry : entries)
        if ((entry & D2) == 0 || GameKind == Game::Doom2)
            types.push_back(entry & ~D2);
    return types;
}

// The table comes by value, so the constant original keeps its marks. A category left without
// types would stay as an empty list, which keeps the later ones in line with their buttons.
TypeCategories AvailableCategories(TypeCategories table)
{
    std::transform(table.begin(), table.end(), table.begin(), AvailableTypes);
    return table;
}

} // namespace

TypeCategories LineDefTypeCategories()
{
    return AvailableCategories(LineDefCategoryTable);
}

TypeCategories ThingTypeCategories()
{
    return AvailableCategories(ThingCategoryTables.Current());
}

TypeList SectorSpecials()
{
    return AvailableTypes(SectorSpecialLists.Current());
}

// Gives a position, not a type: in the DOOM sector list, type 4 is found at 5. An empty result
// means the type is not offered.
std::optional<int> FindType(const TypeList& list, int type)
{
    const auto found = std::find(list.begin(), list.end(), type);
    return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

// The answer depends on the game: Thing type 64 is in category 1 for DOOM II, but in none for
// DOOM, where its entry was filtered out.
std::optional<int> FindTypeCategory(const TypeCategories& categories, int type)
{
    for (int category = 0; category < std::ssize(categories); ++category)
        if (FindType(categories[category], type))
            return category;
    return std::nullopt;
}

} // namespace varlow
