/*
 * Checks where objects end up when they are copied, dragged, rotated or scaled, and which numbers
 * and change flags come of it.
 */
#include "edit/transforms.h"
#include "sketch.h"

#include <numbers>

namespace varlow::test {
namespace {

using enum ObjectKind;
using testing::ElementsAre;
using Transforms = Test;

TEST_F(Transforms, CopiesAreMadeFromTheHeadAndTakeThePlacesOfTheirSources)
{
    DrawVertex({13, 5});
    DrawVertex({64, 64});
    // The head, 1, is copied first and becomes 2. Copied Vertices go to a multiple of 8, (13, 5)
    // to (8, 0), while the Thing below keeps its exact place.
    Selection vertices{1, 0};
    EXPECT_TRUE(DuplicateObjects(Vertices, vertices));
    EXPECT_THAT(vertices, ElementsAre(2, 3));
    EXPECT_EQ(VertexPositions(), (std::vector<MapPoint>{{13, 5}, {64, 64}, {64, 64}, {8, 0}}));

    LevelThings.Append({13, 5, 90, 1, 7});
    Selection things{0};
    DuplicateObjects(Things, things);
    EXPECT_EQ(LevelThings[things.Head()], LevelThings[0]);
    EXPECT_THAT(things, ElementsAre(1));
}

TEST_F(Transforms, CopiedLineDefsAreJoinedToEachOtherAndToNothingElse)
{
    DrawRooms(1);
    Selection lineDefs{0, 1};
    DuplicateObjects(LineDefs, lineDefs);
    // The shared Vertex 1 is copied once, as 5, which joins the two copies. Neither copy has
    // SideDefs.
    EXPECT_THAT(lineDefs, ElementsAre(4, 5));
    EXPECT_EQ(LevelLineDefs[4], (LineDef{.start = 6, .end = 5, .flags = LineDefFlag::Impassable}));
    EXPECT_EQ(LevelLineDefs[5], (LineDef{.start = 5, .end = 4, .flags = LineDefFlag::Impassable}));
    EXPECT_EQ(LevelVertices[5], LevelVertices[1]);
}

TEST_F(Transforms, ACopiedSectorStillFacesTheNeighboursThatWereNotCopied)
{
    DrawRooms(2);
    Selection sectors{0};
    DuplicateObjects(Sectors, sectors);
    EXPECT_THAT(sectors, ElementsAre(2));
    EXPECT_EQ(VertexCount(), 6 + 4);
    EXPECT_EQ(LineDefCount(), 7 + 4);
    // Four walls bring five SideDefs, since LineDef 2 has one on each side. Its copy is LineDef 8,
    // whose second side still names Sector 1.
    EXPECT_EQ(SideDefCount(), 8 + 5);
    for (int copy = 7; copy < LineDefCount(); ++copy)
        EXPECT_EQ(SideDefOf(copy).sector, 2);
    EXPECT_EQ(SideDefOf(8, Side::Second).sector, 1);
}

TEST_F(Transforms, ADragMovesEachVertexOnceAndByWholeGridSteps)
{
    DrawRooms(2);
    LevelVertices[0].x = 3;
    // Places go to the nearest multiple of 8: 13 and 19 both to 16, so nothing moves, but 20 to
    // 24, a step of 8. The next drag counts from there: y 17 gives a step of 16, which Vertex 1
    // takes once though two LineDefs share it.
    BeginTranslation({13, -3}, 8);
    EXPECT_FALSE(TranslateObjects(Sectors, {0}, {19, 3}, 8));
    EXPECT_FALSE(LevelChanged);

    EXPECT_TRUE(TranslateObjects(Sectors, {0}, {20, 3}, 8));
    EXPECT_TRUE(TranslateObjects(LineDefs, {0, 1}, {20, 17}, 8));
    EXPECT_EQ(VertexPositions(),
              (std::vector<MapPoint>{{11, 16}, {8, 144}, {136, 0}, {136, 144}, {256, 0}, {256, 128}}));
    EXPECT_TRUE(LevelGeometryChanged);
}

TEST_F(Transforms, ADragStopsAtTheEndOfTheCoordinateRangeAndCanComeBack)
{
    LevelThings.Append({.x = 0});
    LevelThings.Append({.x = 32760});
    BeginTranslation({0, 0}, 0);
    // A step of 8 would take the second Thing to 32768, past int16, so neither moves. The 7 below
    // is still counted from 0.
    EXPECT_FALSE(TranslateObjects(Things, {0, 1}, {8, 0}, 0));
    EXPECT_FALSE(LevelChanged);

    EXPECT_TRUE(TranslateObjects(Things, {0, 1}, {7, 0}, 0));
    EXPECT_THAT(std::span(LevelThings), ElementsAre(Thing{.x = 7}, Thing{.x = 32767}));
    EXPECT_FALSE(LevelGeometryChanged);
}

TEST_F(Transforms, RotatedVerticesLandOnTheGridAndThingsWhereTheyFall)
{
    DrawVertex({0, 0});
    DrawLine(0, DrawVertex({64, 0}));
    TransformObjects(LineDefs, {0}, std::numbers::pi / 2, 1);
    EXPECT_EQ(VertexPositions(), (std::vector<MapPoint>{{32, -32}, {32, 32}}));

    LevelThings.Append({.x = 0, .angle = 45});
    LevelThings.Append({.x = 10});
    // The Things turn about (5, 0), between them, and end up three times as far from it. The angle
    // of 45 is not turned along.
    TransformObjects(Things, {0, 1}, std::numbers::pi / 2, 3);
    EXPECT_THAT(std::span(LevelThings), ElementsAre(Thing{5, -14, 45}, Thing{5, 15}));
}

} // namespace
} // namespace varlow::test
