/*
 * Puts the number that a LineDef carries as its type into words, in a short and a long form. Both
 * lookups first ask IsKnown whether the table has a row for the number, then use the number itself
 * as the index, so nothing is searched and a wrong number gets a fixed text instead of a read
 * outside the table. This works only while the rows stay in the order of their types without a
 * gap, which the assertion below the table helps to keep. The table is constant, so the lookups
 * share no changing state and can be called in any order.
 */
#include "core/game_tables.h"

#include <iterator>

namespace varlow {

namespace {

// One row of the table. The views refer to string literals, which last as long as the program, so
// a row owns nothing and the whole table can be a compile-time constant.
struct LineDefTypeInfo {
    // Repeats the row's index. The lookups never read it; it is there for the assertion, and to
    // let a reader find a row without counting.
    int type;
    // At most 16 characters in every row of the table, and many rows use all of them, which is why
    // words are cut as in "W1 Start movng f". A new row should keep to that length.
    std::string_view shortName;
    // Not merely the short name spelled out, and the two columns must not be mixed: "W1 Open door"
    // is the description of type 2 but the short name of type 4, whose description adds that the
    // door closes after 4 seconds.
    std::string_view description;
};

// A row's place is its type.
constexpr LineDefTypeInfo LineDefTypes[] = {
    {0, "-- Normal", "-- Normal"},
    {1, "DR Open door", "DR Open door, closes after 4 seconds"},
    {2, "W1 Open door O", "W1 Open door"},
    {3, "W1 Close door", "W1 Close door"},
    {4, "W1 Open door", "W1 Open door, closes after 4 seconds"},
    {5, "W1 Raise floor C", "W1 Raise floor to nearest ceiling"},
    {6, "W1 Fast crushing", "W1 Start fast crushing ceiling"},
    {7, "S1 Raise stairs", "S1 Raise stairs (+ 8)"},
    {8, "W1 Raise stairs", "W1 Raise stairs (+ 8)"},
    {9, "S1 Change donut", "S1 Lower pillar, raise & change donut (N)"},
    {10, "W1 Lower lift", "W1 Lower lift for 3 seconds"},
    {11, "S- End level", "S- End level"},
    {12, "W1 Lights max. N", "W1 Change lights to max. nearby lights"},
    {13, "W1 Lights to 255", "W1 Change lights to 255"},
    {14, "S1 Floor up 32T", "S1 Raise floor by 32 and change texture only"},
    {15, "S1 Floor up 24T", "S1 Raise floor by 24 and change texture only"},
    {16, "W1 Close door 30", "W1 Close door for 30 seconds"},
    {17, "W1 Blink. lights", "W1 Start blinking lights 1.0 sec."},
    {18, "S1 Raise floor N", "S1 Raise floor to nearest floor"},
    {19, "W1 Lower floor N", "W1 Lower floor to nearest floor"},
    {20, "S1 Raise floor T", "S1 Raise floor to nearest and change texture only"},
    {21, "S1 Lower lift", "S1 Lower lift for 3 seconds"},
    {22, "W1 Raise floor T", "W1 Raise floor to nearest and change texture only"},
    {23, "S1 Lower floor L", "S1 Lower floor to lowest floor"},
    {24, "G1 Raise floor C", "G1 Raise floor to nearest ceiling"},
    {25, "W1 Crushing ceil", "W1 Start slow crushing ceiling"},
    {26, "DR Open blue", "DR Open blue door, closes after 4 seconds"},
    {27, "DR Open yellow", "DR Open yellow door, closes after 4 seconds"},
    {28, "DR Open red", "DR Open red door, closes after 4 seconds"},
    {29, "S1 Open door", "S1 Open door, closes after 4 seconds"},
    {30, "W1 Raise floor*2", "W1 Raise floor (double shortest height)"},
    {31, "DR Open door O", "DR Open door"},
    {32, "DR Open Blue O", "DR Open blue door"},
    {33, "DR Open Red O", "DR Open red door"},
    {34, "DR Open Yellow O", "DR Open yellow door"},
    {35, "W1 Lights to 0", "W1 Change lights to 0"},
    {36, "W1 T Lower floor", "W1 Turbo lower floor to nearest floor + 8"},
    {37, "W1 Lower floor T", "W1 Lower floor to nearest and change texture and type (N)"},
    {38, "W1 Lower floor L", "W1 Lower floor to lowest floor"},
    {39, "W1 Teleport", "W1 Teleport to sector"},
    {40, "W1 Raise ceil. H", "W1 Raise ceiling to highest ceiling"},
    {41, "S1 Lower ceil. F", "S1 Lower ceiling to floor"},
    {42, "SR Close door", "SR Close door"},
    {43, "SR Lower ceil. F", "SR Lower ceiling to floor"},
    {44, "W1 Lower ceil.!F", "W1 Lower ceiling to floor + 8 (crush)"},
    {45, "SR Lower floor N", "SR Lower floor to nearest floor"},
    {46, "G1 Open door O", "G1 Open door"},
    {47, "G1 Raise floor T", "G1 Raise floor to nearest and change texture only"},
    {48, "-- Animated wall", "-- Texture scrolls horizontally"},
    {49, "S1 Lower ceil.!F", "S1 Lower ceiling to floor + 8 (crush)"},
    {50, "S1 Close door", "S1 Close door"},
    {51, "S- Secret level", "S- Secret level"},
    {52, "W- End level", "W- End level"},
    {53, "W1 Start movng f", "W1 Start up and down floor movement"},
    {54, "W1 Stop moving f", "W1 Stop up and down floor movement"},
    {55, "S1 Raise floor!C", "S1 Raise floor to nearest ceiling - 8 (crush)"},
    {56, "W1 Raise floor!C", "W1 Raise floor to nearest ceiling - 8 (crush)"},
    {57, "W1 Stop crushing", "W1 Stop crushing ceiling"},
    {58, "W1 Raise floor24", "W1 Raise floor by 24"},
    {59, "W1 Raise flr24 T", "W1 Raise floor by 24, change texture and type"},
    {60, "SR Lower floor L", "SR Lower floor to lowest floor"},
    {61, "SR Open door O", "SR Open door"},
    {62, "SR Lower lift", "SR Lower lift for 3 seconds"},
    {63, "SR Open door", "SR Open door, closes after 4 seconds"},
    {64, "SR Raise floor C", "SR Raise floor to nearest ceiling"},
    {65, "SR Raise floor!C", "SR Raise floor to nearest ceiling - 8 (crush)"},
    {66, "SR Raise flr24 T", "SR Raise floor by 24, change texture only"},
    {67, "SR Raise flr32 T", "SR Raise floor by 32, change texture only"},
    {68, "SR Raise floor T", "SR Raise floor to nearest, change texture only"},
    {69, "SR Raise floor N", "SR Raise floor to nearest floor"},
    {70, "SR T Lower flr>N", "SR Turbo lower floor to nearest + 8"},
    {71, "S1 T Lower flr>N", "S1 Turbo lower floor to nearest + 8"},
    {72, "WR Lower ceil.!F", "WR Lower ceiling to floor + 8 (crush)"},
    {73, "WR Start crushng", "WR Start crushing ceiling"},
    {74, "WR Stop crushing", "WR Stop crushing ceiling"},
    {75, "WR Close door", "WR Close door"},
    {76, "WR Close door 30", "WR Close door for 30 seconds"},
    {77, "WR Fast crushing", "WR Start fast crushing ceiling"},
    {78, "WR Lights min. N", "WR Change lights to min. nearby lights (1.2?)"},
    {79, "WR Lights to 0", "WR Change lights to 0"},
    {80, "WR Lights max. N", "WR Change lights to max. nearby lights"},
    {81, "WR Lights to 255", "WR Change lights to 255"},
    {82, "WR Lower floor L", "WR Lower floor to lowest floor"},
    {83, "WR Lower floor N", "WR Lower floor to nearest floor"},
    {84, "WR Lower flr N&T", "WR Lower floor to nearest, change texture and type (N)"},
    {85, "WR LowerF RaiseC", "WR Lower floor and raise ceiling (1.2?)"},
    {86, "WR Open door O", "WR Open door"},
    {87, "WR Start movng f", "WR Start up and down floor movement"},
    {88, "WR Lower lift", "WR Lower lift for 3 seconds"},
    {89, "WR Stop moving f", "WR Stop up and down floor movement"},
    {90, "WR Open door", "WR Open door, closes after 4 seconds"},
    {91, "WR Raise floor C", "WR Raise floor to nearest ceiling"},
    {92, "WR Raise floor24", "WR Raise floor by 24"},
    {93, "WR Raise flr.24T", "WR Raise floor 24, change texture and type"},
    {94, "WR Raise floor!C", "WR Raise floor to nearest ceiling - 8 (crush)"},
    {95, "WR Raise floor T", "WR Raise floor to nearest floor, change texture only"},
    {96, "WR Raise floor*2", "WR Raise floor (double shortest height)"},
    {97, "WR Teleport", "WR Teleport to sector"},
    {98, "WR T Lower flr>N", "WR Turbo lower floor to nearest + 8"},
    {99, "SR T Open blue O", "SR Turbo open blue door"},
    {100, "W1 T Stairs 16", "W1 Turbo raise stairs (+ 16)"},
    {101, "S1 Raise floor C", "S1 Raise floor to nearest ceiling"},
    {102, "S1 Lower floor F", "S1 Lower floor to nearest floor"},
    {103, "S1 Open door O", "S1 Open door"},
    {104, "W1 Lights min. N", "W1 Change lights to min. nearby lights"},
    {105, "WR T Open door", "WR Turbo open door, closes after 4 secs"},
    {106, "WR T Open door O", "WR Turbo open door"},
    {107, "WR T Close door", "WR Turbo close door"},
    {108, "W1 T Open door", "W1 Turbo open door, closes after 4 secs"},
    {109, "W1 T Open door O", "W1 Turbo open door"},
    {110, "W1 T Close door", "W1 Turbo close door"},
    {111, "S1 T Open door", "S1 Turbo open door, closes after 4 secs"},
    {112, "S1 T Open door O", "S1 Turbo open door"},
    {113, "SR T Close door", "SR Turbo close door"},
    {114, "SR T Open door", "SR Turbo open door, closes after 4 secs"},
    {115, "SR T Open door O", "SR Turbo open door"},
    {116, "S1 T Close door", "S1 Turbo close door"},
    {117, "DR T Open door", "DR Turbo open door, closes after 4 secs"},
    {118, "DR T Open door O", "DR Turbo open door"},
    {119, "W1 Raise floor N", "W1 Raise floor to nearest floor"},
    {120, "WR T Lower lift", "WR Turbo lower lift for 3 seconds"},
    {121, "W1 T Lower lift", "W1 Turbo lower lift for 3 seconds"},
    {122, "S1 T Lower lift", "S1 Turbo lower lift for 3 seconds"},
    {123, "SR T Lower lift", "SR Turbo lower lift for 3 seconds"},
    {124, "W- Secret level", "W- Secret level"},
    {125, "W1 Teleport Mnst", "W1 Teleport Monster to sector"},
    {126, "WR Teleport Mnst", "WR Teleport Monster to sector"},
    {127, "S1 T Stairs 16", "S1 Turbo raise stairs (+ 16)"},
    {128, "WR Raise floor N", "WR Raise floor to nearest floor"},
    {129, "WR T Raise floor", "WR Turbo raise floor to nearest floor"},
    {130, "W1 T Raise floor", "W1 Turbo raise floor to nearest floor"},
    {131, "S1 T Raise floor", "S1 Turbo raise floor to nearest floor"},
    {132, "SR T Raise floor", "SR Turbo raise floor to nearest floor"},
    {133, "S1 T Open Blue O", "S1 Turbo open blue door"},
    {134, "SR T Open Red O", "SR Turbo open red door"},
    {135, "S1 T Open Red O", "S1 Turbo open red door"},
    {136, "SR T Open Yllw O", "SR Turbo open yellow door"},
    {137, "S1 T Open Yllw O", "S1 Turbo open yellow door"},
    {138, "SR Lights min. N", "SR Change lights to min. nearby lights"},
    {139, "SR Lights max. N", "SR Change lights to max. nearby lights"},
    {140, "S1 Raise flr 512", "S1 Raise floor by 512"},
    {141, "W1 Silent Crush", "W1 Start silent crushing ceiling"},
};
// Stops the build when a row is left out or added without renumbering: the 142 rows must end with
// type 141. Without the row of type 60, for example, 141 rows would still end with 141 where 140
// is expected, and every later type would show its neighbour's text. Only the count and the last
// row are compared, so two rows that changed places further up would pass; their order is up to
// whoever edits the table.
static_assert(std::rbegin(LineDefTypes)->type == std::ssize(LineDefTypes) - 1);

// Guards every use of a type as an index. It is needed because a LineDef's type is read from its
// record as a plain number, with no check that the table covers it.
bool IsKnown(int type)
{
    // Accepts 0 to 141; -1 and 142 both fail. std::ssize gives a signed count, so a signed type is
    // compared with it without a conversion to unsigned.
    return type >= 0 && type < std::ssize(LineDefTypes);
}

} // namespace

// Returns a view of a literal, which the caller may keep for as long as it likes. Type 0 is a
// known type with a name of its own, "-- Normal", and does not count as missing.
std::string_view LineDefTypeShortName(int type)
{
    // The check has to come first, as the conditional evaluates the table access only for a type
    // that passed it. Type 142 gets the fallback without touching the table.
    return IsKnown(type) ? LineDefTypes[type].shortName : "?? UNKNOWN";
}

// Works like LineDefTypeShortName on the other column. Both go by IsKnown, so a type has either
// both texts or both fallbacks; type 97 gives "WR Teleport" there and "WR Teleport to sector"
// here.
std::string_view LineDefTypeDescription(int type)
{
    // This fallback is longer than the one for the short name, so code that wants to tell whether
    // a type is known cannot compare both results with the same text.
    return IsKnown(type) ? LineDefTypes[type].description : "?? UNKNOWN LINEDEF TYPE";
}

} // namespace varlow
