/*
 * Joins sets of damaged or extreme files into one input each for fuzz::ReadEverything and compares
 * the outcome with the expected counts, a message where one is given, and an empty folder. All but
 * the WAD cut short build on one small sound game, which yields three pictures and one saved
 * level, so a lower number shows what the damage costs.
 */
#include "fuzz/read_everything.h"
#include "support/picture_builder.h"

#include <algorithm>

namespace varlow::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

struct Hostile {
    const char* what;
    std::vector<Data> files; // the configuration, the main WAD and the patch WADs
    int pictures;
    int savedLevels;
    // Null means that the messages are not checked, not that there are none.
    const char* message = nullptr;
};

Lumps Replaced(Lumps lumps, const Lumps& replacements)
{
    // The order of the lumps stays. Each name must be present, since what find returns is assigned
    // to directly.
    for (const Lump& replacement : replacements)
        *std::ranges::find(lumps, replacement.name, &Lump::name) = replacement;
    return lumps;
}

// One level, and one picture of each kind.
Lumps SoundGame()
{
    // WALL draws patch 0 of PNAMES, which is SPRITE, so replacing SPRITE changes the texture too.
    // A flat is 64 x 64 bytes, hence 4096.
    return RoomLevel("E1M1") + Lumps{
                                   {"PLAYPAL", PaletteLump()},
                                   {"TEXTURE1", TextureLump({{"WALL", {1, 1}, {{0, 0, 0}}}})},
                                   {"TEXTURE2", TextureLump({})},
                                   {"PNAMES", PatchNamesLump({"SPRITE"})},
                                   {"S_START", {}},
                                   {"SPRITE", PatchLump(1, {Post(0, {1})})},
                                   {"S_END", {}},
                                   {"F1_START", {}},
                                   {"FLAT", Data(4096)},
                                   {"F1_END", {}},
                               };
}

std::vector<Data> GameWith(const Lumps& replacements)
{
    return {{}, WadBytes("IWAD", Replaced(SoundGame(), replacements))};
}

std::vector<Data> GamePatchedBy(const Data& patchWad)
{
    return {{}, WadBytes("IWAD", SoundGame()), patchWad};
}

std::vector<Data> GameConfiguredBy(std::string_view text)
{
    return {Data(text.begin(), text.end()), WadBytes("IWAD", SoundGame())};
}

std::vector<Hostile> HostileFiles()
{
    // Only the signature: the cases append the entry count and the directory offset. Offset 12 is
    // the header's own size, so the directory follows at once.
    const Data header{'P', 'W', 'A', 'D'};
    const Texture manyPatches{"WALL", {8, 8}, std::vector<PlacedPatch>(32767)};
    // In the entry that wraps, INT32_MAX + INT32_MAX is 4294967294, or -2 in 32 bits, which looks
    // smaller than any file. The LineDefs are two records of seven words: the first ends at vertex
    // 99, the second has sides 99 and -7. Sixteen zero bytes put all four vertices at one point.
    // The largest room is 65535 units wide, more than a signed 16-bit difference holds.
    return {
        {"options that name files", GameConfiguredBy("debug=on\nmain=/dev/zero\nfile=../a b\n"), 3, 1},
        {"a configuration of conversions", GameConfiguredBy("%s%n%s = 1\n"), 3, 1, "\"%s%n%s\""},
        {"a main WAD cut inside its header", {{}, {'I', 'W', 'A', 'D', 1}}, 0, 0, "not a valid main WAD"},
        {"two thousand million entries", GamePatchedBy(header + Longs({INT32_MAX, 12})), 3, 1, "not a valid WAD"},
        {"a lump whose end wraps around", GamePatchedBy(header + Longs({1, 12, INT32_MAX, INT32_MAX}) + Name("SPRITE")),
         3, 1, "not a valid WAD"},
        {"an empty flat far outside its file", GamePatchedBy(header + Longs({1, 12, INT32_MIN, 0}) + Name("FLAT")), 2,
         1},
        {"a level marker that ends the directory", GamePatchedBy(WadBytes("PWAD", {{"E1M1", {}}})), 3, 1},
        {"LineDefs that refer to nothing",
         GameWith({{"LINEDEFS", Words({0, 99, 0, 0, 0, 0, -1, 0, 1, 0, 0, 0, 99, -7})}}), 3, 1},
        {"walls of no length", GameWith({{"VERTEXES", Data(16)}}), 3, 1},
        {"a room as large as the coordinates",
         GameWith({{"VERTEXES", Words({-32768, -32768, -32768, 32767, 32767, 32767, 32767, -32768})}}), 3, 0,
         "too large"},
        {"more textures than the lump holds", GameWith({{"TEXTURE1", Longs({INT32_MAX, -1, 4})}}), 2, 1, "damaged"},
        {"a texture that repeats a huge patch without end",
         GameWith({{"TEXTURE1", TextureLump({manyPatches})}, {"SPRITE", PatchLump(4096, std::vector<Data>(1024))}}), 3,
         1},
    };
}

using HostileInput = Test;

TEST_F(HostileInput, IsReadAsFarAsItGoesAndLeavesNothingBehind)
{
    for (const Hostile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.what);

        const fuzz::Outcome outcome = fuzz::ReadEverything(fuzz::JoinFiles(hostile.files), Folder / "run");

        EXPECT_EQ(outcome.pictures, hostile.pictures);
        EXPECT_EQ(outcome.savedLevels, hostile.savedLevels) << testing::PrintToString(outcome.messages);
        if (hostile.message) {
            EXPECT_THAT(outcome.messages, Contains(HasSubstr(hostile.message)));
        }
        // Checked inside the loop, so that a leftover is traced to the case that made it.
        EXPECT_THAT(FilesIn(), IsEmpty());
    }
}

} // namespace
} // namespace varlow::test
