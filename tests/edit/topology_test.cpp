#include "core/level_lumps.h"
#include "core/master_directory.h"
#include "edit/topology.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using Topology = Test;

TEST_F(Topology, SplittingGivesTheSecondHalfCopiesOfBothSideDefs)
{
    DrawRooms(2);
    LevelVertices[3] = {140, 140};
    LevelLineDefs[2].type = 31;
    SideDefOf(2, Side::Second).xOffset = 5;

    AddMidVertices({2});
    EXPECT_EQ(LevelVertices[6], (Vertex{128, 64}));
    EXPECT_EQ(LevelLineDefs[2].end, 6);
    EXPECT_EQ(LevelLineDefs[7], (LineDef{6, 2, LineDefFlag::TwoSided, 31, 0, 8, 9}));
    EXPECT_EQ(SideDefOf(7, Side::Second), SideDefOf(2, Side::Second));
}

// On an end the new Vertex would leave a wall of no length, and beyond one the two halves would lie on each other.
TEST_F(Topology, SplittingLeavesALineDefAloneWhenTheGridWouldPutItsMiddleOnAnEndOrBeyond)
{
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
        FreeLevelObjects();
        const int sector = DrawSector();
        const int start = DrawVertex(each.start);
        DrawLine(start, DrawVertex(each.end), sector);
        const LevelMemory before;
        if (!each.split)
            User.ExpectBox("LineDef #0 is too short to be split: its new Vertex would lie on one of its ends.");
        EXPECT_EQ(AddMidVertices({0}), each.split);
        EXPECT_EQ(before.Matches(), !each.split);
        EXPECT_EQ(LineDefCount(), each.split ? 2 : 1);
    }
}

TEST_F(Topology, SplittingLeavesAShortLineDefOfARealLevelAloneRatherThanFoldIt)
{
    LoadMainWad(Freedoom2);
    ASSERT_TRUE(LoadLevelObjects("MAP12"));
    ASSERT_EQ(StartOf(LevelLineDefs[181]), (MapPoint{140, 320}));
    ASSERT_EQ(EndOf(LevelLineDefs[181]), (MapPoint{144, 320}));
    const LevelMemory before;
    User.ExpectBox("LineDef #181 is too short to be split: its new Vertex would lie on one of its ends.");
    EXPECT_FALSE(AddMidVertices({181}));
    EXPECT_TRUE(before.Matches());
}

TEST_F(Topology, SplittingSaysOnceWhichLineDefsAreTooShortAndSplitsTheOthers)
{
    DrawRooms(1);
    const int sector = DrawSector();
    for (const auto& [start, end] : {std::pair<MapPoint, MapPoint>{{296, 0}, {304, 0}}, {{304, 8}, {304, 16}}}) {
        const int from = DrawVertex(start);
        DrawLine(from, DrawVertex(end), sector);
    }
    User.ExpectBox("2 LineDefs are too short to be split, LineDef #5 among them: their new Vertices would lie on their "
                   "ends.");
    EXPECT_FALSE(AddMidVertices({5, 2, 4}));
    EXPECT_EQ(EndsOfLineDefs(), (Ends{{0, 1}, {1, 3}, {3, 8}, {2, 0}, {4, 5}, {6, 7}, {8, 2}}));
}

TEST_F(Topology, JoiningTakesBackSplitsAndSkipsAVertexThatDoesNotSuit)
{
    DrawRooms(2);
    LevelChanged = LevelGeometryChanged = true;
    const LevelMemory unsplit;
    AddMidVertices({0, 5});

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
