/*
 * Cuts Sectors in two between Vertices or between the middles of LineDefs, and checks which walls,
 * pillars and areas pass to the new Sector. A cut adds its LineDef and its Sector at the ends of
 * their lists, which is how the tests find them; the side to the left of the cut goes to the new
 * Sector. Refused cuts must leave the level as it was. Later tests use geometry helpers of their
 * own to choose cuts on real levels, and judge the outcome by the facing of the sides and by the
 * closed-Sector check.
 */
#include "core/level_lumps.h"
#include "core/master_directory.h"
#include "edit/checks.h"
#include "edit/divide_sector.h"
#include "edit/facing.h"
#include "edit/hit_test.h"
#include "edit/object_store.h"
#include "edit/sides.h"
#include "plain_scans.h"
#include "sketch.h"

#include <algorithm>
#include <set>

namespace varlow::test {
namespace {

class Dividing : public WindowTest {
protected:
    // The level is remembered on entry, so a test must do its damage before the call. The
    // operation has to show the box, return false and change nothing.
    void ExpectRefusal(const std::string& text, const std::function<bool()>& operation)
    {
        const LevelMemory before;
        User.ExpectBox(text);
        EXPECT_FALSE(operation());
        EXPECT_TRUE(before.Matches());
    }
};

TEST_F(Dividing, GivesWhatLiesLeftOfTheNewLineDefToACopyOfTheSector)
{
    DrawRooms(1);
    LevelSectors[0].light = 99;
    EXPECT_TRUE(DivideSector(0, 3));

    // The cut runs from (0, 0) to (128, 128). Its first side, on the right, stays with Sector 0
    // and its second belongs to Sector 1, which holds (10, 100).
    EXPECT_EQ(LevelLineDefs[4], (LineDef{0, 3, LineDefFlag::TwoSided, 0, 0, 4, 5}));
    EXPECT_EQ(SideDefOf(4, Side::Second), (SideDef{0, 0, Name8("-"), Name8("-"), Name8("-"), 1}));
    EXPECT_EQ(LevelSectors[1], LevelSectors[0]);
    EXPECT_EQ(FindSectorAt({10, 100}), 1);
    EXPECT_EQ(FindSectorAt({100, 10}), 0);
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(Dividing, MovesWholePillarsAlsoThoseThatSeeOnlyOtherPillars)
{
    DrawLoop({{0, 0}, {0, 512}, {1024, 512}, {1024, 0}}, DrawSector());
    // The pillar at (200, 200) has another on each of its four sides, so its walls face no outer
    // wall. It must still move with the part that it stands in.
    for (const MapPoint corner : {MapPoint{200, 200}, {100, 200}, {300, 200}, {200, 100}, {200, 300}, {700, 200}})
        DrawPillar(corner, 48, 0);

    // Runs from the middle of the south wall to the middle of the north wall, upwards at x = 512.
    // Five pillars lie to its left; the one at 700 stays behind.
    EXPECT_TRUE(DivideSectorAlongLineDefs(3, 1));
    EXPECT_EQ(FindSectorAt({190, 220}), 1);
    EXPECT_EQ(FindSectorAt({690, 220}), 0);
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(Dividing, LeavesAPillarBelowANearlyLevelCut)
{
    DrawLoop({{0, 512}, {512, 512}, {512, 511}, {512, 0}, {0, 0}}, DrawSector());
    DrawPillar({100, 100}, 48, 0);

    // The cut falls by one unit over a length of 512. Above the pillar it is still at about y =
    // 511.8, less than a unit below the north wall, so rounding could put the pillar on the wrong
    // side.
    EXPECT_TRUE(DivideSector(0, 2));
    for (int wall = 5; wall < 9; ++wall)
        EXPECT_EQ(SideDefOf(wall).sector, 0);
}

TEST_F(Dividing, MovesTheOuterWallWhenTheNewSectorLiesAroundTheOld)
{
    DrawLoop({{0, 0}, {0, 512}, {512, 512}, {512, 0}}, DrawSector());
    // A pillar with a notch in its top, whose corners are Vertices 4 to 8.
    DrawLoop({{128, 128}, {384, 128}, {384, 384}, {256, 200}, {128, 384}}, 0);

    // Closes the notch from left to right. What lies above the cut becomes the new Sector and
    // reaches all the way round the pillar, so the outer wall must move although the cut does not
    // touch it.
    EXPECT_TRUE(DivideSector(8, 6));
    EXPECT_EQ(FindSectorAt({256, 300}), 0);
    EXPECT_EQ(FindSectorAt({450, 50}), 1);
    EXPECT_FALSE(VerifyClosedSectors());
}

// The middle of the cut is (4.5, 0.5); the wall from (3, 0) to (9, 1) passes between it and (4, 0).
TEST_F(Dividing, CutsTheSectorThatHoldsTheVeryMiddleOfTheNewLineDef)
{
    DrawLoop({{-64, -64}, {-64, 64}, {64, 64}, {64, -64}}, DrawSector());
    // The walls run anticlockwise, so their second sides lie inside the quad. At x = 4.5 the lower
    // wall is at y = 0.25 and the cut at 0.5; a middle rounded down to (4, 0) would fall into the
    // Sector outside.
    const int quad = DrawSector();
    std::vector<int> corners;
    for (const MapPoint corner : {MapPoint{0, 0}, {3, 0}, {9, 1}, {0, 3}})
        corners.push_back(DrawVertex(corner));
    for (int index = 0; index < 4; ++index)
        DrawLine(corners[index], corners[(index + 1) % 4], 0, quad);

    EXPECT_TRUE(DivideSector(corners[0], corners[2]));
    EXPECT_EQ(SectorOn(LevelLineDefs[LineDefCount() - 1], Side::First), quad);
    EXPECT_EQ(SideDefOf(5, Side::Second).sector, quad);
    EXPECT_EQ(SideDefOf(6, Side::Second).sector, 2) << "above the cut";
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(Dividing, PartsWallsThatSharedOneSideDef)
{
    DrawRooms(1);
    // With one SideDef for the four walls, moving a wall to the new Sector would take the others
    // along unless each gets its own first.
    for (LineDef& wall : LevelLineDefs)
        wall.firstSideDef = 0;
    EXPECT_TRUE(DivideSector(0, 3));
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(Dividing, IsRefusedWithoutAWayRoundOneSector)
{
    DrawRooms(2);
    const int outside = DrawVertex({0, 400});
    // Lies inside the first room but on no LineDef. As the goal it is never met on the way round;
    // as the start it offers no side to leave by.
    const int loose = DrawVertex({64, 64});
    ExpectRefusal("There is no Sector between Vertex #1 and Vertex #6", [&] { return DivideSector(1, outside); });
    ExpectRefusal("Vertex #7 is not on the same Sector (#0) as Vertex #0", [&] { return DivideSector(0, loose); });
    ExpectRefusal("Cannot find a closed path from Vertex #7 to Vertex #0.\n There is no SideDef starting from Vertex "
                  "#7 on Sector #0",
                  [&] { return DivideSector(loose, 0); });

    // Breaks the outline after the west wall: the walk gets from Vertex 0 to Vertex 1 and finds no
    // side of Sector 0 to go on with.
    SideDefOf(1).sector = NoObject;
    ExpectRefusal("Check if Sector #0 is closed (cannot go past Vertex #1)", [] { return DivideSector(0, 3); });
}

TEST_F(Dividing, StopsAWalkThatGoesRoundInACircle)
{
    DrawRooms(1);
    // The way now leads from Vertex 1 to Vertex 4 and back, and never comes to Vertex 2. The walk
    // has to notice this and give up.
    LevelLineDefs[1].end = DrawVertex({32, 100});
    DrawLine(4, 1, 0);
    ExpectRefusal("Check if Sector #0 is closed (cannot go past Vertex #1)", [] { return DivideSector(0, 2); });
}

TEST_F(Dividing, LeavesTheLineDefsWholeWhenItIsRefused)
{
    DrawRooms(2);
    DrawPillar({32, 32}, 32, 0);
    ExpectRefusal("LineDefs #0 and #5 are not adjacent to the same Sector",
                  [] { return DivideSectorAlongLineDefs(0, 5); });
    // The south wall and the pillar share a Sector but not an outline, so no walk joins them.
    // Neither LineDef may be left split after the refusal.
    ExpectRefusal("is not on the same Sector", [] { return DivideSectorAlongLineDefs(3, 7); });

    // The west wall is now 8 units long, and its middle at y = 4 snaps to one of its ends.
    LevelVertices[1].y = 8;
    ExpectRefusal("LineDef #0 is too short to be split: its new Vertex would lie on or beyond one of its ends.",
                  [] { return DivideSectorAlongLineDefs(2, 0); });

    // The middle of the west wall lands left of it, and its lower half would run through a lone Vertex.
    LevelVertices[1] = {4, 128};
    DrawVertex({0, 32});
    ExpectRefusal("LineDef #0 cannot be split: its halves would pass through Vertex #10.",
                  [] { return DivideSectorAlongLineDefs(2, 0); });
}

// Gives 1 if c lies to the left of the way from a to b, -1 if to the right and 0 if on the line.
// For (0, 0), (128, 128) and (10, 100) the cross product is 12800 - 1280 = 11520, so 1.
// Differences of map coordinates can reach 65535, and their products need 64 bits.
int Turn(MapPoint a, MapPoint b, MapPoint c)
{
    const std::int64_t cross = std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
    return (cross > 0) - (cross < 0);
}

bool Between(MapPoint a, MapPoint b, MapPoint c)
{
    return Turn(a, b, c) == 0 && MapBox::Between(a, b).Contains(c);
}

// A new wall from a to b would touch nothing on its way: no Vertex, and no LineDef but at its two ends.
bool IsClear(MapPoint a, MapPoint b)
{
    if (std::ranges::any_of(LevelVertices, [&](const Vertex& v) {
            return PositionOf(v) != a && PositionOf(v) != b && Between(a, b, PositionOf(v));
        }))
        return false;
    return std::ranges::none_of(LevelLineDefs, [&](const LineDef& lineDef) {
        const MapPoint c = StartOf(lineDef);
        const MapPoint d = EndOf(lineDef);
        const bool alongIt =
            Turn(a, b, c) == 0 && Turn(a, b, d) == 0 && MapBox::Between(a, b).Overlaps(MapBox::Between(c, d));
        // The signs must differ strictly both ways, so a LineDef that merely touches an end of the
        // new wall does not count as crossed. One that ends in the middle of the new wall has been
        // caught by the Vertex test above.
        return alongIt || (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0);
    });
}

// The middle of the LineDef that a split puts a Vertex on, if that lies on the LineDef itself.
std::optional<MapPoint> ExactMiddle(int lineDef)
{
    const MapPoint middle = SnappedToVertexGrid(MidpointOf(LevelLineDefs[lineDef]));
    const MapPoint start = StartOf(LevelLineDefs[lineDef]);
    const MapPoint end = EndOf(LevelLineDefs[lineDef]);
    // Snapping can move the middle off a slanting wall: from (0, 0) to (4, 128) it goes from (2,
    // 64) to (0, 64). A split there would bend the wall, and the test for a clear way would no
    // longer fit.
    if (middle == start || middle == end || !Between(start, end, middle))
        return std::nullopt;
    return middle;
}

// Every side of the two Sectors sees its own, and each Vertex of their boundaries has as many sides arriving as
// leaving.
void ExpectSound(std::initializer_list<int> sectors)
{
    for (const int sector : sectors) {
        std::map<int, int> balance;
        for (const LineDefSide side : SidesFacing(sector)) {
            ASSERT_EQ(FindFacingSector(side.lineDef, side.side), sector) << "LineDef " << side.lineDef;
            // Arrivals and departures are netted for each Vertex. A Vertex that the outline passes
            // twice has two of each and still comes to 0.
            ++balance[side.From()];
            --balance[side.To()];
        }
        for (const auto& [vertex, excess] : balance)
            ASSERT_EQ(excess, 0) << "Sector " << sector << " at Vertex " << vertex;
    }
}

// The parts above and below a pillar whose tips touch the outer wall at (0, 256) and (512, 256), Vertices 0 and 1. Both
// tips are passed twice on the way round, and the first way out of each in number order leads to the lower part.
//
//   4 ---6--> 5
//   ^         |
//   5         7
//   |    3    v
//   0 <9   8< 1
//   ^ 0\   /1 |
//   4    2    2
//   |         v
//   7 <--3--- 6
void DrawPinchedSector()
{
    // The order of the Vertices and LineDefs matters: the drawing's numbers and the walls expected
    // by the test follow from it.
    const int sector = DrawSector();
    for (const MapPoint corner :
         {MapPoint{0, 256}, {512, 256}, {256, 64}, {256, 200}, {0, 512}, {512, 512}, {512, 0}, {0, 0}})
        DrawVertex(corner);
    for (const auto& [start, end] :
         Ends{{0, 2}, {2, 1}, {1, 6}, {6, 7}, {7, 0}, {0, 4}, {4, 5}, {5, 1}, {1, 3}, {3, 0}})
        DrawLine(start, end, sector);
}

TEST_F(Dividing, KeepsToTheCornerOfAnOutlineThatTouchesItself)
{
    const struct {
        // Each pair of ends is tried both ways. From 0 to 1 the part above the cut is new, with
        // walls 5 to 7; from 1 to 0 the new part is the small triangle below it, between walls 8
        // and 9.
        int from;
        int to;
        std::set<int> movedWalls;
        MapPoint insideNewSector;
    } cuts[] = {
        {0, 1, {5, 6, 7}, {256, 400}},
        {1, 0, {8, 9}, {256, 230}},
        {0, 5, {5, 6}, {64, 448}},
        {5, 0, {7, 8, 9}, {448, 320}},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(testing::Message() << "from " << cut.from << " to " << cut.to);
        FreeLevelObjects();
        DrawPinchedSector();
        ASSERT_FALSE(VerifyClosedSectors());

        ASSERT_TRUE(DivideSector(cut.from, cut.to));
        for (int wall = 0; wall < 10; ++wall)
            EXPECT_EQ(SideDefOf(wall).sector, cut.movedWalls.contains(wall) ? 1 : 0) << "LineDef " << wall;
        EXPECT_EQ(FindSectorAt(cut.insideNewSector), 1);
        EXPECT_EQ(FindSectorAt({256, 16}), 0);
        // Lies inside the pillar, which belongs to no Sector before or after the cut.
        EXPECT_EQ(FindSectorAt({256, 128}), NoObject);
        ExpectSound({0, 1});
        EXPECT_FALSE(VerifyClosedSectors());
    }
}

using DividingRealSectors = WindowTest;

TEST_F(DividingRealSectors, LeavesTheirSidesFacingTheirOwnSectors)
{
    LoadMainWad(Freedoom2);
    ASSERT_TRUE(LoadLevelObjects("MAP01"));
    const BoxLog sound;
    // Without a finding beforehand, one that shows up after the cut must come from the cut.
    ASSERT_FALSE(VerifyClosedSectors());
    ASSERT_THAT(sound.Texts, testing::IsEmpty());

    ASSERT_TRUE(DivideSector(650, 733));
    const int added = LineDefCount() - 1;
    EXPECT_EQ(SectorOn(LevelLineDefs[added], Side::First), 150);
    EXPECT_EQ(SectorOn(LevelLineDefs[added], Side::Second), 198);
    const BoxLog boxes;
    EXPECT_FALSE(VerifyClosedSectors());
    EXPECT_THAT(boxes.Texts, testing::IsEmpty());
}

// Where the tips of a star touch a ring, and where the outline runs both ways along a wall of 2 units.
TEST_F(DividingRealSectors, KeepToTheCornersOfOutlinesThatTouchThemselves)
{
    const struct {
        const std::string& wad;
        const char* level;
        int sector;
        MapPoint from;
        MapPoint to;
    } cuts[] = {
        {Freedoom1, "E2M4", 178, {368, -624}, {464, -624}},
        {Freedoom2, "MAP18", 178, {1136, 1440}, {1288, 1304}},
    };
    // The cuts are given by position, so the numbers of the Vertices need not be known. A point
    // without a Vertex would give the number just past the last one.
    const auto vertexAt = [](MapPoint point) {
        const auto isThere = [&](const Vertex& vertex) { return PositionOf(vertex) == point; };
        return static_cast<int>(std::ranges::find_if(LevelVertices, isThere) - LevelVertices.begin());
    };
    for (const auto& cut : cuts) {
        LoadMainWad(cut.wad);
        ASSERT_TRUE(LoadLevelObjects(cut.level));
        // Turning a cut round hands the other part to the new Sector, so both directions are
        // tried, each on the level as it was loaded.
        for (const auto& [from, to] : {std::pair{cut.from, cut.to}, {cut.to, cut.from}}) {
            SCOPED_TRACE(testing::Message() << cut.level << " from " << testing::PrintToString(from));
            const LevelMemory before;
            ASSERT_TRUE(DivideSector(vertexAt(from), vertexAt(to)));
            ASSERT_EQ(SectorOn(LevelLineDefs[LineDefCount() - 1], Side::First), cut.sector);
            ExpectSound({cut.sector, SectorCount() - 1});
            const BoxLog boxes;
            EXPECT_FALSE(VerifyClosedSectors());
            EXPECT_THAT(boxes.Texts, testing::IsEmpty());
            before.Restore();
        }
    }
}

// Cuts from Vertex to Vertex and from the middle of a LineDef to the middle of another, each clear of everything and
// inside the Sector that it divides, one after the other on the same levels.
TEST_F(DividingRealSectors, ByAThousandSeededCutsLeavesTheCheckWithNothingToSay)
{
    constexpr int CutsPerLevel = 200;
    std::mt19937 random(13);
    LoadMainWad(Freedoom2);
    for (const char* level : {"MAP01", "MAP02", "MAP03", "MAP04", "MAP05"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(LoadLevelObjects(level));
        // The count goes up after a successful cut alone, so pairs that are passed over do not use
        // up the 200.
        for (int cuts = 0; cuts < CutsPerLevel;) {
            const int sector = Below(SectorCount(), random);
            const Sides sides = SidesFacing(sector);
            // A closed outline needs three sides or more.
            if (sides.size() < 3)
                continue;
            const LineDefSide one = sides[Below(std::ssize(sides), random)];
            const LineDefSide other = sides[Below(std::ssize(sides), random)];
            // Even cuts go from Vertex to Vertex, odd ones from middle to middle.
            const bool alongLineDefs = cuts % 2 == 1;
            std::optional<MapPoint> a = PositionOf(LevelVertices[one.From()]);
            std::optional<MapPoint> b = PositionOf(LevelVertices[other.From()]);
            if (alongLineDefs)
                a = ExactMiddle(one.lineDef), b = ExactMiddle(other.lineDef);
            // Keeps cuts that a plain scan finds to run inside the chosen Sector. The order
            // counts: the points may be read once both are known to exist.
            if (!a || !b || *a == *b || !IsClear(*a, *b) || PlainSectorBetween(*a, *b) != sector)
                continue;
            SCOPED_TRACE(testing::Message() << "cut " << cuts << " of Sector " << sector);
            const LevelMemory before;
            const BoxLog refusals;
            const bool divided = alongLineDefs ? DivideSectorAlongLineDefs(one.lineDef, other.lineDef)
                                               : DivideSector(one.From(), other.From());
            // From the outer wall to a pillar, say.
            if (!divided && refusals.Texts.size() == 1 &&
                refusals.Texts[0].find("is not on the same Sector") != std::string::npos) {
                // This one refusal is allowed, as two outlines of a Sector cannot be joined by a
                // walk. It must still leave the level untouched, and the cut is not counted.
                ASSERT_TRUE(before.Matches());
                continue;
            }
            ASSERT_TRUE(divided) << testing::PrintToString(refusals.Texts);
            // A failed assertion in the helper leaves just the helper, so this wrapper is needed
            // to end the test as well.
            ASSERT_NO_FATAL_FAILURE(ExpectSound({sector, SectorCount() - 1}));
            ++cuts;
        }
        // A fresh log for the level as 200 cuts have left it, so refusals on the way do not count.
        const BoxLog boxes;
        EXPECT_FALSE(VerifyClosedSectors());
        EXPECT_THAT(boxes.Texts, testing::IsEmpty());
    }
}

} // namespace
} // namespace varlow::test
