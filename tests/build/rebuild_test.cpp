#include "build/level_writer.h"
#include "build/nodes_builder.h"
#include "build/plain_builder.h"
#include "build/save_fixture.h"
#include "support/game.h"

#include <random>
#include <span>

namespace varlow::test {
namespace {

class Rebuild : public SaveTest {
protected:
    // Each level into a file of its own, which holds nothing else to keep.
    static Lumps SaveRebuilt()
    {
        LevelGeometryChanged = true;
        const std::string fileName = LevelName + ".wad";
        EXPECT_TRUE(WriteLevelWad(fileName, LevelName));
        return ReadWad(fileName);
    }

    static void ExpectSameAsPlainBuild()
    {
        const Lumps saved = SaveRebuilt();
        for (const Lump& plain : BuildPlainly(OptSplitFactor))
            EXPECT_TRUE(LumpOf(saved, plain.name) == plain.data) << plain.name << " differs";
    }

    // Each seed draws a level and takes the next split factor in turn.
    static void ExpectSameAsPlainBuildOnSeeds(unsigned seeds, std::span<const int> splitFactors,
                                              void (*draw)(std::mt19937&))
    {
        for (unsigned seed = 0; seed < seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            std::mt19937 random(seed);
            draw(random);
            OptSplitFactor = splitFactors[seed % splitFactors.size()];
            ExpectSameAsPlainBuild();
        }
    }

    void ExpectRefusal(const std::string& limit)
    {
        User.ExpectBox(limit);
        const Block<Vertex> vertices = LevelVertices;
        EXPECT_FALSE(WriteLevelWad("saved.wad", LevelName));
        EXPECT_TRUE(LevelVertices == vertices);
        EXPECT_THAT(FilesIn(), testing::ElementsAre("main.wad"));
    }
};

TEST_F(Rebuild, GivesTheBytesOfAnIndependentBuilderOnFreedoom)
{
    // Freedoom 0.12.1 with split factor 8.
    const struct {
        std::string level;
        std::array<std::size_t, 4> counts;
        std::array<std::uint32_t, 5> checksums;
    } levels[] = {
        {"E1M1", {861, 1420, 520, 519}, {0x059fefdd, 0x888fb5bf, 0x471d3bf8, 0x28010181, 0xbe70559e}},
        {"E2M8", {326, 521, 143, 142}, {0x00be7294, 0xb2b03dbe, 0x0dde7107, 0x49f5fbae, 0x927e26e0}},
        {"E3M5", {1974, 3480, 1095, 1094}, {0xa34a3ae1, 0x12404243, 0x887d40e4, 0x605c7325, 0xe6f8f634}},
        {"MAP01", {1000, 1821, 590, 589}, {0x4c0ce136, 0x177b1c83, 0x8d321286, 0xa4e6038c, 0x3490a983}},
        {"MAP07", {516, 908, 321, 320}, {0x0cfcc58b, 0xe53f63d6, 0xdba7387f, 0x201f1e75, 0x547ee683}},
        {"MAP12", {10314, 18295, 6158, 6157}, {0xef6f7851, 0x62d01754, 0x44911df9, 0xf35956ec, 0xe7f77afe}},
        {"MAP20", {3138, 5370, 2006, 2005}, {0x3ee89d8b, 0x7f35796d, 0x38a2b094, 0x9deaca49, 0x59b92535}},
        {"MAP30", {324, 533, 193, 192}, {0xfe29aab8, 0x111debd8, 0x4aa9f9e9, 0xd55d0b9c, 0xa3c1f21c}},
    };
    const std::string names[] = {"VERTEXES", "SEGS", "SSECTORS", "NODES", "BLOCKMAP"};
    const std::size_t recordSizes[] = {4, 12, 4, 28};

    for (const auto& [level, counts, checksums] : levels) {
        LoadMainWad(level.starts_with('E') ? Freedoom1 : Freedoom2);
        OpenLevel(level);
        const Lumps saved = SaveRebuilt();
        for (std::size_t lump = 0; lump < counts.size(); ++lump)
            EXPECT_EQ(LumpOf(saved, names[lump]).size(), counts[lump] * recordSizes[lump]) << level << names[lump];
        for (std::size_t lump = 0; lump < checksums.size(); ++lump)
            EXPECT_EQ(Crc32(LumpOf(saved, names[lump])), checksums[lump]) << level << names[lump];
    }
}

TEST_F(Rebuild, GivesLevelsThatTheGamePlays)
{
    for (const auto& [mainWad, level] : {std::pair{Freedoom1, "E1M1"}, std::pair{Freedoom2, "MAP07"}}) {
        LoadMainWad(mainWad);
        OpenLevel(level);
        SaveRebuilt();
        EXPECT_TRUE(GamePlays(level, mainWad, {std::string(level) + ".wad"}));
    }
}

// Lines that cross, touch, overlap and have no length, on a grid that makes for ties and for crossings near ends.
void DrawRandomLines(std::mt19937& random)
{
    const auto oneOf = [&](std::initializer_list<int> values) { return values.begin()[random() % values.size()]; };
    const int step = oneOf({1, 4, 7, 8, 64});
    const int extent = oneOf({6, 30, 100}) * step;
    const int longest = extent / oneOf({1, 3, 6});
    const MapPoint corner{oneOf({-32704, -extent / 2, 32767 - extent}), oneOf({-32704, -extent / 2, 32767 - extent})};
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most / step + 1)) * step; };

    RemoveAllLines();
    for (int count = oneOf({3, 10, 40, 90}); count > 0; --count) {
        const MapPoint along{oneOf({0, 1}) * upTo(longest), oneOf({0, 1, 1}) * upTo(longest)};
        MapPoint from = corner + MapPoint{upTo(extent - along.x), upTo(extent - along.y)};
        MapPoint to = from + along;
        if (oneOf({0, 1}))
            std::swap(from.x, to.x);
        if (oneOf({0, 1}))
            std::swap(from.y, to.y);
        AddLine(from, to, oneOf({0, 0, 0, NoObject}), oneOf({0, NoObject}));
    }
}

TEST_F(Rebuild, TakesNoShortcutThatChangesTheResult)
{
    const int splitFactors[] = {8, 0, 1, 100, -1, -8, 32767};
    ExpectSameAsPlainBuildOnSeeds(140, splitFactors, DrawRandomLines);
}

// Straight diagonal walls of many pieces, crossed by short lines near the ends of pieces and between them. Collinear
// pieces divide the other segs alike, except for the crossings near their own ends, which split nothing.
void DrawCrossedWalls(std::mt19937& random)
{
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto oneOf = [&](std::initializer_list<int> values) { return values.begin()[below(std::ssize(values))]; };
    const MapPoint directions[] = {{1, 1}, {1, -1}, {-2, 1}, {3, 1}, {-1, -3}, {3, -2}};

    RemoveAllLines();
    for (int wall = oneOf({1, 2}); wall > 0; --wall) {
        const MapPoint unit = directions[below(std::ssize(directions))];
        const int scale = oneOf({1, 2, 3, 5});
        const bool twoSided = oneOf({0, 1});
        MapPoint from{below(200) - 100, below(200) - 100};
        std::vector<MapPoint> ends{from};
        for (int piece = 10 + below(20); piece > 0; --piece) {
            const int length = oneOf({1, 2, 3, 4, 7, 12}) * scale;
            const MapPoint to = from + MapPoint{unit.x * length, unit.y * length};
            AddLine(from, to, 0, twoSided ? 0 : NoObject);
            ends.push_back(from = to);
        }
        // Across the wall, a few units from an end of a piece on either side.
        for (int crossing = 5 + below(25); crossing > 0; --crossing) {
            const MapPoint end = ends[below(std::ssize(ends))];
            const int shift = below(21) - 10;
            const MapPoint at = end + MapPoint{unit.x * shift / std::max(std::abs(unit.x), std::abs(unit.y)),
                                               unit.y * shift / std::max(std::abs(unit.x), std::abs(unit.y))};
            const MapPoint across{-unit.y * oneOf({1, 2}) + below(3) - 1, unit.x * oneOf({1, 2}) + below(3) - 1};
            const int reach = oneOf({3, 5, 9, 20});
            const MapPoint start{at.x - across.x * reach, at.y - across.y * reach};
            const MapPoint stop{at.x + across.x * oneOf({2, 4, 8, 20}), at.y + across.y * oneOf({2, 4, 8, 20})};
            if (oneOf({0, 1}))
                AddLine(start, stop, 0, oneOf({0, NoObject}));
            else
                AddLine(stop, start, 0, oneOf({0, NoObject}));
        }
    }
}

TEST_F(Rebuild, TellsCollinearCandidatesApartByTheCrossingsNearTheirEnds)
{
    const int splitFactors[] = {8, 1, 0, 30, -2};
    ExpectSameAsPlainBuildOnSeeds(60, splitFactors, DrawCrossedWalls);
}

TEST_F(Rebuild, IsExactWhereProductsPass32Bits)
{
    RemoveAllLines();
    AddLine({-32000, -300}, {700, 300}, 0, 1);
    AddLine({32000, 300}, {-700, -300}, 0, 1);
    AddLine({-20000, -500}, {-19990, 500}, 0, 1);
    AddLine({31000, 500}, {31500, -500}, 0, 1);
    ExpectSameAsPlainBuild();

    RemoveAllLines();
    AddLine({0, -32000}, {32000, 0}, 0, 1);
    AddLine({-32000, 32000}, {-31000, 32000});
    AddLine({32000, -32000}, {31000, -31000});
    const NodeTree tree = CreateNodes();
    ASSERT_FALSE(tree.nodes.Empty());
    EXPECT_EQ(tree.nodes.end()[-1].direction, (MapPoint{32000, 32000}));
    EXPECT_EQ(tree.nodes.end()[-1].left.box.minX, -32000);
}

TEST_F(Rebuild, PeelsAPillarOneWallAtATime)
{
    // Each wall of the parabola has all the others behind it, so the tree is as deep as it has walls.
    constexpr int Walls = 250;
    RemoveAllLines();
    for (int x = -Walls / 2; x < Walls / 2; ++x)
        AddLine({x, x * x}, {x + 1, (x + 1) * (x + 1)});
    const NodeTree tree = CreateNodes();
    ASSERT_EQ(tree.NodeCount(), Walls - 1);
    for (int node = 1; node < tree.NodeCount(); ++node)
        EXPECT_EQ(tree.nodes[node].left.child, node - 1);
}

TEST_F(Rebuild, MakesOneSSectorOfAConvexRoomEvenWithALineOfNoLengthInIt)
{
    AddLine({100, 100}, {100, 100});
    const Lumps saved = SaveRebuilt();
    EXPECT_EQ(LumpOf(saved, "SSECTORS"), Words({5, 0}));
    EXPECT_EQ(LumpOf(saved, "NODES"), Data{});
}

TEST_F(Rebuild, GivesAnEmptyLevelValidLumps)
{
    CloseLevel();
    CreateEmptyLevel("MAP01");
    const Lumps saved = SaveRebuilt();
    for (const char* empty : {"VERTEXES", "SEGS", "NODES", "REJECT"})
        EXPECT_EQ(LumpOf(saved, empty), Data{}) << empty;
    EXPECT_EQ(LumpOf(saved, "SSECTORS"), Words({0, 0}));
    EXPECT_EQ(LumpOf(saved, "BLOCKMAP"), Words({-64, -64, 2, 2, 8, 10, 12, 14, 0, -1, 0, -1, 0, -1, 0, -1}));
}

TEST_F(Rebuild, WritesAZeroBitForEachPairOfSectors)
{
    for (const auto& [sectors, bytes] : {std::pair{3, 2}, std::pair{512, 32768}, std::pair{1001, 125251}}) {
        LevelSectors.Resize(sectors);
        EXPECT_TRUE(LumpOf(SaveRebuilt(), "REJECT") == Data(bytes, 0)) << sectors;
    }
}

TEST_F(Rebuild, KeepsTheBlockmapsOriginInRangeAtTheEdgeOfTheMap)
{
    RemoveAllLines();
    AddLine({-32768, -32768}, {-32760, -32760});
    Data blockmap = LumpOf(SaveRebuilt(), "BLOCKMAP");
    blockmap.resize(2 * 16);
    EXPECT_EQ(blockmap, Words({-32768, -32768, 3, 3, 13, 16, 18, 20, 22, 24, 26, 28, 30, 0, 0, -1}));
}

TEST_F(Rebuild, RefusesTooManySegs)
{
    AddLine({0, 0}, {64, 0}, 0, 1);
    while (LineDefCount() < 16390)
        LevelLineDefs.Append(LevelLineDefs[4]);
    ExpectRefusal("more than 32767 Segs");
}

TEST_F(Rebuild, RefusesTooManyVerticesCountingTheSplits)
{
    AddLine({128, 64}, {128, 192}, 0, 1);
    const int splits = CreateNodes().vertices.Count() - VertexCount();
    ASSERT_GT(splits, 0);
    LevelVertices.Resize(MaxObjectCount - splits + 1);
    ExpectRefusal("more than 32767 Vertices");
    LevelVertices.Resize(MaxObjectCount - splits);
    EXPECT_EQ(LumpOf(SaveRebuilt(), "VERTEXES").size(), MaxObjectCount * 4);
}

TEST_F(Rebuild, RefusesAPartitionThatDoesNotFit16Bits)
{
    RemoveAllLines();
    AddLine({-20000, 0}, {20000, 0}, 0, 1);
    ExpectRefusal("at most 32767 units");
}

} // namespace
} // namespace varlow::test
