/*
 * Checks which object a click, a box or a ray from a wall finds, on small drawn levels with known
 * numbers. The last test compares the fast searches with plain scans on random and real levels.
 * Ties, shared corners and points exactly on a wall get most of the cases, since there the answer
 * depends on a fixed rule and not on distance alone.
 */
#include "core/level_lumps.h"
#include "core/master_directory.h"
#include "edit/facing.h"
#include "edit/hit_test.h"
#include "edit/map_view.h"
#include "plain_scans.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using enum ObjectKind;
using testing::ElementsAre;

class HitTest : public Test {
protected:
    // The box reaches 4 units to each side of the point, edges included. Sector picks go by the
    // point itself: (-1, 100) finds nothing although its box overlaps the room.
    static int Pick(ObjectKind kind, MapPoint point) { return FindObjectAt(kind, MapBox::Around(point, 4)); }
};

TEST_F(HitTest, PicksTheNearestThingWithinItsRadiusAndTheLaterOfTwo)
{
    constexpr int Shotgun = 2001; // of radius 20
    LevelThings.Append({.x = 0, .type = Shotgun});
    LevelThings.Append({.x = 10, .type = Shotgun});
    EXPECT_EQ(Pick(Things, {4, 0}), 0);
    // Both Things are 5 away, and the later one wins.
    EXPECT_EQ(Pick(Things, {5, 0}), 1);
    // 32 is 22 units from Thing 1 and still within reach; 33 is not.
    EXPECT_EQ(Pick(Things, {32, 0}), 1);
    EXPECT_EQ(Pick(Things, {33, 0}), NoObject);

    SetZoomScale(1.0 / 8);
    // At 1/8 four pixels cover 32 units, which is more than the Thing's own reach: 10 + 32 is 42.
    EXPECT_EQ(Pick(Things, {42, 0}), 1) << "four pixels are always within reach";
    EXPECT_EQ(Pick(Things, {43, 0}), NoObject);
}

TEST_F(HitTest, PicksTheLowestVertexOrLineDefThatTouchesTheBox)
{
    DrawRooms(2);
    // The box spans x 128 to 136 and y 120 to 128, so its corner just touches Vertex 3 at (128,
    // 128). LineDefs 1, 2 and 4 meet there, and the lowest number is picked.
    EXPECT_EQ(Pick(Vertices, {132, 124}), 3);
    EXPECT_EQ(Pick(Vertices, {133, 124}), NoObject);
    EXPECT_EQ(Pick(LineDefs, {132, 124}), 1);
    EXPECT_EQ(Pick(LineDefs, {130, 64}), 2);
    EXPECT_EQ(Pick(LineDefs, {133, 64}), NoObject);
}

TEST_F(HitTest, ALineAcrossTheWholeCoordinateRangeTouchesOnlyTheBoxesOnItsWay)
{
    const MapPoint start{-32768, -32768};
    const MapPoint end{32767, 32767};
    // The line is y = x. The first box has its lower right corner at (30004, 30004), on the line;
    // the second starts at y = 30005 and misses it by one unit. Cross products over such a length
    // exceed a signed 32-bit integer.
    EXPECT_TRUE(LineDefIntersectsBox(start, end, MapBox::Around({30000, 30008}, 4)));
    EXPECT_FALSE(LineDefIntersectsBox(start, end, MapBox::Around({30000, 30009}, 4)));
}

TEST_F(HitTest, FindsTheSectorAroundAPoint)
{
    DrawRooms(2);
    DrawPillar({32, 32}, 32, 0);
    // A point on a shared wall belongs to one room only: x = 128 gives Sector 0 and x = 129 Sector
    // 1. Of the outer walls, the southern one counts as inside and the northern one does not. (48,
    // 48) is in the pillar.
    const std::pair<MapPoint, int> cases[] = {{{16, 48}, 0},  {{48, 48}, NoObject},  {{128, 64}, 0},
                                              {{129, 64}, 1}, {{-1, 100}, NoObject}, {{257, 64}, NoObject},
                                              {{16, 0}, 0},   {{16, 128}, NoObject}};
    for (const auto& [point, sector] : cases)
        EXPECT_EQ(Pick(Sectors, point), sector) << testing::PrintToString(point);
}

// A selected Thing is found where it lies as near as any other within reach: on the same spot, as a copy on what it
// copies, or beside a nearer Thing that cannot reach the point. What lies within a selected room but belongs to no
// selected Sector, a pillar or a Sector of its own, is no part of it.
TEST_F(HitTest, SearchesTheSelectedObjectsButPassesOverAThingWithANearerNeighbour)
{
    constexpr int Shotgun = 2001; // of radius 20
    constexpr int Player = 1;     // of radius 16
    LevelThings.Append({.x = 0, .type = Shotgun});
    LevelThings.Append({.x = 10, .type = Shotgun});
    LevelThings.Append({.x = 100, .type = Shotgun});
    LevelThings.Append({.x = 100, .type = Shotgun});
    LevelThings.Append({.x = 200, .type = Shotgun});
    LevelThings.Append({.x = 181, .y = 20, .type = Player});
    DrawRooms(2);
    DrawPillar({32, 32}, 32, 0);
    // A square from (80, 80) to (112, 112) inside room 0, with its own Sector within and Sector 0
    // around it.
    const int inner = DrawSector();
    const int corner = VertexCount();
    for (const MapPoint point : {MapPoint{80, 80}, {80, 112}, {112, 112}, {112, 80}})
        DrawVertex(point);
    for (int side = 0; side < 4; ++side)
        DrawLine(corner + side, corner + (side + 1) % 4, inner, 0);

    struct Case {
        ObjectKind kind;
        MapPoint point;
        Selection selected;
        int found;
    };
    // (5, 0) is as far from Thing 0 as from Thing 1, so the selected one is found; at (6, 0) the
    // unselected Thing 1 is nearer and hides it. At (200, 20) the Player is 19 away against 20 for
    // Thing 4, but its radius is only 16. For LineDefs {4, 2} the lowest number wins, not the
    // first one listed.
    const Case cases[] = {
        {Things, {4, 0}, {0}, 0},
        {Things, {5, 0}, {0}, 0},
        {Things, {6, 0}, {0}, NoObject},
        {Things, {6, 0}, {0, 1}, 1},
        {Things, {23, 0}, {0}, NoObject},
        {Things, {100, 3}, {2}, 2},
        {Things, {200, 20}, {4}, 4},
        {Things, {6, 0}, {}, NoObject},
        {LineDefs, {128, 128}, {4, 2}, 2},
        {LineDefs, {120, 124}, {4}, NoObject},
        {Sectors, {16, 100}, {0}, 0},
        {Sectors, {48, 48}, {0}, NoObject},
        {Sectors, {96, 96}, {0}, NoObject},
        {Sectors, {96, 96}, {inner}, inner},
        {Sectors, {16, 100}, {inner}, NoObject},
        {Sectors, {200, 64}, {0}, NoObject},
    };
    for (const auto& [kind, point, selected, found] : cases)
        EXPECT_EQ(FindSelectedObjectAt(kind, MapBox::Around(point, 4), selected), found)
            << static_cast<int>(kind) << " at " << testing::PrintToString(point);
}

TEST_F(HitTest, FindsARoomWhoseEastWallWasDraggedBeyondTheBounds)
{
    DrawRooms(1);
    // Written straight into the table, past the functions that move a Vertex, so the search must
    // not rely on the bounds to reach the wall at 32767.
    LevelVertices[2].x = LevelVertices[3].x = 32767;
    EXPECT_EQ(FindSectorAt({64, 64}), 0);
}

TEST_F(HitTest, ABoxSelectsWhatLiesWhollyInsideIt)
{
    DrawRooms(2);
    // A Sector that no LineDef uses has nothing outside the box and is therefore selected.
    const int unused = DrawSector();
    LevelThings.Append({.x = 200, .y = 128});
    LevelThings.Append({.x = 201, .y = 128});
    // The corners are given in reverse, and Between has to put them in order. 200 is still inside,
    // 201 is not, and results come highest number first.
    const MapBox box = MapBox::Between({200, 128}, {0, 0});
    EXPECT_THAT(SelectInRectangle(Things, box), ElementsAre(0));
    EXPECT_THAT(SelectInRectangle(Vertices, box), ElementsAre(3, 2, 1, 0));
    EXPECT_THAT(SelectInRectangle(LineDefs, box), ElementsAre(3, 2, 1, 0));
    EXPECT_THAT(SelectInRectangle(Sectors, box), ElementsAre(unused, 0));
}

TEST_F(HitTest, ASideFacesTheSectorOfTheWallOpposite)
{
    DrawRooms(2);
    EXPECT_EQ(FindFacingSector(2, Side::First), 0);
    EXPECT_EQ(FindFacingSector(2, Side::Second), 1);
    EXPECT_EQ(FindFacingSector(4, Side::First), 1);
    // The second side of the north wall looks out of the level, where no wall stands opposite.
    EXPECT_EQ(FindFacingSector(4, Side::Second), NoObject);
}

// A room with a narrow triangle (Sector 1) whose walls leave its tip V at (128, 64) towards the north-east. A ray
// along y = 64 touches V and meets the steeper wall first, although the other one has the lower number or the nearer
// middle. The west wall is LineDef 0, and the ray from its middle runs through V.
void DrawWedge(int quarterTurns, bool flatterWallFirst)
{
    const auto turned = [&](MapPoint point) {
        for (int turn = 0; turn < quarterTurns; ++turn)
            point = {-point.y, point.x};
        return point;
    };
    std::vector<MapPoint> room{{0, 0}, {0, 128}, {256, 128}, {256, 0}};
    std::ranges::transform(room, room.begin(), turned);
    // Drawn first, so that the room becomes Sector 0 and its west wall LineDef 0. The order of the
    // two DrawLine calls around the steep wall decides which wall at the tip has the lower number.
    DrawLoop(room, DrawSector());
    const int inside = DrawSector();
    const int tip = DrawVertex(turned({128, 64}));
    const int flat = DrawVertex(turned({136, 66}));
    const int steep = DrawVertex(turned({144, 120}));
    if (flatterWallFirst)
        DrawLine(tip, flat, 0, inside);
    // Each wall of the triangle runs so that its first side, on the right of its direction, looks
    // out into the room.
    DrawLine(steep, tip, 0, inside);
    if (!flatterWallFirst)
        DrawLine(tip, flat, 0, inside);
    DrawLine(flat, steep, 0, inside);
}

TEST_F(HitTest, ARayThroughAVertexMeetsTheWallThatItReachesFirst)
{
    for (const bool flatterWallFirst : {true, false}) {
        for (int quarterTurns = 0; quarterTurns < 4; ++quarterTurns) {
            SCOPED_TRACE(testing::Message()
                         << quarterTurns << " quarter turns, flatter wall first " << flatterWallFirst);
            FreeLevelObjects();
            DrawWedge(quarterTurns, flatterWallFirst);
            // Extended to the west, the flatter wall passes through (0, 32), below the start of
            // the ray at (0, 64). Judged by that wall the start would lie on its inner side and
            // the answer would be Sector 1.
            EXPECT_EQ(FindFacingSector(0, Side::First), 0);
            EXPECT_EQ(SectorOn(FacingIndex().SideFacing({0, Side::First})), 0);
            if (quarterTurns == 0) {
                // These points hold only for the unturned drawing. (132, 65) is exactly on the
                // flatter wall, and y = 66 is the height of that wall's far end.
                const std::pair<MapPoint, int> cases[] = {{{32, 64}, 0},  {{127, 64}, 0}, {{128, 64}, 0},
                                                          {{132, 65}, 1}, {{200, 64}, 0}, {{40, 66}, 0}};
                for (const auto& [point, sector] : cases)
                    EXPECT_EQ(FindSectorAt(point), sector) << testing::PrintToString(point);
            }
        }
    }
}

TEST_F(HitTest, TheSectorAndFacingSearchesAgreeWithAPlainScan)
{
    const auto compare = [](std::mt19937& random, int points) {
        // One index serves all sides of a level, so it has to be built after the level is in place
        // and before anything changes it.
        const FacingIndex index;
        for (const auto [lineDef, side] : AllSides()) {
            const int expected = PlainFacingSector(lineDef, side);
            // A failed ASSERT leaves only this lambda; the loops that call it go on with the next
            // level.
            ASSERT_EQ(FindFacingSector(lineDef, side), expected) << lineDef;
            ASSERT_EQ(SectorOn(index.SideFacing({lineDef, side})), expected) << lineDef;
        }
        for (int round = 0; round < points; ++round) {
            // Points are taken from Vertices because rays through wall ends are the hardest case.
            const MapPoint a = PositionOf(LevelVertices[Below(VertexCount(), random)]);
            const MapPoint b = PositionOf(LevelVertices[Below(VertexCount(), random)]);
            ASSERT_EQ(FindSectorBetween(a, b), PlainSectorBetween(a, b))
                << testing::PrintToString(a) << " to " << testing::PrintToString(b);
            ASSERT_EQ(FindSectorAt(a), PlainSectorBetween(a, a)) << testing::PrintToString(a);
        }
    };
    // The fixed seed repeats the same levels in each run, so a reported round can be replayed.
    std::mt19937 random(2);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        DrawRandomLevel(random);
        compare(random, 50);
    }
    LoadMainWad(Freedoom2);
    for (const char* level : {"MAP01", "MAP20"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(LoadLevelObjects(level));
        compare(random, 2000);
    }
}

} // namespace
} // namespace varlow::test
