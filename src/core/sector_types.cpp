/*
 * Turns a sector's type number into a short name or a description. There is one table for Heretic
 * and one that serves every other game, and a single lookup picks the table and finds the row. The
 * two public functions each return one text of that row. A number that the table lacks gives a row
 * of warning texts, so callers get something to show for any number.
 */
#include "core/game_tables.h"
#include "core/master_directory.h"

#include <algorithm>
#include <span>

namespace varlow {

namespace {

// The texts are views of string literals, so a row can be copied cheaply and its texts outlive it.
struct SectorTypeInfo {
    int special;
    std::string_view shortName;
    std::string_view description;
};

// Rows are found by `special`, not by position, though here the two agree from 0 to 17.
constexpr SectorTypeInfo DoomSectorTypes[] = {
    {0, "Normal", "Normal"},
    {1, "Random off", "Light goes off randomly (normally on)"},
    {2, "Fast blink", "Light blinks fast (twice per second)"},
    {3, "Slow blink", "Light blinks slow (once per second)"},
    {4, "-20% & blink", "-20% health and light blinks fast"},
    {5, "-10% health", "-10% health"},
    {6, "Ceiling crush", "Crushing ceiling"},
    {7, "-5% health", "-5% health (nukage floor)"},
    {8, "Light glows", "Light glows between set level and nearby level"},
    {9, "Secret", "Secret (credit if discovered)"},
    {10, "Close door 30s", "Door closes after 30 seconds"},
    {11, "-20% & end lev", "-20% health and end level when health <= 10%"},
    {12, "Fast blink syn", "Light blinks fast, syncronized"},
    {13, "Slow blink syn", "Light blinks slow, syncronized"},
    {14, "Open Door 5 mn", "Door closes, then raises after 5 minutes"},
    {15, "Creates ammo", "Creates ammo"},
    {16, "-20% health", "-20% health"},
    {17, "Light flickers", "Light goes on and off randomly (flickers)"},
};

// The numbers have gaps, such as 11 and 17 to 20, so a row's position is not its number: 12 stands
// at index 11. A number must not occur twice, because the search stops at the first.
constexpr SectorTypeInfo HereticSectorTypes[] = {
    {0, "Normal", "Normal"},
    {1, "Flicker", "Light flickers"},
    {2, "Strobe fast", "Light strobes fast (twice per second)"},
    {3, "Strobe slow", "Light strobes slow (once per second)"},
    {4, "Lava flow", "Lava flow damage"},
    {5, "Wimpy Lava", "Wimpy lava flow damage"},
    {6, "Crush ceiling", "Start crushing ceiling"},
    {7, "Sludge", "Sludge damage"},
    {8, "Glow", "Light glow between level and nearly level"},
    {9, "Secret", "Secret (credit if discovered)"},
    {10, "Close door 30s", "Doos closes in 30 sec"},
    {12, "Synchs slow", "Light synchronizes and strobes slowly"},
    {13, "Synchs fast", "Light synchronizes and strobes fast"},
    {14, "Door raise 5m", "Door close and raise in 5 minutes"},
    {15, "Friction", "Low friction"},
    {16, "Hifty Lava", "Hefty lava flow damage"},
    {21, "Scroll East (slow)", "Scroll texture eastwards slowly"},
    {22, "Scroll East (norm)", "Scroll texture eastwards normal"},
    {23, "Scroll East (fast)", "Scroll texture eastwards fast"},
    {26, "Scroll North (slow)", "Scroll texture nothwards slowly"},
    {27, "Scroll North (norm)", "Scroll texture nothwards normal"},
    {28, "Scroll North (fast)", "Scroll texture nothwards fast"},
    {31, "Scroll South (slow)", "Scroll texture southwards slowly"},
    {32, "Scroll South (norm)", "Scroll texture southwards normal"},
    {33, "Scroll South (fast)", "Scroll texture southwards fast"},
    {36, "Scroll West (slow)", "Scroll texture westwards slowly"},
    {37, "Scroll West (norm)", "Scroll texture westwards normal"},
    {38, "Scroll West (fast)", "Scroll texture westwards fast"},
    {40, "Wind East (slow)", "Eastern wind (slow)"},
    {41, "Wind East (norm)", "Eastern wind (normal)"},
    {42, "Wind East (fast)", "Eastern wind (fast)"},
    {43, "Wind North (slow)", "Nothern wind (slow)"},
    {44, "Wind North (norm)", "Nothern wind (normal)"},
    {45, "Wind North (fast)", "Nothern wind (fast)"},
    {46, "Wind South (slow)", "Southern wind (slow)"},
    {47, "Wind South (norm)", "Southern wind (normal)"},
    {48, "Wind South (fast)", "Southern wind (fast)"},
    {49, "Wind West (slow)", "Western wind (slow)"},
    {50, "Wind West (norm)", "Western wind (normal)"},
    {51, "Wind West (fast)", "Western wind (fast)"},
};

SectorTypeInfo SectorTypeOf(int special)
{
    using Table = std::span<const SectorTypeInfo>;
    // Both arrays become spans first; otherwise the ?: would yield bare pointers and lose the
    // lengths. GameKind is read at each call, so the answer follows the game: 11 is a damage type
    // in the Doom table and invalid in the Heretic one.
    const Table table = GameKind == Game::Heretic ? Table(HereticSectorTypes) : Table(DoomSectorTypes);
    const auto row = std::ranges::find(table, special, &SectorTypeInfo::special);
    // Returns a copy, because the substitute row exists only here; it keeps the number that was
    // asked for.
    return row != table.end() ? *row : SectorTypeInfo{special, "DO NOT USE!", "INVALID - DO NOT USE!"};
}

} // namespace

std::string_view SectorTypeShortName(int special)
{
    return SectorTypeOf(special).shortName;
}

std::string_view SectorTypeDescription(int special)
{
    return SectorTypeOf(special).description;
}

} // namespace varlow
