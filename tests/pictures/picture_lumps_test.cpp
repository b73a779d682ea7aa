/*
 * Feeds hand-built lumps to the readers of patches, flats, wall textures and the palette and
 * compares the colour numbers that come back, row by row. Open puts the lumps behind a small level
 * in main.wad and loads it; OpenTextures adds the texture tables and two patches of 2 x 2 pixels,
 * whose numbers tell which patch a pixel came from. Damaged input must yield as much of the
 * picture as is readable, or no picture. Two tests read the Freedoom files instead.
 */
#include "core/master_directory.h"
#include "core/texture_lists.h"
#include "pictures/palette.h"
#include "pictures/picture_lumps.h"
#include "support/picture_builder.h"

namespace varlow::test {
namespace {

using testing::Each;

// Empty without a picture.
Data PixelsOf(const std::optional<GamePicture>& picture)
{
    return picture ? Data(picture->pixels.begin(), picture->pixels.end()) : Data{};
}

class PictureLumps : public Test {
protected:
    static void Open(const Lumps& lumps)
    {
        CloseAllWads();
        WriteWad("main.wad", "IWAD", RoomLevel("E1M1") + lumps);
        LoadMainWad("main.wad");
    }

    static void OpenTextures(const std::vector<Texture>& textures, const Lumps& more = {})
    {
        // By rows, SQUARE is 1 2 3 4 and HOLED is 9 0 0 8, its upper right pixel covered by no
        // post. The small letters of "holed" check that patch names are looked up without regard
        // to case. ABSENT, number 2, has no lump unless a test passes one in more.
        Open(Lumps{{"TEXTURE1", TextureLump(textures)},
                   {"PNAMES", PatchNamesLump({"SQUARE", "holed", "ABSENT"})},
                   {"SQUARE", PatchLump(2, {Post(0, {1, 3}), Post(0, {2, 4})})},
                   {"HOLED", PatchLump(2, {Post(0, {9, 0}), Post(1, {8})})}} +
             more);
    }
};

TEST_F(PictureLumps, FreedoomPicturesMatchAnIndependentDecoder)
{
    LoadMainWad(Freedoom2);
    // ReadPatchPicture also takes a translation, so it needs a wrapper to fit the pointer type of
    // read.
    const auto sprite = [](std::string_view name) { return ReadPatchPicture(name); };
    const struct {
        std::optional<GamePicture> (*read)(std::string_view);
        const char* name;
        Size size;
        std::uint32_t crc;
    } cases[] = {
        {sprite, "PLAYA1", {41, 56}, 0xae110ee1},
        {sprite, "CYBRF1", {94, 103}, 0xf57f9d2d},
        {ComposeWallTexture, "BIGDOOR2", {128, 128}, 0x100659c0},
        {ComposeWallTexture, "STARTAN3", {128, 128}, 0x35b38400},
        {ComposeWallTexture, "SW1COMP", {64, 128}, 0xe78c74f8},
        {ComposeWallTexture, "MIDGRATE", {128, 128}, 0xdb20c149},
        {ReadFlatPicture, "FLOOR0_3", {64, 64}, 0xbd53dd89},
    };
    for (const auto& [read, name, size, crc] : cases) {
        SCOPED_TRACE(name);
        const std::optional<GamePicture> picture = read(name);
        ASSERT_TRUE(picture);
        EXPECT_EQ((Size{picture->width, picture->height}), size);
        EXPECT_EQ(Crc32(picture->pixels), crc);
    }
}

TEST_F(PictureLumps, EveryPictureOfBothFreedoomsDecodes)
{
    for (const std::string& wad : {Freedoom1, Freedoom2}) {
        CloseAllWads();
        LoadMainWad(wad);
        LoadWallTextureList();
        LoadFlatList();
        const auto sprites = EntriesBetween("S_START", "S_END");
        // Keeps the loops below from passing with nothing to check, and makes subspan(1) valid.
        ASSERT_GT(std::min({sprites.size(), WallTextureList.size(), FlatList.size()}), 200U);

        for (const MasterDirEntry& sprite : sprites)
            EXPECT_TRUE(ReadPatchPicture(sprite.name.Text())) << sprite.name.Text();
        for (const auto& [width, height, name] : std::span(WallTextureList).subspan(1))
            EXPECT_EQ(std::ssize(PixelsOf(ComposeWallTexture(name.Text()))), width * height) << name.Text();
        for (const TextureInfo& flat : FlatList)
            EXPECT_TRUE(ReadFlatPicture(flat.name.Text())) << flat.name.Text();
    }
}

TEST_F(PictureLumps, ATranslationMovesOnlyThePlayersGreens)
{
    Open({{"PLAYA1", PatchLump(4, {Post(0, {0x6F, 0x70, 0x7F, 0x80})})}});

    EXPECT_EQ(PixelsOf(ReadPatchPicture("PLAYA1", 0)), (Data{0x6F, 0x70, 0x7F, 0x80}));
    EXPECT_EQ(PixelsOf(ReadPatchPicture("PLAYA1", -16)), (Data{0x6F, 0x60, 0x6F, 0x80}));
    EXPECT_EQ(PixelsOf(ReadPatchPicture("PLAYA1", 64)), (Data{0x6F, 0xB0, 0xBF, 0x80}));
}

TEST_F(PictureLumps, APatchShowsAsMuchAsCanBeMadeOut)
{
    const Data end{0xFF};
    // Posts of this many bytes in all, which leave the picture transparent.
    const auto filler = [](int bytes) { return Post(0, Data(251)) + Post(0, Data(bytes - 259)); };
    // The header takes 8 bytes and the column table 4 per column, so the data of two columns
    // starts at 16, and 22 is the place after a post of one pixel and its end mark. A post that
    // starts 510 bytes into its column still counts, one at 511 does not. Rows below the picture
    // are dropped without ending the column.
    const struct {
        const char* what;
        Data lump;
        Data pixels;
    } cases[] = {
        {"gaps between posts", PatchLump(3, {Post(0, {1}) + Post(2, {2}), {}}), {1, 0, 0, 0, 2, 0}},
        {"columns stored backwards",
         Words({2, 1, 0, 0}) + Longs({22, 16}) + Post(0, {2}) + end + Post(0, {1}) + end,
         {1, 2}},
        {"the last post that is read", PatchLump(1, {filler(510) + Post(0, {7})}), {7}},
        {"the first post that is not", PatchLump(1, {filler(511) + Post(0, {7})}), {0}},
        {"posts below the picture", PatchLump(2, {Post(1, {1, 2, 3}) + Post(200, {4}) + Post(0, {5})}), {5, 1}},
        {"offsets outside the lump", Words({3, 1, 0, 0}) + Longs({-1, 20, 999}) + Post(0, {1}) + end, {0, 1, 0}},
        {"cut inside a post", Words({1, 3, 0, 0}) + Longs({12}) + Data{0, 3, 0, 1, 2}, {1, 2, 0}},
        {"cut inside the column table", Words({2, 1, 0, 0}) + Longs({12}), {}},
        {"cut inside the header", Words({1, 1}), {}},
        {"no rows", PatchLump(0, {Post(0, {1})}), {}},
        {"an absurd size", PatchLump(65535, std::vector<Data>(65535)), {}},
    };
    for (const auto& [what, lump, pixels] : cases) {
        Open({{"PATCH", lump}});
        EXPECT_EQ(PixelsOf(ReadPatchPicture("PATCH")), pixels) << what;
    }
}

TEST_F(PictureLumps, LumpsOfMoreThan64KbAreReadWhole)
{
    // The offset table alone takes more than 68000 bytes, so the entry of LARGE, at the very end,
    // is out of reach for 16-bit offsets. Its patch has 400 columns of more than 200 bytes.
    std::vector<Texture> textures(17000, {"FILLER"});
    textures.push_back({"LARGE", {400, 200}, {{0, 0, 2}}});
    OpenTextures(textures, {{"ABSENT", PatchLump(200, std::vector(400, Post(0, Data(200, 5))))}});

    EXPECT_EQ(PixelsOf(ComposeWallTexture("LARGE")), Data(400 * 200, 5));
}

TEST_F(PictureLumps, ATextureIsItsPatchesLaidOverEachOther)
{
    // Patches are {x, y, number in PNAMES}, drawn in order. At {-1, -1} only the 4 of SQUARE falls
    // inside, at {1, 1} only its 1. A patch that cannot be read is passed over, and those after it
    // are still drawn.
    const struct {
        const char* what;
        std::vector<PlacedPatch> patches;
        Data pixels;
    } cases[] = {
        {"no patch", {}, {0, 0, 0, 0}},
        {"colour 0 and gaps let the earlier patch through", {{0, 0, 0}, {0, 0, 1}}, {9, 2, 3, 8}},
        {"cut at the edges", {{-1, -1, 0}, {1, 1, 0}}, {4, 0, 0, 1}},
        {"wholly outside", {{-2, 0, 0}, {0, -2, 0}, {2, 0, 0}, {0, 32767, 0}}, {0, 0, 0, 0}},
        {"a missing lump and numbers outside PNAMES", {{0, 0, 2}, {0, 0, 3}, {0, 0, -1}, {1, 0, 0}}, {0, 1, 0, 3}},
    };
    for (const auto& [what, patches, pixels] : cases) {
        OpenTextures({{"WALL", {2, 2}, patches}});
        EXPECT_EQ(PixelsOf(ComposeWallTexture("WALL")), pixels) << what;
    }
}

TEST_F(PictureLumps, ATextureIsFoundByItsWholeNameInEitherCaseAndInTexture1First)
{
    // Both tables hold STARTAN, with patches that begin with 1 and 9, so a 1 shows that TEXTURE1
    // won. BIGDOOR2 fills all eight characters of a name, and START is merely the beginning of
    // one.
    OpenTextures({{"STARTAN", {1, 1}, {{0, 0, 0}}}, {"ABSURD", {65535, 65535}}},
                 {{"TEXTURE2", TextureLump({{"STARTAN", {1, 1}, {{0, 0, 1}}}, {"BIGDOOR2", {1, 1}, {{0, 0, 1}}}})}});

    EXPECT_EQ(PixelsOf(ComposeWallTexture("startan")), Data{1});
    EXPECT_EQ(PixelsOf(ComposeWallTexture("BIGDOOR2")), Data{9});
    EXPECT_FALSE(ComposeWallTexture("START"));
    EXPECT_FALSE(ComposeWallTexture("ABSURD"));
}

TEST_F(PictureLumps, MissingTablesAreReportedButMissingPicturesAreNot)
{
    Open({{"TEXTURE1", TextureLump({{"WALL", {2, 2}, {{0, 0, 0}}}})}});

    EXPECT_FALSE(ReadPatchPicture("NOTHING"));
    EXPECT_FALSE(ReadFlatPicture("NOTHING"));
    // The texture is looked up before PNAMES: an unknown name is reported as such although PNAMES
    // is missing too.
    User.ExpectBox("Couldn't find Wall texture entry.");
    EXPECT_FALSE(ComposeWallTexture("NOTHING"));
    User.ExpectBox("Couldn't find the \"PNAMES\" entry.");
    EXPECT_FALSE(ComposeWallTexture("WALL"));
    User.ExpectBox("Couldn't locate DOOM palette \"PLAYPAL\" entry");
    EXPECT_FALSE(ReadGamePalette());
}

TEST_F(PictureLumps, AShortFlatRunsOnIntoItsFileButNotPastTheEnd)
{
    Open({{"FLAT", Data(10, 1)}, {"NEXT", Data(10, 2)}});

    const Data pixels = PixelsOf(ReadFlatPicture("FLAT"));

    ASSERT_EQ(pixels.size(), 4096U);
    EXPECT_EQ(Data(pixels.begin(), pixels.begin() + 20), Data(10, 1) + Data(10, 2));
    // A flat is 64 * 64 = 4096 bytes. After the 20 bytes of the two lumps comes the rest of the
    // file, which is left unchecked; by 1000 the file has ended and zeros fill up the flat.
    EXPECT_THAT(Data(pixels.begin() + 1000, pixels.end()), Each(0));
}

TEST_F(PictureLumps, AShortPaletteIsFilledUpWithGreys)
{
    Open({{"PLAYPAL", {10, 20, 30, 40, 50}}});

    const ColourTable palette = ReadGamePalette().value();

    EXPECT_EQ(palette[0], (Rgb{10, 20, 30}));
    // 40 and 50 do not make a whole colour, so colour 1 is already the grey of its own number.
    EXPECT_EQ(palette[1], (Rgb{1, 1, 1}));
    EXPECT_EQ(palette[255], WhiteRgb);
}

} // namespace
} // namespace varlow::test
