/*
 * Checks what splitting, joining, fusing and merging Sectors leave in the tables. The usual test
 * draws a small level, whose numbers follow from the drawing order, names the message box it
 * expects, runs one operation, and compares the tables or a LevelMemory taken just before. Many
 * cases turn on one fact: the new Vertex of a split is the middle of the LineDef moved to a
 * multiple of 8, which can bend the wall or miss it altogether.
 */
#include "core/level_lumps.h"
#include "core/master_directory.h"
#include "edit/checks.h"
#include "edit/topology.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using Topology = Test;

TEST_F(Topology, SplittingGivesTheSecondHalfCopiesOfBothSideDefs)
{
    DrawRooms(2);
    // Moves the start of LineDef 2, so that its middle is (134, 70) and the new Vertex is rounded
    // to (128, 64).
    LevelVertices[3] = {140, 140};
    LevelLineDefs[2].type = 31;
    SideDefOf(2, Side::Second).xOffset = 5;

    AddMidVertices({2});
    EXPECT_EQ(LevelVertices[6], (Vertex{128, 64}));
    EXPECT_EQ(LevelLineDefs[2].end, 6);
    // Two rooms have SideDefs 0 to 7, so the copies are 8 and 9. Flags and type are taken over
    // too.
    EXPECT_EQ(LevelLineDefs[7], (LineDef{6, 2, LineDefFlag::TwoSided, 31, 0, 8, 9}));
    EXPECT_EQ(SideDefOf(7, Side::Second), SideDefOf(2, Side::Second));
}

// On an end the new Vertex would leave a wall of no length, and beyond one the two halves would lie on each other.
TEST_F(Topology, SplittingLeavesALineDefAloneWhenTheGridWouldPutItsMiddleOnAnEndOrBeyond)
{
    // What counts is where the rounded middle lies along the LineDef. From (3, 0) to (11, 0) the
    // middle 7 goes to 0, beyond the start; from (3, 0) to (21, 0) it goes from 12 to 8, and the
    // split is made. From (7, 1) to (1, 7) it goes to (0, 0), off the line but between the ends,
    // which is allowed.
    const struct {
        MapPoint start;
        MapPoint end;
        bool split;
    } cases[] = {{{0, 0}, {8, 0}, false},  {{0, 0}, {15, 0}, false}, {{0, 0}, {16, 0}, true},
                 {{-8, 0}, {0, 0}, false}, {{0, 0}, {-8, 0}, false}, {{-240, 8}, {-232, 16}, false},
                 {{0, 0}, {8, 8}, false},  {{0, 0}, {0, 8}, false},  {{1, 0}, {7, 0}, false},
                 {{9, 0}, {15, 0}, false}, {{3, 0}, {11, 0}, false}, {{7, 1}, {1, 7}, true},
                 {{3, 0}, {21, 0}, true},  {{3, 5}, {29, 13}, true}, {{-9, 17}, {-1, 3}, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.start) + " to " + testing::PrintToString(each.end));
        // Each case starts from empty tables, so that its LineDef is the #0 of the message.
        FreeLevelObjects();
        const int sector = DrawSector();
        const int start = DrawVertex(each.start);
        DrawLine(start, DrawVertex(each.end), sector);
        const LevelMemory before;
        if (!each.split)
            User.ExpectBox(
                "LineDef #0 is too short to be split: its new Vertex would lie on or beyond one of its ends.");
        EXPECT_EQ(AddMidVertices({0}), each.split);
        // A refusal must leave the tables, the change flags and the bounds as they were.
        EXPECT_EQ(before.Matches(), !each.split);
        EXPECT_EQ(LineDefCount(), each.split ? 2 : 1);
    }
}

TEST_F(Topology, SplittingLeavesAShortLineDefOfARealLevelAloneRatherThanFoldIt)
{
    LoadMainWad(Freedoom2);
    ASSERT_TRUE(LoadLevelObjects("MAP12"));
    // These make sure that the number still stands for the LineDef meant. Its middle, (142, 320),
    // would go to (136, 320), beyond the start.
    ASSERT_EQ(StartOf(LevelLineDefs[181]), (MapPoint{140, 320}));
    ASSERT_EQ(EndOf(LevelLineDefs[181]), (MapPoint{144, 320}));
    const LevelMemory before;
    User.ExpectBox("LineDef #181 is too short to be split: its new Vertex would lie on or beyond one of its ends.");
    EXPECT_FALSE(AddMidVertices({181}));
    EXPECT_TRUE(before.Matches());
}

// The wall from (4, 4) to (44, 4) would bend down to (24, 0), near the one thing beside it: a wall, or a lone Vertex.
TEST_F(Topology, SplittingLeavesALineDefAloneWhenItsBendWouldRunIntoAnotherWallOrVertex)
{
    // The first half falls by 1 in 5 and passes (14, 2), so a Vertex there is hit, while one at
    // (10, 2) is 0.8 below it. (24, 2) is on neither half but between the old wall and the bend.
    // The LineDef to (-1, 5) only continues the first half backwards from the shared start.
    const struct {
        std::vector<MapPoint> beside;
        std::string refusal;
    } cases[] = {
        {{{16, 1}, {32, 1}}, "its halves would cross or touch LineDef #1"},
        {{{16, 0}, {32, 0}}, "its halves would cross or touch LineDef #1"},
        {{{4, 4}, {29, -1}}, "its halves would cross or touch LineDef #1"},
        {{{14, -8}, {14, 2}}, "its halves would pass through Vertex #3"},
        {{{14, 2}}, "its halves would pass through Vertex #2"},
        {{{4, 4}, {24, 2}}, "its bend would pass over Vertex #2"},
        {{{44, 4}, {4, 4}}, "LineDef #1 lies on it"},
        {{{24, -16}, {24, 0}}, "its new Vertex would lie on Vertex #3"},
        {{{10, -8}, {10, 2}}, ""},
        {{{4, 4}, {4, -8}}, ""},
        {{{4, 4}, {-1, 5}}, ""},
        {{{16, -8}, {32, -8}}, ""},
        {{{40, 1}, {40, 1}}, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.beside));
        FreeLevelObjects();
        const int sector = DrawSector();
        const int start = DrawVertex({4, 4});
        DrawLine(start, DrawVertex({44, 4}), sector);
        // Only (4, 4) reuses the wall's Vertex. (44, 4) gets a second Vertex in the same place, so
        // that overlap has to be found by position, not by number.
        const auto vertexAt = [&](MapPoint point) { return point == MapPoint{4, 4} ? start : DrawVertex(point); };
        const int from = vertexAt(each.beside.front());
        if (each.beside.size() == 2)
            DrawLine(from, vertexAt(each.beside.back()), sector);
        const LevelMemory before;
        if (!each.refusal.empty())
            User.ExpectBox("LineDef #0 cannot be split: " + each.refusal + ".");
        EXPECT_EQ(AddMidVertices({0}), each.refusal.empty());
        EXPECT_EQ(before.Matches(), !each.refusal.empty());
        if (each.refusal.empty()) {
            EXPECT_EQ(LevelVertices[VertexCount() - 1], (Vertex{24, 0}));
        }
    }
}

// Each case draws its walls in order, a wall of no length being a lone Vertex, and splits the selection, of which only
// the last LineDef is refused. What is in its way may come from the splits before it: their new Vertices come after the
// level's and their second halves after its LineDefs, in the order of the splits. Of several obstacles the lowest
// number is named, Vertices before LineDefs, wherever each lies.
TEST_F(Topology, SplittingNamesTheLowestNumberedObstacleOfTheLevelAndOfTheSplitsBeforeIt)
{
    // In the first case four Vertices are drawn, so the split of LineDef 0 makes Vertex 4, at (0,
    // 0), and the middle of LineDef 1, (5.5, 6), goes there too. In the fifth, LineDef 2 is the
    // second half of LineDef 0. In the last, (34, 3) is only passed over while (14, 2) is on a
    // half, and still the lower number is named.
    const struct {
        std::vector<std::pair<MapPoint, MapPoint>> walls;
        Selection selection;
        std::string refusal;
    } cases[] = {
        {{{{4, 10}, {-5, -8}}, {{10, 18}, {1, -6}}}, {0, 1}, "its new Vertex would lie on Vertex #4"},
        {{{{0, 2}, {14, 17}}, {{1, 9}, {-18, -7}}}, {0, 1}, "its halves would pass through Vertex #4"},
        {{{{-3, 2}, {17, 18}}, {{-14, -1}, {9, 15}}}, {0, 1}, "its bend would pass over Vertex #4"},
        {{{{-8, 9}, {-9, 0}}, {{1, 12}, {-5, 15}}}, {0, 1}, "its halves would cross or touch LineDef #0"},
        {{{{-6, -9}, {17, -8}}, {{3, -4}, {16, -2}}}, {0, 1}, "its halves would cross or touch LineDef #2"},
        // The new Vertex of LineDef 1 comes first, and lies where LineDef 2 would get its own.
        {{{{-4, 1}, {-11, 11}}, {{-3, 9}, {11, 2}}, {{-48, 2}, {48, -3}}},
         {1, 0, 2},
         "its new Vertex would lie on Vertex #6"},
        {{{{4, 4}, {44, 4}}, {{36, -8}, {36, 8}}, {{12, -8}, {12, 8}}},
         {0},
         "its halves would cross or touch LineDef #1"},
        {{{{4, 4}, {44, 4}}, {{36, -8}, {36, 8}}, {{14, 2}, {14, 2}}}, {0}, "its halves would pass through Vertex #4"},
        {{{{4, 4}, {44, 4}}, {{34, 3}, {34, 3}}, {{14, 2}, {14, 2}}}, {0}, "its bend would pass over Vertex #2"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.refusal);
        FreeLevelObjects();
        const int sector = DrawSector();
        for (const auto& [from, to] : each.walls) {
            const int start = DrawVertex(from);
            if (to != from)
                DrawLine(start, DrawVertex(to), sector);
        }
        const int lineDefs = LineDefCount();
        const int refused = each.selection[each.selection.Size() - 1];
        const LineDef unsplit = LevelLineDefs[refused];
        User.ExpectBox(Format("LineDef #%d cannot be split: %s.", refused, each.refusal));
        EXPECT_FALSE(AddMidVertices(each.selection));
        // Each LineDef selected before the refused one has added its second half.
        EXPECT_EQ(LineDefCount(), lineDefs + each.selection.Size() - 1);
        EXPECT_EQ(LevelLineDefs[refused], unsplit);
    }
}

// On MAP26 the halves would touch nothing, but pass on the far side of a thin triangle that shares both ends.
TEST_F(Topology, SplittingLeavesWallsOfRealLevelsAloneRatherThanBendThemOverOthers)
{
    LoadMainWad(Freedoom2);
    const struct {
        const char* level;
        int lineDef;
        MapPoint start;
        const char* refusal;
    } cases[] = {
        {"MAP04", 302, {1964, 404}, "LineDef #302 cannot be split: its halves would cross or touch LineDef #299."},
        {"MAP26", 1447, {4648, -1840}, "LineDef #1447 cannot be split: its bend would pass over Vertex #923."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        ASSERT_TRUE(LoadLevelObjects(each.level));
        ASSERT_EQ(StartOf(LevelLineDefs[each.lineDef]), each.start);
        const LevelMemory before;
        User.ExpectBox(each.refusal);
        EXPECT_FALSE(AddMidVertices({each.lineDef}));
        EXPECT_TRUE(before.Matches());
    }

    // A bend that runs into nothing is made, and every Sector stays closed.
    ASSERT_TRUE(LoadLevelObjects("MAP04"));
    ASSERT_EQ(StartOf(LevelLineDefs[16]), (MapPoint{1536, 620}));
    EXPECT_TRUE(AddMidVertices({16}));
    EXPECT_EQ(LevelVertices[VertexCount() - 1], (Vertex{1488, 616}));
    // Made after the split, so it holds only what the check of the Sectors reports.
    const BoxLog findings;
    VerifyClosedSectors();
    EXPECT_THAT(findings.Texts, testing::IsEmpty());
}

// Two walls from (0, 0) whose new Vertices would both land at (8, 8): the second is measured against the first split.
TEST_F(Topology, SplittingSaysOnceWhichLineDefsWouldRunIntoOthersAndSplitsTheRest)
{
    const int sector = DrawSector();
    const int corner = DrawVertex({0, 0});
    // The middles (11, 9.5) and (9.5, 11) both go to (8, 8).
    DrawLine(corner, DrawVertex({22, 19}), sector);
    DrawLine(corner, DrawVertex({19, 22}), sector);
    // LineDef 2 would bend down to (120, 0). At x 106 its first half is at 2.8, and LineDef 3
    // reaches up to 3 there, so they would cross.
    for (const auto& [start, end] : {std::pair<MapPoint, MapPoint>{{100, 4}, {140, 4}}, {{106, -8}, {106, 3}}}) {
        const int from = DrawVertex(start);
        DrawLine(from, DrawVertex(end), sector);
    }
    User.ExpectBox("2 LineDefs cannot be split, LineDef #1 among them: their halves would run into other LineDefs or "
                   "Vertices.");
    // False although LineDef 0 was split: one refusal is enough for it.
    EXPECT_FALSE(AddMidVertices({0, 1, 2}));
    EXPECT_EQ(EndsOfLineDefs(), (Ends{{0, 7}, {0, 2}, {3, 4}, {5, 6}, {7, 1}}));
    EXPECT_EQ(LevelVertices[7], (Vertex{8, 8}));
}

TEST_F(Topology, SplittingSaysOnceWhichLineDefsAreTooShortAndSplitsTheOthers)
{
    DrawRooms(1);
    const int sector = DrawSector();
    for (const auto& [start, end] : {std::pair<MapPoint, MapPoint>{{296, 0}, {304, 0}}, {{304, 8}, {304, 16}}}) {
        const int from = DrawVertex(start);
        DrawLine(from, DrawVertex(end), sector);
    }
    // LineDef #5 is named as the first refused in the order of the selection, not as the lowest
    // number, which would be #4.
    User.ExpectBox("2 LineDefs are too short to be split, LineDef #5 among them: their new Vertices would lie on or "
                   "beyond their ends.");
    EXPECT_FALSE(AddMidVertices({5, 2, 4}));
    EXPECT_EQ(EndsOfLineDefs(), (Ends{{0, 1}, {1, 3}, {3, 8}, {2, 0}, {4, 5}, {6, 7}, {8, 2}}));
}

TEST_F(Topology, JoiningTakesBackSplitsAndSkipsAVertexThatDoesNotSuit)
{
    DrawRooms(2);
    // The comparison covers the change flags, which the edits set, so they are set before the
    // snapshot is taken.
    LevelChanged = LevelGeometryChanged = true;
    const LevelMemory unsplit;
    AddMidVertices({0, 5});

    // Vertices 6 and 7 come from the splits. Vertex 3 is the end of LineDef 1 but the start of
    // both 2 and 4, so it is refused, and the list is emptied all the same.
    Selection vertices{6, 3, 7};
    User.ExpectBox("Cannot delete Vertex #3 and join the LineDefs. The Vertex must be the start of one LineDef and the "
                   "end of another one");
    JoinLineDefsAtVertices(vertices);
    EXPECT_TRUE(unsplit.Matches());
    EXPECT_TRUE(vertices.Empty());
}

TEST_F(Topology, FusedVerticesHandTheirLineDefsToTheHead)
{
    DrawRooms(2);
    // The LineDefs of 3 and 2 move to 5, and LineDefs 2 and 4, which lie between fused Vertices,
    // vanish. With 2 and 3 gone, Vertices 4 and 5 become 2 and 3, so the one that stays is
    // returned as 3.
    Selection vertices{5, 3, 2};
    EXPECT_EQ(FuseVertices(vertices), 3);
    EXPECT_EQ(VertexPositions(), (std::vector<MapPoint>{{0, 0}, {0, 128}, {256, 0}, {256, 128}}));
    EXPECT_EQ(EndsOfLineDefs(), (Ends{{0, 1}, {1, 3}, {3, 0}, {3, 2}, {2, 3}}));
    EXPECT_TRUE(vertices.Empty());
}

TEST_F(Topology, OneVertexCannotBeFused)
{
    DrawRooms(1);
    Selection vertices{1};
    User.ExpectBox("You must select at least two vertices !");
    EXPECT_EQ(FuseVertices(vertices), std::nullopt);
    EXPECT_FALSE(LevelChanged);
}

TEST_F(Topology, TheSectorOnTheFirstSideTakesOverWhenLineDefsAreDeleted)
{
    DrawRooms(4);
    LevelSectors[1].light = 11;
    LevelSectors[3].light = 33;
    // LineDef 5, between Sectors 1 and 2, gets its second half as 13, so both are selected below.
    // LineDef 8 lies between 2 and 3, so three rooms become one, with the light of Sector 1.
    AddMidVertices({5});

    Selection lineDefs{5, 13, 8};
    JoinSectorsAcrossLineDefs(lineDefs);
    ASSERT_EQ(SectorCount(), 2);
    EXPECT_EQ(LevelSectors[1].light, 11);
    ASSERT_EQ(LineDefCount(), 11);
    for (int wall = 4; wall < LineDefCount(); ++wall)
        EXPECT_EQ(SideDefOf(wall).sector, 1);
}

TEST_F(Topology, NoSectorsAreJoinedUnlessEveryLineDefLiesBetweenTwo)
{
    DrawRooms(3);
    SideDefOf(5, Side::Second).sector = NoObject;
    const LevelMemory before;

    // LineDef 2 does lie between two Sectors, but an unsuitable one in the same selection stops
    // the whole operation, so nothing may change.
    Selection withWall{2, 1};
    User.ExpectBox("ERROR: LineDef #1 has only one side");
    JoinSectorsAcrossLineDefs(withWall);
    Selection withUnbound{2, 5};
    User.ExpectBox("ERROR: LineDef #5 has two sides, but one side is not bound to any Sector");
    JoinSectorsAcrossLineDefs(withUnbound);
    EXPECT_TRUE(before.Matches());
}

} // namespace
} // namespace varlow::test
