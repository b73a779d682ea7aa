/*
 * Rebuilds the map structures of levels and checks them against BuildPlainly, recorded checksums,
 * walks down the node tree, lumps spelled out word by word, and the game itself. The fixture
 * starts with a small room open as MAP01; a test keeps it, clears its lines or opens a real level,
 * and then saves through SaveRebuilt or calls CreateNodes for the tree alone. Random levels are
 * drawn from numbered seeds, so a failure names the level to look at. Level and options are global
 * state, so both must be set up before the build starts.
 */
#include "build/level_writer.h"
#include "build/nodes_builder.h"
#include "build/plain_builder.h"
#include "build/save_fixture.h"
#include "edit/hit_test.h"
#include "support/game.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

namespace varlow::test {
namespace {

class Rebuild : public SaveTest {
protected:
    // Each level into a file of its own, which holds nothing else to keep.
    static Lumps SaveRebuilt()
    {
        // Opening a level or resizing its arrays does not set this here, as AddLine does, so it is
        // set before each save to have the structures built anew.
        LevelGeometryChanged = true;
        const std::string fileName = LevelName + ".wad";
        EXPECT_TRUE(WriteLevelWad(fileName, LevelName));
        return ReadWad(fileName);
    }

    // Both builders read the same open level and the same OptSplitFactor. Only the lumps that
    // BuildPlainly returns are compared, so REJECT needs a test of its own.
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
            // The factors repeat in step with the seeds: 140 seeds over 7 factors give each factor
            // 20 levels.
            OptSplitFactor = splitFactors[seed % splitFactors.size()];
            ExpectSameAsPlainBuild();
        }
    }

    // Expects the save to fail with a box that names the limit, and to leave no trace. The caller
    // must have marked the geometry as changed, which AddLine does, since this does not go through
    // SaveRebuilt.
    void ExpectRefusal(const std::string& limit)
    {
        User.ExpectBox(limit);
        // A copy from before the attempt, because splitting segs makes new Vertices and a refused
        // save must not leave them in the level.
        const Block<Vertex> vertices = LevelVertices;
        EXPECT_FALSE(WriteLevelWad("saved.wad", LevelName));
        EXPECT_TRUE(LevelVertices == vertices);
        // Neither saved.wad nor a half-written file under another name may remain.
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
        {"E1M1", {858, 1417, 508, 507}, {0x34c28808, 0xe3ecaca8, 0xd2d6c6e7, 0x27df535f, 0xbe70559e}},
        {"E2M8", {326, 521, 143, 142}, {0x00be7294, 0xb2b03dbe, 0x0dde7107, 0x49f5fbae, 0x927e26e0}},
        {"E3M5", {1990, 3496, 1075, 1074}, {0xc25f12bd, 0x1566ab40, 0x150c2ccf, 0x86faa20c, 0xe6f8f634}},
        {"MAP01", {1016, 1837, 568, 567}, {0x0297486e, 0xe7d5e318, 0x241c7048, 0xb61c0825, 0x3490a983}},
        {"MAP07", {528, 920, 306, 305}, {0x0dbfef19, 0x855a76cd, 0x5d4763c9, 0x792db9e4, 0x547ee683}},
        {"MAP12", {10651, 18632, 5915, 5914}, {0x355d32a9, 0xb9aa200f, 0xe361b9f5, 0x6de92641, 0xcdc89749}},
        {"MAP20", {3284, 5516, 1925, 1924}, {0xfb361bbc, 0xe2ea52fc, 0xdaf498cb, 0x557a4cdd, 0x728db10b}},
        {"MAP30", {331, 540, 191, 190}, {0x8563c1f5, 0xc9440c6f, 0x0dd72175, 0x130725dd, 0xa3c1f21c}},
    };
    const std::string names[] = {"VERTEXES", "SEGS", "SSECTORS", "NODES", "BLOCKMAP"};
    // Bytes per record, for the first four names only. BLOCKMAP has no fixed record, so it has a
    // checksum but no count.
    const std::size_t recordSizes[] = {4, 12, 4, 28};

    for (const auto& [level, counts, checksums] : levels) {
        LoadMainWad(level.starts_with('E') ? Freedoom1 : Freedoom2);
        OpenLevel(level);
        const Lumps saved = SaveRebuilt();
        // Sizes come first because they tell more than a checksum when they differ. For E1M1, 858
        // Vertices of 4 bytes make 3432 bytes.
        for (std::size_t lump = 0; lump < counts.size(); ++lump)
            EXPECT_EQ(LumpOf(saved, names[lump]).size(), counts[lump] * recordSizes[lump]) << level << names[lump];
        for (std::size_t lump = 0; lump < checksums.size(); ++lump)
            EXPECT_EQ(Crc32(LumpOf(saved, names[lump])), checksums[lump]) << level << names[lump];
    }
}

// The Sector in which the game puts a point: that of the first seg of the SSector that the point falls in.
int SectorByNodes(const NodeTree& tree, MapPoint point)
{
    // Children are stored before their parents, so the root is the last node.
    int child = tree.NodeCount() - 1;
    while (!tree.nodes.Empty() && !(child & Node::SSectorChild)) {
        const Node& node = tree.nodes[child];
        const MapPoint from = point - node.start;
        // True for the left child. A point exactly on a vertical partition goes left if the
        // partition runs up and right if it runs down; on a sloping one the >= sends it left. With
        // direction (1, 1) from the origin, the point (2, 3) gives 3 >= 2 and goes left.
        bool back = false;
        // Points on the line go where the game sends them.
        if (node.direction.x == 0)
            back = point.x <= node.start.x ? node.direction.y > 0 : node.direction.y < 0;
        else if (node.direction.y == 0)
            back = point.y <= node.start.y ? node.direction.x < 0 : node.direction.x > 0;
        else
            back = std::int64_t{from.y} * node.direction.x >= std::int64_t{node.direction.y} * from.x;
        child = back ? node.left.child : node.right.child;
    }
    // All segs of an SSector should face the same Sector, so the first one answers for them all.
    // Its side tells which SideDef of the LineDef to ask.
    const Seg& seg = tree.segs[tree.sSectors[child & ~Node::SSectorChild].firstSeg];
    const LineDef& lineDef = LevelLineDefs[seg.lineDef];
    return LevelSideDefs[seg.side ? lineDef.secondSideDef : lineDef.firstSideDef].sector;
}

bool IsNearALineDef(MapPoint point, double distance)
{
    return std::ranges::any_of(LevelLineDefs, [&](const LineDef& lineDef) {
        const MapPoint start = StartOf(lineDef);
        const double dx = EndOf(lineDef).x - start.x, dy = EndOf(lineDef).y - start.y;
        // The square of the length, which is what the projection below divides by.
        const double length = dx * dx + dy * dy;
        // Where along the LineDef the nearest point lies, from 0 at the start to 1 at the end. The
        // clamp keeps it on the LineDef, and one of no length is measured from its start instead
        // of dividing by zero.
        const double t =
            length > 0 ? std::clamp(((point.x - start.x) * dx + (point.y - start.y) * dy) / length, 0.0, 1.0) : 0.0;
        return std::hypot(start.x + t * dx - point.x, start.y + t * dy - point.y) < distance;
    });
}

TEST_F(Rebuild, PutsEveryPointInTheSectorThatItsLineDefsEnclose)
{
    // Where a crossing near an end of a seg or of the partition left the seg whole, parts of these fell elsewhere.
    for (const auto& [mainWad, level] : {std::pair{Freedoom1, "E1M1"}, std::pair{Freedoom2, "MAP01"}}) {
        SCOPED_TRACE(level);
        LoadMainWad(mainWad);
        OpenLevel(level);
        const NodeTree tree = CreateNodes();
        if (std::string_view(level) == "E1M1") {
            EXPECT_EQ(SectorByNodes(tree, {2496, 960}), 49);
        }

        int points = 0;
        // The division drops the remainder towards zero, so the grid falls on multiples of 16: a
        // minimum of -100 starts at -96, one of 100 at 96.
        for (int y = LevelMinY / 16 * 16; y <= LevelMaxY; y += 16) {
            for (int x = LevelMinX / 16 * 16; x <= LevelMaxX; x += 16) {
                const int sector = FindSectorAt({x, y});
                // Partitions run between whole units and may pass a little beside the wall they
                // follow, so points close to a LineDef are left out.
                if (sector == NoObject || IsNearALineDef({x, y}, 4))
                    continue;
                ++points;
                EXPECT_EQ(SectorByNodes(tree, {x, y}), sector) << x << ", " << y;
            }
        }
        // Guards against a pass that compared next to nothing, for example because FindSectorAt
        // found no Sector.
        EXPECT_GT(points, 10000);
    }
}

// How far the point lies on the wrong side of the line: on the left of it when it should be on the right.
double DistanceOnTheLeft(MapPoint point, MapPoint from, MapPoint along)
{
    const double right =
        static_cast<double>(point.x - from.x) * along.y - static_cast<double>(point.y - from.y) * along.x;
    return -right / std::hypot(along.x, along.y);
}

// The game draws every seg where its Vertices lie, and sorts points by partitions that should follow the walls.
void ExpectSegsOnTheirWallsAndSides(const NodeTree& tree)
{
    // A node on the way down to the current SSector, with the side that was taken there.
    struct Above {
        const Node* node;
        bool right;
    };
    std::vector<Above> path;
    double worstOffWall = 0, worstWrongSide = 0;
    const auto checkSSector = [&](int number) {
        const SSector& sSector = tree.sSectors[number];
        for (const Seg& seg : std::span(tree.segs.begin() + sSector.firstSeg, sSector.segCount)) {
            const LineDef& lineDef = LevelLineDefs[seg.lineDef];
            for (const MapPoint end : {seg.from, seg.to}) {
                // Only the size of this distance counts, so segs on the back of a LineDef, which
                // run against it, need no special case.
                const double off = DistanceOnTheLeft(end, StartOf(lineDef), EndOf(lineDef) - StartOf(lineDef));
                worstOffWall = std::max(worstOffWall, std::abs(off));
                for (const Above& above : path) {
                    const double left = DistanceOnTheLeft(end, above.node->start, above.node->direction);
                    // Under a right child, being on the left is wrong, and under a left child the
                    // sign turns round. The maximum starts at 0, so ends on their proper side
                    // never count.
                    worstWrongSide = std::max(worstWrongSide, above.right ? left : -left);
                }
            }
        }
    };
    // A lambda cannot name itself, so it is handed itself as an argument to recurse.
    const auto walk = [&](const auto& self, int child) -> void {
        if (child & Node::SSectorChild)
            return checkSSector(child & ~Node::SSectorChild);
        path.push_back({&tree.nodes[child], true});
        self(self, tree.nodes[child].right.child);
        // The same entry now stands for the left subtree; it is popped only after both children
        // are done, so path holds exactly the nodes above.
        path.back().right = false;
        self(self, tree.nodes[child].left.child);
        path.pop_back();
    };
    walk(walk, tree.NodeCount() - 1);
    // Rounding a cut to whole units moves it by at most half a unit on each axis, about 0.71 in
    // all. One unit leaves room for that, but not for errors that add up from cut to cut.
    EXPECT_LE(worstOffWall, 1);
    EXPECT_LE(worstWrongSide, 1);
}

TEST_F(Rebuild, CutsEverySegOnItsWallAndLeavesItOnItsSideOfEveryPartition)
{
    // Cut after cut, the walls of these once walked up to 122 units off their lines.
    const struct {
        const std::string& mainWad;
        const char* level;
    } levels[] = {{Freedoom1, "E1M1"}, {Freedoom2, "MAP12"}, {Freedoom2, "MAP17"}, {Freedoom1, "E4M7"}};
    for (const auto& [mainWad, level] : levels) {
        SCOPED_TRACE(level);
        LoadMainWad(mainWad);
        OpenLevel(level);
        const NodeTree tree = CreateNodes();
        ExpectSegsOnTheirWallsAndSides(tree);
        if (std::string_view(level) == "E4M7") {
            // 8.7 units from a wall, where the player once stood under the floor of the next room.
            EXPECT_EQ(SectorByNodes(tree, {-2303, -1524}), 218);
        }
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
    // One choice centres the square on the origin; the others put it near the low end of the
    // 16-bit range or let it end exactly at 32767.
    const MapPoint corner{oneOf({-32704, -extent / 2, 32767 - extent}), oneOf({-32704, -extent / 2, 32767 - extent})};
    // A multiple of step from 0 to most. With step 8 and most 266, the draw is 0 to 33 and the
    // result at most 264.
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most / step + 1)) * step; };

    RemoveAllLines();
    for (int count = oneOf({3, 10, 40, 90}); count > 0; --count) {
        const MapPoint along{oneOf({0, 1}) * upTo(longest), oneOf({0, 1, 1}) * upTo(longest)};
        // The start leaves room for the line, so both ends stay inside the square and within 16
        // bits.
        MapPoint from = corner + MapPoint{upTo(extent - along.x), upTo(extent - along.y)};
        MapPoint to = from + along;
        // Swapping each axis on its own gives lines in all four diagonal directions without moving
        // them out of the square.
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
// pieces divide the other segs alike, so the first of them wins the tie, and a line that passes within half a unit of
// the end of a crossing line leaves that line whole.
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
            // Whole multiples of one unit keep every piece exactly on one line, with no rounding.
            const MapPoint to = from + MapPoint{unit.x * length, unit.y * length};
            AddLine(from, to, 0, twoSided ? 0 : NoObject);
            ends.push_back(from = to);
        }
        // Across the wall, a few units from an end of a piece on either side.
        for (int crossing = 5 + below(25); crossing > 0; --crossing) {
            const MapPoint end = ends[below(std::ssize(ends))];
            const int shift = below(21) - 10;
            // Steps along the wall by shift units on its longer axis, rounding the shorter one
            // towards zero. For unit (-2, 1) and shift 5 this adds (-5, 2), while the wall itself
            // passes through (-5, 2.5).
            const MapPoint at = end + MapPoint{unit.x * shift / std::max(std::abs(unit.x), std::abs(unit.y)),
                                               unit.y * shift / std::max(std::abs(unit.x), std::abs(unit.y))};
            // Roughly at right angles to the wall: unit (3, 1) starts from (-1, 3). The separate
            // factors and the change of up to one unit vary the angle.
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

TEST_F(Rebuild, GivesCollinearCandidatesOneTally)
{
    const int splitFactors[] = {8, 1, 0, 30, -2};
    ExpectSameAsPlainBuildOnSeeds(60, splitFactors, DrawCrossedWalls);
}

TEST_F(Rebuild, IsExactWhereProductsPass32Bits)
{
    // These long, nearly level walls are crossed by steep ones. The cross product of the first and
    // third directions is 32700 * 1000 - 600 * 10 = 32694000, and multiplying that by a length
    // again goes far past 32 bits.
    RemoveAllLines();
    AddLine({-32000, -300}, {700, 300}, 0, 1);
    AddLine({32000, 300}, {-700, -300}, 0, 1);
    AddLine({-20000, -500}, {-19990, 500}, 0, 1);
    AddLine({31000, 500}, {31500, -500}, 0, 1);
    User.ExpectBox("the game finds no walls");
    ExpectSameAsPlainBuild();

    RemoveAllLines();
    // Seen from this line, the point (-32000, 32000) has a cross product of 64000 * 32000 + 32000
    // * 32000 = 3072000000, which is more than 2147483647. Wrapped to 32 bits it would turn
    // negative and put that wall on the right.
    AddLine({0, -32000}, {32000, 0}, 0, 1);
    AddLine({-32000, 32000}, {-31000, 32000});
    AddLine({32000, -32000}, {31000, -31000});
    const NodeTree tree = CreateNodes();
    ASSERT_FALSE(tree.nodes.Empty());
    // The root must be the long diagonal, or the box checked next would say nothing about that
    // product.
    EXPECT_EQ(tree.nodes.end()[-1].direction, (MapPoint{32000, 32000}));
    EXPECT_EQ(tree.nodes.end()[-1].left.box.minX, -32000);
}

TEST_F(Rebuild, PeelsAPillarOneWallAtATime)
{
    // Each wall of the parabola has all the others behind it, so the tree is as deep as it has walls.
    constexpr int Walls = 250;
    RemoveAllLines();
    // The pieces run from x = -125 to 125 and face outwards, so each has its front to itself.
    for (int x = -Walls / 2; x < Walls / 2; ++x)
        AddLine({x, x * x}, {x + 1, (x + 1) * (x + 1)});
    const NodeTree tree = CreateNodes();
    ASSERT_EQ(tree.NodeCount(), Walls - 1);
    // Each node cuts off one wall on its right and leaves the rest to the node stored just before
    // it. Node 0 is left out because both its children are SSectors.
    for (int node = 1; node < tree.NodeCount(); ++node)
        EXPECT_EQ(tree.nodes[node].left.child, node - 1);
}

TEST_F(Rebuild, MakesOneSSectorOfAConvexRoomEvenWithALineOfNoLengthInIt)
{
    AddLine({100, 100}, {100, 100});
    const Lumps saved = SaveRebuilt();
    // Five segs starting at seg 0: the four walls of the room and the line of no length. A single
    // SSector needs no node.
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
    // Origin, then 2 by 2 blocks, then four offsets counted in words. The header and offsets take
    // 8 words, so the lists start at 8, and each is just a 0 and the closing -1.
    EXPECT_EQ(LumpOf(saved, "BLOCKMAP"), Words({-64, -64, 2, 2, 8, 10, 12, 14, 0, -1, 0, -1, 0, -1, 0, -1}));
}

TEST_F(Rebuild, WritesAZeroBitForEachPairOfSectors)
{
    // Bits are rounded up to whole bytes: 3 Sectors make 9 bits and so 2 bytes, 1001 make 1002001
    // bits and so 125251 bytes.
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
    // Keeps the 4 words of the header, 9 offsets and the 3 words of the first list, which holds
    // LineDef 0. The next list therefore starts at 16.
    blockmap.resize(2 * 16);
    EXPECT_EQ(blockmap, Words({-32768, -32768, 3, 3, 13, 16, 18, 20, 22, 24, 26, 28, 30, 0, 0, -1}));
}

TEST_F(Rebuild, RefusesTooManySegs)
{
    AddLine({0, 0}, {64, 0}, 0, 1);
    // Index 4 is the two-sided line just added after the four walls. Its 16386 copies, itself
    // included, give two segs each, 32776 with the walls. They share their Vertices, so the limit
    // on those is not reached first.
    while (LineDefCount() < 16390)
        LevelLineDefs.Append(LevelLineDefs[4]);
    ExpectRefusal("more than 32767 Segs");
}

TEST_F(Rebuild, RefusesTooManyVerticesCountingTheSplits)
{
    AddLine({128, 64}, {128, 192}, 0, 1);
    const int splits = CreateNodes().vertices.Count() - VertexCount();
    ASSERT_GT(splits, 0);
    // The added Vertices belong to no line, so the number of splits stays the same. With 2 splits,
    // 32766 Vertices would grow to 32768 and be refused, while one fewer just fits.
    LevelVertices.Resize(MaxObjectCount - splits + 1);
    ExpectRefusal("more than 32767 Vertices");
    LevelVertices.Resize(MaxObjectCount - splits);
    EXPECT_EQ(LumpOf(SaveRebuilt(), "VERTEXES").size(), MaxObjectCount * 4);
}

TEST_F(Rebuild, RefusesAPartitionThatDoesNotFit16Bits)
{
    RemoveAllLines();
    // The only line is 40000 units long, so any partition along it needs a direction too large for
    // a signed 16-bit word.
    AddLine({-20000, 0}, {20000, 0}, 0, 1);
    ExpectRefusal("at most 32767 units");
}

} // namespace
} // namespace varlow::test
