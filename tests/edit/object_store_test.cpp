/*
 * Covers adding, copying, deleting and reversing objects in the global level tables, along with
 * free tags and anchor points. Deleting gets the most attention, because it renumbers what follows
 * and takes dependent LineDefs and SideDefs along. Many tests also check LevelChanged and
 * LevelGeometryChanged, which tell a plain edit from one that affects the geometry.
 */
#include "core/options.h"
#include "edit/anchors.h"
#include "edit/map_view.h"
#include "edit/object_store.h"
#include "plain_scans.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using enum ObjectKind;
using testing::ElementsAre;
using ObjectStore = Test;

TEST_F(ObjectStore, GivesNewObjectsTheirDefaults)
{
    OptDefaultWallTexture = "ABCDEFGHIJK";
    OptDefaultFloorHeight = -8;
    // The new LineDef below runs between these two, so they must exist before it is added.
    DrawVertex({0, 0});
    DrawVertex({8, 8});

    AddObject(Things, NoObject, {13, -3});
    AddObject(LineDefs);
    EXPECT_TRUE(LevelChanged);
    EXPECT_FALSE(LevelGeometryChanged);
    // No Sector exists yet, so this SideDef gets NoObject. The one added after the Sector refers
    // to Sector 0.
    AddObject(SideDefs);
    AddObject(Sectors);
    EXPECT_EQ(AddObject(SideDefs), 1);
    EXPECT_TRUE(LevelGeometryChanged);

    EXPECT_EQ(LevelThings[0], (Thing{13, -3, 0, 3004, 7}));
    EXPECT_EQ(LevelLineDefs[0], (LineDef{0, 1, 1, 0, 0, NoObject, NoObject}));
    // Names hold eight characters, so the option's value is cut after the H.
    EXPECT_EQ(LevelSideDefs[0], (SideDef{0, 0, Name8("-"), Name8("-"), Name8("ABCDEFGH"), NoObject}));
    EXPECT_EQ(LevelSideDefs[1].sector, 0);
    EXPECT_EQ(LevelSectors[0], (Sector{-8, 128, Name8("FLOOR0_3"), Name8("FLAT18"), 255, 0, 0}));
}

TEST_F(ObjectStore, CopiesAllButThePositionAndTheSideDefs)
{
    DrawRooms(1);
    LevelThings.Append({1, 2, 90, 2001, 12});
    LevelLineDefs[1].tag = 9;

    EXPECT_EQ(LevelThings[*AddObject(Things, 0, {5, 6})], (Thing{5, 6, 90, 2001, 12}));
    // Without SideDefs the copy does not share those of LineDef 1; ends, flags and tag 9 are kept.
    EXPECT_EQ(LevelLineDefs[*AddObject(LineDefs, 1)], (LineDef{1, 3, 1, 0, 9, NoObject, NoObject}));
}

TEST_F(ObjectStore, SnapsANewVertexDownAndWidensTheBounds)
{
    DrawVertex({0, 0});
    // Snapping goes down on both axes: 13 becomes 8, and -3 becomes -8 rather than 0.
    EXPECT_EQ(LevelVertices[*AddObject(Vertices, NoObject, {13, -3})], (Vertex{8, -8}));
    EXPECT_EQ(LevelBounds(), (MapBox{0, -8, 8, 0}));
    EXPECT_TRUE(LevelGeometryChanged);
}

TEST_F(ObjectStore, DeletesAVertexWithItsLineDefsAndTheirSideDefs)
{
    DrawRooms(2);
    RemoveObject(Vertices, 3);
    // LineDefs 1, 2 and 4 met at Vertex 3 and are gone with their four SideDefs. Vertices 4 and 5
    // move down to 3 and 4, so the old LineDef 5 from 5 to 4 is now number 2, from 4 to 3.
    EXPECT_EQ(EndsOfLineDefs(), (Ends{{0, 1}, {2, 0}, {4, 3}, {3, 2}}));
    EXPECT_EQ(SideDefCount(), 4);
    EXPECT_EQ(SideDefOf(2).sector, 1);
    EXPECT_TRUE(LevelGeometryChanged);
}

TEST_F(ObjectStore, KeepsASideDefUntilItsLastLineDefGoes)
{
    DrawRooms(1);
    // LineDefs 0 and 3 now share SideDef 0, and SideDef 3 has no user. Deleting LineDef 0 must
    // keep the shared one, and LineDef 3 becomes number 2.
    LevelLineDefs[3].firstSideDef = 0;
    RemoveObject(LineDefs, 0);
    EXPECT_EQ(SideDefCount(), 4);
    EXPECT_EQ(LevelLineDefs[2].firstSideDef, 0);
    RemoveObject(LineDefs, 2);
    EXPECT_EQ(SideDefCount(), 3);
}

TEST_F(ObjectStore, DeletesThingsByTheNumbersThatTheyHadBefore)
{
    for (std::int16_t x = 0; x < 5; ++x)
        LevelThings.Append({.x = x});
    // Numbers mean the state before the call: deleting 0 first would otherwise shift 2 and 3 onto
    // the wrong Things.
    Selection things{2, 0, 3};
    RemoveObjects(Things, things);
    EXPECT_THAT(std::span(LevelThings), ElementsAre(Thing{.x = 1}, Thing{.x = 4}));
    EXPECT_TRUE(things.Empty());
    EXPECT_TRUE(LevelChanged);
    EXPECT_FALSE(LevelGeometryChanged);
}

TEST_F(ObjectStore, DeletingInBulkEqualsDeletingOneByOne)
{
    std::mt19937 random(1);
    for (int round = 0; round < 50; ++round) {
        for (const ObjectKind kind : {Vertices, LineDefs, SideDefs, Sectors}) {
            DrawRandomLevel(random);
            const LevelMemory start;
            Selection doomed = RandomSelection(kind, random);
            // From the highest number down, so that a removal does not shift the numbers still to
            // be visited.
            for (int number = LastObjectIndex(kind); number >= 0; --number)
                if (InSelection(doomed, number))
                    PlainRemove(kind, number);
            const LevelMemory expected;

            start.Restore();
            RemoveObjects(kind, doomed);
            ASSERT_TRUE(expected.Matches()) << "round " << round;
        }
    }
}

TEST_F(ObjectStore, FlippingKeepsWhatTheSidesFaceAndSwappingDoesNot)
{
    DrawRooms(2);
    // With true the ends turn along with the SideDefs: 3-2 becomes 2-3, whose right side is the
    // east, still Sector 1. With false only the SideDefs change places, so the first side ends up
    // with Sector 0.
    ReverseLineDefs({2}, true);
    EXPECT_EQ(EndsOfLineDefs()[2], std::pair(2, 3));
    EXPECT_EQ(SideDefOf(2).sector, 1);
    ReverseLineDefs({2}, false);
    EXPECT_EQ(EndsOfLineDefs()[2], std::pair(2, 3));
    EXPECT_EQ(SideDefOf(2).sector, 0);
    EXPECT_TRUE(LevelGeometryChanged);
}

TEST_F(ObjectStore, TheFirstFreeTagIsOnNoLineDefAndNoSector)
{
    DrawRooms(1);
    EXPECT_EQ(FirstFreeTag(), 1);
    LevelLineDefs[0].tag = 1;
    LevelLineDefs[1].tag = 4;
    LevelLineDefs[2].tag = -3;
    LevelSectors[0].tag = 2;
    // 1 and 4 are on LineDefs and 2 on a Sector, which leaves 3; the negative tag does not matter.
    EXPECT_EQ(FirstFreeTag(), 3);
}

using Anchors = Test;

TEST_F(Anchors, LieInTheMiddleOfTheObjectOrElseOfTheLevel)
{
    DrawRooms(2);
    EXPECT_EQ(ObjectAnchorPoint(SideDefs, LevelLineDefs[2].secondSideDef), (MapPoint{128, 64}));
    EXPECT_EQ(ObjectAnchorPoint(Sectors, 1), (MapPoint{192, 64}));

    // The sum 32000 + 32100 no longer fits in 16 bits, so the middle must be computed in a wider
    // type.
    const int farAway = DrawLine(DrawVertex({32000, 0}), DrawVertex({32100, 0}));
    EXPECT_EQ(ObjectAnchorPoint(LineDefs, farAway), (MapPoint{32050, 0}));
    // A Sector without LineDefs has no middle of its own and gets that of the level, which the far
    // line has stretched to x = 32100.
    EXPECT_EQ(ObjectAnchorPoint(Sectors, DrawSector()), (MapPoint{16050, 64}));
}

TEST_F(Anchors, ASectorWhoseMiddleLiesOutsideItIsCentredBesideItsFirstWall)
{
    // An L with arms 30 wide. The middle of its extent, (300, 300), lies outside, so the view goes
    // to x = 6, just inside the first wall at x = 0.
    DrawLoop({{0, 0}, {0, 600}, {30, 600}, {30, 30}, {600, 30}, {600, 0}}, DrawSector());
    CentreOnObject(Sectors, 0);
    EXPECT_EQ((MapPoint{MapCentreX, MapCentreY}), (MapPoint{6, 298}));
}

} // namespace
} // namespace varlow::test
