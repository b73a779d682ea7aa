/*
 * Looks up names, colours, sprites and radii by number and compares them with fixed texts. The
 * answers depend on two globals, GameKind and OptAltThingColours, which the tests set just before
 * the lookups that rely on them.
 */
#include "core/game_tables.h"
#include "core/master_directory.h"
#include "core/options.h"
#include "support/fixtures.h"

namespace varlow::test {
namespace {

using GameTables = Test;

TEST_F(GameTables, BothNamesOfALineDefTypeBeginWithTheSameTrigger)
{
    // The loop runs one step past both ends: -1 and 142 must be unknown, and each type from 0 to
    // 141 must have a name.
    for (int type = -1; type <= 142; ++type) {
        EXPECT_EQ(LineDefTypeShortName(type).substr(0, 3), LineDefTypeDescription(type).substr(0, 3)) << type;
        EXPECT_EQ(LineDefTypeShortName(type) == "?? UNKNOWN", type == -1 || type == 142) << type;
    }
    EXPECT_EQ(LineDefTypeDescription(48), "-- Texture scrolls horizontally");
}

TEST_F(GameTables, SectorSpecialsAndThingTypesFollowTheGame)
{
    GameKind = Game::Doom2;
    EXPECT_EQ(SectorTypeShortName(11), "-20% & end lev");
    EXPECT_EQ(SectorTypeDescription(40), "INVALID - DO NOT USE!");
    EXPECT_EQ(ThingTypeDescription(7), "Spider Boss*");
    EXPECT_EQ(ThingTypeColour(2035), Colour::LightRed);

    // The same numbers are asked for again, so an answer kept from the first game would show.
    GameKind = Game::Heretic;
    EXPECT_EQ(SectorTypeShortName(11), "DO NOT USE!");
    EXPECT_EQ(SectorTypeShortName(40), "Wind East (slow)");
    EXPECT_EQ(ThingTypeDescription(7), "D'sparil");
    EXPECT_EQ(ThingTypeColour(2035), Colour::Magenta);
}

TEST_F(GameTables, AThingTypeWithoutARowIsUnknown)
{
    // Both ends of the 16-bit range, zero, and gaps inside the table: 3007 has no row although
    // 3006 has one.
    for (const int type : {-32768, 0, 2009, 3007, 32767}) {
        EXPECT_EQ(ThingTypeDescription(type), "<UNKNOWN " + std::to_string(type) + ">");
        EXPECT_EQ(ThingTypeSprite(type), "------");
        EXPECT_EQ(ThingTypeRadius(type), 255);
    }
}

TEST_F(GameTables, ThingsAreColouredByClassOrInTheAlternateSetByType)
{
    // Type, normal colour and colour in the alternate set. Type 1 is green in both.
    const std::tuple<int, Colour, Colour> cases[] = {
        {1, Colour::Green, Colour::Green},        {11, Colour::Green, Colour::LightGreen},
        {3006, Colour::LightRed, Colour::Red},    {2001, Colour::Brown, Colour::Blue},
        {5, Colour::LightGreen, Colour::Magenta}, {89, Colour::Yellow, Colour::LightRed},
        {30, Colour::White, Colour::Brown},       {5000, Colour::Green, Colour::White},
    };
    for (const auto& [type, normal, alternate] : cases) {
        OptAltThingColours = false;
        EXPECT_EQ(ThingTypeColour(type), normal) << type;
        OptAltThingColours = true;
        EXPECT_EQ(ThingTypeColour(type), alternate) << type;
    }
}

TEST_F(GameTables, FlagsAndAnglesAreSpelledOut)
{
    EXPECT_EQ(LineDefFlagsSummary(0x1FF), "MaInSoSeLoUp2SMoIm");
    // The highest bit comes first and a clear flag leaves its "<>" in place. 0x05 has bits 2 and 0
    // set, which gives 2S and Im.
    EXPECT_EQ(LineDefFlagsSummary(0x05), "<><><><><><>2S<>Im");
    EXPECT_EQ(ThingFlagsSummary(0x1F), "D12 D3 D45 Deaf Multi ");
    // Thing flags run from the lowest bit up and clear ones are left out, so bits 1 and 3 of 0x0A
    // give D3 and Deaf.
    EXPECT_EQ(ThingFlagsSummary(0x0A), "D3 Deaf ");
    EXPECT_EQ(ThingAngleName(135), "NorthWest");
    // A negative angle is not turned into its positive equivalent, 270.
    EXPECT_EQ(ThingAngleName(-90), "!ILLEGAL! (-90)");
}

} // namespace
} // namespace varlow::test
