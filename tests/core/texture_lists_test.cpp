/*
 * Checks how the global wall texture and flat lists are filled from the lumps of a main wad. A
 * test writes a small wad or takes a Freedoom one, loads it, calls a list loader and compares
 * names in list order. Message boxes are announced before the call that raises them.
 */
#include "core/master_directory.h"
#include "core/texture_lists.h"
#include "support/wad_builder.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

class NameLists : public Test {
protected:
    static void Open(const Lumps& lumps)
    {
        WriteWad("main.wad", "IWAD", Lumps{{"E1M1"}} + lumps);
        LoadMainWad("main.wad");
    }

    // 22 bytes.
    static Data Texture(std::string_view name, int width = 64, int height = 128)
    {
        // The name takes 8 bytes, then come 4, 2 + 2, 4 and 2, which makes 22. Behind a count and
        // two offsets (12 bytes) the first texture starts at 12 and the second at 12 + 22 = 34,
        // hence the offsets used below.
        return Name(name) + Longs({0}) + Words({width, height}) + Longs({0}) + Words({0});
    }

    static Names NamesOf(const std::vector<TextureInfo>& list)
    {
        Names names;
        for (const TextureInfo& texture : list)
            names.emplace_back(texture.name.Text());
        return names;
    }
};

TEST_F(NameLists, FillFromBothFreedoomWads)
{
    for (const std::string& wad : {Freedoom1, Freedoom2}) {
        LoadMainWad(wad);
        LoadWallTextureList();
        LoadFlatList();
        EXPECT_EQ(FlatList.size(), 233U);
        EXPECT_THAT(WallTextureDimensions("startan3"),
                    testing::Optional(testing::FieldsAre(128, 128, Name8("STARTAN3"))));
    }
}

TEST_F(NameLists, WallTexturesOfBothLumpsAreSortedAsUnsignedBytesAndTheFirstDefinitionCounts)
{
    Open({{"TEXTURE1", Longs({2, 12, 34}) + Texture("\xE9") + Texture("WALL", 8, 16)},
          {"TEXTURE2", Longs({2, 12, 34}) + Texture("WALL") + Texture("!FIRST")}});
    LoadWallTextureList();
    // No lump defines "-"; the loader adds it. 0xE9 comes last because bytes compare as unsigned;
    // as a signed char it would be negative and come first.
    EXPECT_THAT(NamesOf(WallTextureList), ElementsAre("!FIRST", "-", "WALL", "WALL", "\xE9"));
    // TEXTURE1 gives WALL a height of 16 and TEXTURE2 one of 128, so equal names must stay
    // findable in the order they were read.
    EXPECT_EQ(WallTextureDimensions("wall").value().height, 16);

    User.ExpectBox("Couldn't find Wall texture info: \"NONE\" (BUG)!");
    EXPECT_FALSE(WallTextureDimensions("NONE"));
}

TEST_F(NameLists, ADamagedTextureLumpYieldsWhatCanBeRead)
{
    // In turn: too short for a count, a count far beyond the data, a negative count, offsets that
    // lead nowhere, and a last texture cut after its name. In the fourth, five longs take 20
    // bytes, so just the offset 20 reaches "A".
    const std::pair<Data, Names> cases[] = {
        {Data(2), {"-"}},
        {Longs({0x7FFFFFFF, 12, 34}) + Texture("A") + Texture("B"), {"-", "A", "B"}},
        {Longs({-1, 8}) + Texture("A"), {"-", "A"}},
        {Longs({4, -5, 9999, 0, 20}) + Texture("A"), {"-", "A"}},
        {Longs({2, 12, 34}) + Texture("A") + Name("CUT"), {"-", "A"}},
    };
    for (const auto& [lump, names] : cases) {
        Open({{"TEXTURE1", lump}});
        User.ExpectBox("\"TEXTURE1\" is damaged");
        LoadWallTextureList();
        EXPECT_EQ(NamesOf(WallTextureList), names);
    }
}

TEST_F(NameLists, FlatsAreWhateverLiesBetweenTheMarkers)
{
    Open({{"F1_START"}, {"B"}, {"F1_END"}, {"OUTSIDE"}, {"F2_START"}, {"A"}, {"F3_START"}, {"C"}, {"F3_END"}});
    LoadFlatList();
    // F2 has no end marker, so everything after F2_START counts, the F3 markers included. C is
    // therefore listed twice, once for F2 and once for F3.
    EXPECT_THAT(NamesOf(FlatList), ElementsAre("A", "B", "C", "C", "F3_END", "F3_START"));
}

TEST_F(NameLists, MissingEntriesAreReported)
{
    Open({});
    User.ExpectBox("Couldn't find wall texture entry: \"TEXTURE1\"");
    LoadWallTextureList();
    User.ExpectBox("Couldn't find the Floor/Ceiling texture entry \"F1_START\"");
    LoadFlatList();
    EXPECT_THAT(NamesOf(WallTextureList), ElementsAre("-"));
    EXPECT_TRUE(FlatList.empty());
}

} // namespace
} // namespace varlow::test
