#include "edit/checks.h"
#include "edit/divide_sector.h"
#include "edit/hit_test.h"
#include "sketch.h"

namespace varlow::test {
namespace {

class Dividing : public WindowTest {
protected:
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
    for (const MapPoint corner : {MapPoint{200, 200}, {100, 200}, {300, 200}, {200, 100}, {200, 300}, {700, 200}})
        DrawPillar(corner, 48, 0);

    EXPECT_TRUE(DivideSectorAlongLineDefs(3, 1));
    EXPECT_EQ(FindSectorAt({190, 220}), 1);
    EXPECT_EQ(FindSectorAt({690, 220}), 0);
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(Dividing, LeavesAPillarThatSeesTheNewSectorOnlyThroughRounding)
{
    DrawLoop({{0, 512}, {512, 512}, {512, 511}, {512, 0}, {0, 0}}, DrawSector());
    DrawPillar({100, 100}, 48, 0);

    EXPECT_TRUE(DivideSector(0, 2));
    for (int wall = 5; wall < 9; ++wall)
        EXPECT_EQ(SideDefOf(wall).sector, 0);
}

TEST_F(Dividing, MovesTheOuterWallWhenTheNewSectorLiesAroundTheOld)
{
    DrawLoop({{0, 0}, {0, 512}, {512, 512}, {512, 0}}, DrawSector());
    DrawLoop({{128, 128}, {384, 128}, {384, 384}, {256, 200}, {128, 384}}, 0);

    EXPECT_TRUE(DivideSector(8, 6));
    EXPECT_EQ(FindSectorAt({256, 300}), 0);
    EXPECT_EQ(FindSectorAt({450, 50}), 1);
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(Dividing, PartsWallsThatSharedOneSideDef)
{
    DrawRooms(1);
    for (LineDef& wall : LevelLineDefs)
        wall.firstSideDef = 0;
    EXPECT_TRUE(DivideSector(0, 3));
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(Dividing, IsRefusedWithoutAWayRoundOneSector)
{
    DrawRooms(2);
    const int outside = DrawVertex({0, 400});
    const int loose = DrawVertex({64, 64});
    ExpectRefusal("There is no Sector between Vertex #1 and Vertex #6", [&] { return DivideSector(1, outside); });
    ExpectRefusal("Vertex #7 is not on the same Sector (#0) as Vertex #0", [&] { return DivideSector(0, loose); });
    ExpectRefusal("Cannot find a closed path from Vertex #7 to Vertex #0.\n There is no SideDef starting from Vertex "
                  "#7 on Sector #0",
                  [&] { return DivideSector(loose, 0); });

    SideDefOf(1).sector = NoObject;
    ExpectRefusal("Check if Sector #0 is closed (cannot go past Vertex #1)", [] { return DivideSector(0, 3); });
}

TEST_F(Dividing, StopsAWalkThatGoesRoundInACircle)
{
    DrawRooms(1);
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
    ExpectRefusal("is not on the same Sector", [] { return DivideSectorAlongLineDefs(3, 7); });
}

} // namespace
} // namespace varlow::test
