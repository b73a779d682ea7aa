/*
 * Builds LineDefs, Sectors, rectangles and polygons, and checks the numbers, directions and
 * textures that come out. Joining Vertices gives a selection of LineDefs, which can be handed on
 * to make a Sector. The shapes are tried in empty space and inside a Sector, where their LineDefs
 * must run the other way round. Most results then go through the closed-Sector check, which must
 * find nothing.
 */
#include "edit/checks.h"
#include "edit/construction.h"
#include "edit/shapes.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using Construction = WindowTest;

TEST_F(Construction, JoinsVerticesInTheOrderOfSelectionAndReusesLineDefs)
{
    for (const MapPoint point : {MapPoint{0, 0}, {0, 64}, {64, 0}})
        DrawVertex(point);
    DrawLine(1, 0);

    // Closing a path of two Vertices leads back along the same LineDef, which is listed once.
    EXPECT_EQ(AddLineDefsAlong({1, 0}, true), Selection{0});
    EXPECT_FALSE(LevelChanged);
    EXPECT_EQ(AddLineDefsAlong({2, 1, 0}, false), (Selection{1, 0}));
    EXPECT_EQ(AddLineDefsAlong({2, 1, 0}, true), (Selection{1, 0, 2}));
    // A new LineDef runs from the later Vertex of a pair to the earlier: joining 2 to 1 gives {1,
    // 2}, and closing from 0 to 2 gives {2, 0}.
    EXPECT_EQ(EndsOfLineDefs(), (Ends{{1, 0}, {1, 2}, {2, 0}}));
}

TEST_F(Construction, ANewSectorOpensTheWallThatItSharesAndTakesAfterItsNeighbour)
{
    DrawRooms(1);
    LevelSectors[0].light = 99;
    // Makes the west wall share the SideDef of the wall about to be opened. Opening has to give
    // them separate SideDefs first, or clearing the texture would also bare the west wall.
    LevelLineDefs[0].firstSideDef = LevelLineDefs[2].firstSideDef;
    const int tip = DrawVertex({200, 64});

    EXPECT_EQ(AddSectorOn(*AddLineDefsAlong({2, tip, 3}, true)), 1);
    EXPECT_EQ(LevelSectors[1], LevelSectors[0]);
    EXPECT_EQ(LevelLineDefs[2].flags, LineDefFlag::TwoSided);
    EXPECT_EQ(SideDefOf(2).normalTexture.Text(), "-");
    EXPECT_EQ(SideDefOf(2, Side::Second).normalTexture.Text(), "-");
    EXPECT_EQ(SideDefOf(4).normalTexture.Text(), "GRAY4");
    EXPECT_EQ(SideDefOf(0).normalTexture.Text(), "WALL") << "it only shared the SideDef";
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(Construction, ALineDefWithTwoSidesTakesNoThirdSector)
{
    DrawRooms(2);
    const LevelMemory before;
    User.ExpectBox("Error: Cannot add the new Sector:\nLineDef #2 already has two SideDefs.");
    // LineDef 1 has a free side and comes first, so the refusal must be settled before anything is
    // added to it.
    EXPECT_EQ(AddSectorOn({1, 2}), std::nullopt);
    EXPECT_TRUE(before.Matches());
}

using Shapes = WindowTest;

TEST_F(Shapes, ARectangleIsARoomInEmptySpaceAndAPillarInARoom)
{
    InsertRectangle({3, 0}, 256, 128);
    InsertRectangle({500, 0}, 64, 64);
    InsertRectangle({4, 4}, 5, 5);

    // The corners land on the grid: 3 - 128 = -125 goes to -128, and 3 + 128 = 131 goes to 128.
    EXPECT_THAT(std::span(LevelVertices).first(4),
                testing::ElementsAre(Vertex{-128, -64}, Vertex{128, -64}, Vertex{128, 64}, Vertex{-128, 64}));
    EXPECT_EQ(LevelVertices[10], (Vertex{8, 8}));
    // A first side lies to the right of its LineDef. The rooms therefore run clockwise, with that
    // side inside, and the pillar runs the other way, with it outside.
    EXPECT_EQ(
        EndsOfLineDefs(),
        (Ends{{3, 2}, {2, 1}, {1, 0}, {0, 3}, {7, 6}, {6, 5}, {5, 4}, {4, 7}, {8, 9}, {9, 10}, {10, 11}, {11, 8}}));
    EXPECT_EQ(SectorCount(), 2);
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(Shapes, APolygonStartsInTheEastAndHasThreeSidesAtLeast)
{
    InsertPolygon({0, 0}, 4, 128);
    EXPECT_EQ(VertexPositions(), (std::vector<MapPoint>{{128, 0}, {0, 120}, {-128, 0}, {0, -128}}));
    // Two sides are raised to three. This shape lies inside the first, so its LineDefs run as
    // those of a pillar.
    InsertPolygon({0, 0}, 2, 32);
    EXPECT_EQ(EndsOfLineDefs(), (Ends{{1, 0}, {2, 1}, {3, 2}, {0, 3}, {4, 5}, {5, 6}, {6, 4}}));
    EXPECT_FALSE(VerifyClosedSectors());
}

// The grid takes a corner to the cell that it lies in, so only the centre's place within its cell matters.
TEST_F(Shapes, APolygonWhoseCornersWouldFallOnOneAnotherIsRefusedWithARadiusThatWorks)
{
    const struct {
        int sides;
        int smallestRadius;
    } cases[] = {{32, 50}, {16, 23}, {9, 14}, {4, 9}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.sides);
        const BoxLog refusals;
        for (int x = 0; x < 8; ++x) {
            FreeLevelObjects();
            const std::size_t before = refusals.Texts.size();
            InsertPolygon({x, 0}, each.sides, 8);
            // A polygon is either drawn whole or not at all.
            EXPECT_EQ(LineDefCount(), refusals.Texts.size() == before ? each.sides : 0);
        }
        ASSERT_THAT(refusals.Texts, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(refusals.Texts,
                    testing::Each(Format("The corners of a polygon of %d sides and radius 8 would fall on one another."
                                         "\nThe smallest radius that works for %d sides, wherever the polygon is "
                                         "placed, is %d.",
                                         each.sides, each.sides, each.smallestRadius)));

        bool smallerFailsSomewhere = false;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                FreeLevelObjects();
                InsertPolygon({x, y}, each.sides, each.smallestRadius);
                ASSERT_EQ(LineDefCount(), each.sides);
                ASSERT_FALSE(VerifyClosedSectors());
                FreeLevelObjects();
                const BoxLog boxes;
                // One unit less must fail at one or more of the 64 places, or the radius named
                // would not be the smallest.
                InsertPolygon({x, y}, each.sides, each.smallestRadius - 1);
                smallerFailsSomewhere |= !boxes.Texts.empty();
            }
        }
        EXPECT_TRUE(smallerFailsSomewhere);
    }
}

} // namespace
} // namespace varlow::test
