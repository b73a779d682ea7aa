#include "build/level_writer.h"
#include "build/plain_builder.h"
#include "build/save_fixture.h"
#include "support/game.h"

namespace varlow::test {
namespace {

constexpr int HeaderWords = 4;
constexpr int GameReach = 32767;

struct Layout {
    std::vector<int> offsets;            // by block, as unsigned words
    std::vector<std::vector<int>> lists; // by block, without the words 0 and -1 around each
    int words = 0;
};

class Words16 {
public:
    explicit Words16(const Data& lump) : Lump(lump) {}
    int operator[](std::size_t index) const { return Lump.at(2 * index) | Lump.at(2 * index + 1) << 8; }
    int BlockCount() const { return (*this)[2] * (*this)[3]; }

    std::vector<int> ListAt(std::size_t start) const
    {
        std::vector<int> list;
        while ((*this)[++start] != 0xFFFF)
            list.push_back((*this)[start]);
        return list;
    }

private:
    const Data& Lump;
};

// Finds each block's list through its offset.
Layout Decode(const Data& blockmap)
{
    const Words16 words(blockmap);
    Layout layout{.words = static_cast<int>(blockmap.size() / 2)};
    for (int block = 0; block < words.BlockCount(); ++block) {
        layout.offsets.push_back(words[HeaderWords + block]);
        layout.lists.push_back(words.ListAt(layout.offsets.back()));
    }
    return layout;
}

// Takes the lists one after the other, as the plain builder writes them, whose offsets may overflow.
std::vector<std::vector<int>> ListsInOrder(const Data& blockmap)
{
    const Words16 words(blockmap);
    std::vector<std::vector<int>> lists;
    for (std::size_t start = HeaderWords + words.BlockCount(); std::ssize(lists) < words.BlockCount(); ++start) {
        lists.push_back(words.ListAt(start));
        start += lists.back().size() + 1;
    }
    return lists;
}

class Blockmap : public SaveTest {
protected:
    Blockmap() { RemoveAllLines(); }

    // The map then reaches from (0, 0) to the far corner, in blocks of which the last is empty.
    static void SpanBlocks(int columns, int rows)
    {
        LevelVertices.Append({0, 0});
        LevelVertices.Append(
            {static_cast<std::int16_t>((columns - 2) * 128), static_cast<std::int16_t>((rows - 2) * 128)});
    }

    // One short line in each of the first blocks of the bottom row, and then more in the first block.
    static void AddLinesInBlocks(int blocks, int moreInFirst = 0)
    {
        for (int block = 0; block < blocks; ++block)
            AddLine({128 * block, 0}, {128 * block + 10, 0}, NoObject);
        for (int more = 0; more < moreInFirst; ++more)
            AddLine({20, 20}, {30, 20}, NoObject);
    }

    // Each block's list is the one that the plain builder gives it.
    static Layout SaveAndDecode()
    {
        LevelGeometryChanged = true;
        EXPECT_TRUE(WriteLevelWad("saved.wad", LevelName));
        const Layout saved = Decode(LumpOf(ReadWad("saved.wad"), "BLOCKMAP"));
        EXPECT_TRUE(saved.lists == ListsInOrder(LumpOf(BuildPlainly(OptSplitFactor), "BLOCKMAP")));
        return saved;
    }
};

TEST_F(Blockmap, SharesListsOnlyWhenOneWouldBeginBeyondTheGamesReach)
{
    // 4 words of header and 3 for each of 185 x 59 empty blocks: with 20 more, the last list begins at word 32767.
    constexpr int Blocks = 185 * 59;
    for (const auto& [lines, shared] : {std::pair{20, false}, std::pair{21, true}}) {
        SCOPED_TRACE(lines);
        RemoveAllLines();
        SpanBlocks(185, 59);
        AddLinesInBlocks(1, lines - 1);

        const Layout saved = SaveAndDecode();
        if (shared) {
            // The empty list first, then the longest, which is the first block's.
            EXPECT_EQ(saved.words, HeaderWords + Blocks + 2 + (lines + 2));
            EXPECT_EQ(saved.offsets.front(), HeaderWords + Blocks + 2);
            EXPECT_EQ(std::ranges::count(saved.offsets, HeaderWords + Blocks), Blocks - 1);
        } else {
            EXPECT_EQ(saved.words, HeaderWords + 3 * Blocks + lines);
            EXPECT_EQ(saved.offsets.back(), GameReach);
        }
    }
}

TEST_F(Blockmap, BringsANearlyEmptyLargeLevelWithinTheGamesReach)
{
    // Four rooms in the corners of a square of 19000 units: 150 x 150 blocks, which would need 67,500 words.
    for (const MapPoint corner : {MapPoint{0, 0}, {18744, 0}, {0, 18744}, {18744, 18744}}) {
        const MapPoint walls[] = {{0, 0}, {0, 256}, {256, 256}, {256, 0}};
        for (int wall = 0; wall < 4; ++wall)
            AddLine(corner + walls[wall], corner + walls[(wall + 1) % 4], wall);
    }
    const Layout saved = SaveAndDecode();
    // Each room has 4 corner blocks with two walls and 4 blocks with one; the others share one empty list.
    EXPECT_EQ(saved.words, HeaderWords + 150 * 150 + 2 + 4 * (4 * 4 + 4 * 3));
    EXPECT_LE(std::ranges::max(saved.offsets), GameReach);
}

TEST_F(Blockmap, IsSavedWithAWordWhenEvenSharedListsLieBeyondTheGamesReach)
{
    // After the 180 x 180 offsets and the empty list, 121 lists of one LineDef: the last begins at word 32766.
    for (const int lines : {121, 122}) {
        SCOPED_TRACE(lines);
        RemoveAllLines();
        SpanBlocks(180, 180);
        AddLinesInBlocks(lines);
        const bool beyond = lines > 121;
        if (beyond)
            User.ExpectBox("the game itself cannot load it: its BLOCKMAP has lists that begin beyond word 32767");
        const Layout saved = SaveAndDecode();
        EXPECT_EQ(std::ranges::max(saved.offsets) > GameReach, beyond);
        EXPECT_EQ(User.Boxes().size(), beyond ? 1 : 0);
        EXPECT_FALSE(LevelChanged);
    }
}

TEST_F(Blockmap, IsRefusedWhenEvenSharedListsReachBeyondWord65535)
{
    // 4 words of header, 256 x 255 offsets, the empty list and 83 lists of one LineDef leave 1 word.
    SpanBlocks(256, 255);
    AddLinesInBlocks(83, 1);
    User.ExpectBox("cannot load it");
    EXPECT_EQ(SaveAndDecode().words, 65536);

    AddLine({40, 20}, {50, 20}, NoObject);
    User.ExpectBox("BLOCKMAP would reach beyond word 65535");
    const std::vector<std::string> files = FilesIn();
    const Data before = ReadFile("saved.wad");
    EXPECT_FALSE(WriteLevelWad("saved.wad", LevelName));
    EXPECT_EQ(FilesIn(), files);
    EXPECT_TRUE(ReadFile("saved.wad") == before);
    EXPECT_TRUE(LevelChanged);
}

TEST_F(Blockmap, ListsALineDefThatCrossesOnlyTheLastUnitOfABlock)
{
    // The origin is at (-64, -64), and the block in column 1, row 1 covers 64 <= x < 192 and 64 <= y < 192. Each line
    // passes through it only where x or y is above 191, and goes on into the next block.
    for (const auto& [from, to] :
         {std::pair{MapPoint{192, 150}, MapPoint{191, 250}}, std::pair{MapPoint{150, 192}, MapPoint{250, 191}}}) {
        RemoveAllLines();
        SpanBlocks(4, 4);
        AddLine(from, to, NoObject);
        EXPECT_EQ(SaveAndDecode().lists[1 * 4 + 1], std::vector{0});
    }
}

TEST_F(Blockmap, WarnsOfALevelThatReachesBeyondWhereTheGamesWallsHold)
{
    // A wall far west puts the corner at -32768. In the game, a Cyberdemon that walks into a wall 32,751 units east or
    // north of the corner always stops there; at 32,752 some runs go through it.
    struct Case {
        int reach;
        bool northward;
        bool warns;
    };
    std::size_t warnings = 0;
    for (const auto [reach, northward, warns] :
         {Case{32751, false, false}, Case{32752, false, true}, Case{32751, true, false}, Case{32752, true, true}}) {
        SCOPED_TRACE(testing::Message() << reach << (northward ? " north" : " east"));
        const auto turned = [&](MapPoint point) { return northward ? MapPoint{point.y, point.x} : point; };
        const int wall = -32768 + reach;
        RemoveAllLines();
        AddLine(turned({-32704, 0}), turned({-32704, 64}));
        AddLine(turned({wall - 512, 0}), turned({wall, 0}));
        AddLine(turned({wall, 0}), turned({wall, 128}));
        if (warns) {
            ++warnings;
            User.ExpectBox("it reaches more than 32751 units east or north of the corner of its BLOCKMAP");
        }
        SaveAndDecode();
        EXPECT_EQ(User.Boxes().size(), warnings);
    }
}

TEST_F(Blockmap, LetsTheGamePlayALargeRoomThroughSharedLists)
{
    // 18000 units square with a pillar: one list for each block would put 13,978 of them beyond the game's reach.
    CloseLevel();
    LoadMainWad(Freedoom2);
    WriteWad("room.wad", "PWAD", RoomLevel("MAP01"));
    LoadPatchWad("room.wad");
    OpenLevel("MAP01");
    for (Vertex& vertex : LevelVertices)
        vertex = {static_cast<std::int16_t>(vertex.x / 256 * 18000), static_cast<std::int16_t>(vertex.y / 256 * 18000)};
    LevelThings[0].x = LevelThings[0].y = 4000;
    const MapPoint pillar[] = {{8000, 8000}, {10000, 8000}, {10000, 10000}, {8000, 10000}};
    for (int wall = 0; wall < 4; ++wall) {
        LevelSideDefs.Append(LevelSideDefs[0]);
        AddLine(pillar[wall], pillar[(wall + 1) % 4], SideDefCount() - 1);
    }

    const Layout saved = SaveAndDecode();
    EXPECT_LE(std::ranges::max(saved.offsets), GameReach);
    EXPECT_TRUE(GamePlays("MAP01", Freedoom2, {"saved.wad"}));
}

} // namespace
} // namespace varlow::test
