// Writes the small sound inputs from which the fuzzer starts: write_seeds FOLDER
#include "fuzz/read_everything.h"
#include "support/picture_builder.h"

#include <iostream>

namespace varlow::test {
namespace {

// Varies the way a line can be written: a comment, blanks around the equals sign or none, a
// capital letter, two files on one line, and a line that ends in CR and LF.
constexpr std::string_view Configuration = "# A comment\n"
                                           "debug = on\n"
                                           "Expert=no\n"
                                           "splitfactor = 12\n"
                                           "main = main.wad\n"
                                           "file = a.wad b.wad\n"
                                           "pwad = c.wad\r\n";

// A small set with one lump or more for each picture reader. The same patch serves as a wall patch
// and as a sprite, and the patch names list refers to the sprite in small letters. The palette has
// 12 bytes, enough for four colours.
Lumps Pictures()
{
    // One column has two posts with a gap at rows 2 and 3, one is empty, and one has a single
    // pixel at row 2.
    const Data patch = PatchLump(6, {Post(0, {1, 0x70}) + Post(4, {0, 3}), {}, Post(2, {4})});
    return {
        {"PLAYPAL", Data(12, 7)},
        {"TEXTURE1", TextureLump({{"WALL", {8, 8}, {{0, 0, 0}, {-1, 4, 1}}}})},
        {"TEXTURE2", TextureLump({{"DOOR", {4, 4}, {{2, -2, 1}}}})},
        {"PNAMES", PatchNamesLump({"PATCH", "playa1"})},
        {"PATCH", patch},
        {"S_START", {}},
        {"PLAYA1", patch},
        {"S_END", {}},
        {"F1_START", {}},
        {"FLAT", Data(16, 5)},
        {"F1_END", {}},
    };
}

// The level must already have a lump of this name, as the result of the search is used without a
// check.
void Append(Lumps& level, std::string_view lumpName, const Data& records)
{
    Data& lump = std::ranges::find(level, lumpName, &Lump::name)->data;
    lump = lump + records;
}

// A room around a slanted platform, which makes the nodes builder split lines.
Lumps PlatformLevel(const std::string& marker)
{
    Lumps level = RoomLevel(marker);
    // Three corners, which become Vertices 4 to 6 behind the four of the room. The LineDefs below
    // join them as 4-5, 5-6 and 6-4. All three share the new SideDef 4 on one side, which belongs
    // to the new Sector 1, and use the room's SideDefs 0, 1 and 2 on the other.
    Append(level, "VERTEXES", Words({40, 30, 90, 200, 210, 110}));
    Append(level, "LINEDEFS", Words({4, 5, 4, 0, 0, 4, 0, 5, 6, 4, 0, 0, 4, 1, 6, 4, 4, 0, 0, 4, 2}));
    Append(level, "SIDEDEFS", Words({0, 0}) + Name("-") + Name("WALL") + Name("-") + Words({1}));
    Append(level, "SECTORS", Words({16, 128}) + Name("FLAT") + Name("FLAT") + Words({160, 0, 0}));
    return level;
}

// Two-sided lines that cross each other everywhere, for a deep tree. Two of three run along an axis, as most walls do.
Lumps TangledLevel(const std::string& marker)
{
    // Must equal the number of Vertices in PlatformLevel: four of the room and three of the
    // platform.
    constexpr int FirstVertex = 7;
    constexpr int Count = 48;
    Lumps level = PlatformLevel(marker);
    for (int n = 0; n < Count; ++n) {
        // Every third Vertex keeps the x of the one before it, and the next keeps the y. The first
        // four are (0, 0), (0, 389), (148, 389) and (333, 167), so the lines between them run
        // upright, level and slanted.
        const int column = n - (n % 3 == 1);
        const int row = n - (n % 3 == 2);
        Append(level, "VERTEXES", Words({column * column * 37 % 1000, row * 389 % 1000}));
        // The remainder closes the ring: the last line goes from Vertex 54 back to Vertex 7.
        Append(level, "LINEDEFS", Words({FirstVertex + n, FirstVertex + (n + 1) % Count, 4, 0, 0, 4, 0}));
    }
    return level;
}

void WriteSeeds(const std::filesystem::path& folder)
{
    const auto main = [](const Lumps& lumps) { return WadBytes("IWAD", lumps); };
    const auto patch = [](const Lumps& lumps) { return WadBytes("PWAD", lumps); };
    // Each entry is a file name and the files to join, configuration first. The empty {} in front
    // of a main WAD stands for an empty configuration; without it the WAD would be read as one.
    // The last entry adds two patch WADs, which replace a patch and a level and bring a new lump
    // and a new level.
    const std::pair<const char*, std::vector<Data>> seeds[] = {
        {"configuration", {Data(Configuration.begin(), Configuration.end())}},
        {"pictures", {{}, main(Lumps{{"E1M1", {}}} + Pictures())}},
        {"level", {{}, main(PlatformLevel("MAP30"))}},
        {"tangle", {{}, main(TangledLevel("E1M1"))}},
        {"patches",
         {{},
          main(RoomLevel("E1M1") + RoomLevel("E1M2") + Pictures()),
          patch({{"PATCH", PatchLump(1, {Post(0, {1})})}, {"NEW", {}}}),
          patch(PlatformLevel("E1M1") + RoomLevel("E2M1"))}},
    };
    for (const auto& [name, files] : seeds)
        WriteFile(folder / name, fuzz::JoinFiles(files));
}

} // namespace
} // namespace varlow::test

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: write_seeds FOLDER\n";
        return 1;
    }
    varlow::test::WriteSeeds(argv[1]);
}
