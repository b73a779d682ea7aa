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
    static int Pick(ObjectKind kind, MapPoint point) { return FindObjectAt(kind, MapBox::Around(point, 4)); }
};

TEST_F(HitTest, PicksTheNearestThingWithinItsRadiusAndTheLaterOfTwo)
{
    constexpr int Shotgun = 2001; // of radius 20
    LevelThings.Append({.x = 0, .type = Shotgun});
    LevelThings.Append({.x = 10, .type = Shotgun});
    EXPECT_EQ(Pick(Things, {4, 0}), 0);
    EXPECT_EQ(Pick(Things, {5, 0}), 1);
    EXPECT_EQ(Pick(Things, {32, 0}), 1);
    EXPECT_EQ(Pick(Things, {33, 0}), NoObject);

    SetZoomScale(1.0 / 8);
    EXPECT_EQ(Pick(Things, {42, 0}), 1) << "four pixels are always within reach";
    EXPECT_EQ(Pick(Things, {43, 0}), NoObject);
}

TEST_F(HitTest, PicksTheLowestVertexOrLineDefThatTouchesTheBox)
{
    DrawRooms(2);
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
    EXPECT_TRUE(LineDefIntersectsBox(start, end, MapBox::Around({30000, 30008}, 4)));
    EXPECT_FALSE(LineDefIntersectsBox(start, end, MapBox::Around({30000, 30009}, 4)));
}

TEST_F(HitTest, FindsTheSectorAroundAPoint)
{
    DrawRooms(2);
    DrawPillar({32, 32}, 32, 0);
    const std::pair<MapPoint, int> cases[] = {{{16, 48}, 0},  {{48, 48}, NoObject},  {{128, 64}, 0},
                                              {{129, 64}, 1}, {{-1, 100}, NoObject}, {{257, 64}, NoObject},
                                              {{16, 0}, 0},   {{16, 128}, NoObject}};
    for (const auto& [point, sector] : cases)
        EXPECT_EQ(Pick(Sectors, point), sector) << testing::PrintToString(point);
}

TEST_F(HitTest, FindsARoomWhoseEastWallWasDraggedBeyondTheBounds)
{
    DrawRooms(1);
    LevelVertices[2].x = LevelVertices[3].x = 32767;
    EXPECT_EQ(FindSectorAt({64, 64}), 0);
}

TEST_F(HitTest, ABoxSelectsWhatLiesWhollyInsideIt)
{
    DrawRooms(2);
    const int unused = DrawSector();
    LevelThings.Append({.x = 200, .y = 128});
    LevelThings.Append({.x = 201, .y = 128});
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
    EXPECT_EQ(FindFacingSector(4, Side::Second), NoObject);
}

TEST_F(HitTest, TheFacingSearchesAgreeWithAPlainScan)
{
    std::mt19937 random(2);
    for (int round = 0; round < 50; ++round) {
        DrawRandomLevel(random);
        const FacingIndex index;
        for (const auto [lineDef, side] : AllSides()) {
            const int expected = PlainFacingSector(lineDef, side);
            ASSERT_EQ(FindFacingSector(lineDef, side), expected) << "round " << round;
            ASSERT_EQ(SectorOn(index.SideFacing({lineDef, side})), expected) << "round " << round;
        }
    }
}

} // namespace
} // namespace varlow::test
