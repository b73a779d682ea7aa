/*
 * Turns the middle one of three rooms in a row into a door or a lift and compares the outcome with
 * exact values: LineDef ends, flags, types and tags, textures and Sector heights. The fixture
 * draws the rooms anew for each test, and a test then alters single values to give the build
 * something to correct. An expected message box is announced to User before the call that raises
 * it.
 */
#include "core/text.h"
#include "edit/door_and_lift.h"
#include "edit/topology.h"
#include "sketch.h"

namespace varlow::test {
namespace {

// The middle one of three rooms. Its west opening faces out of it, its east opening into it.
class DoorAndLift : public Test {
protected:
    enum { West = 2, North = 4, East = 5, South = 6 };
    DoorAndLift() { DrawRooms(3); }

    // Upper, normal and lower.
    static std::string Textures(int lineDef, Side side = Side::First)
    {
        const SideDef& sideDef = SideDefOf(lineDef, side);
        return Format("%s %s %s", sideDef.upperTexture.Text(), sideDef.normalTexture.Text(),
                      sideDef.lowerTexture.Text());
    }
};

TEST_F(DoorAndLift, ADoorIsClosedAndOpensFromBothNeighbours)
{
    LevelSectors[1].floorHeight = 16;
    LevelLineDefs[West].flags |= LineDefFlag::Impassable;
    SideDefOf(West).normalTexture = SideDefOf(West, Side::Second).normalTexture = Name8("BARS");
    SideDefOf(North).normalTexture = Name8("-");
    SideDefOf(South).upperTexture = Name8("LEFTOVER");

    BuildDoor(1);
    // West has the neighbour on its first side already and keeps its ends. East had the door
    // there, so it turns from 5-4 to 4-5 and its SideDefs change places from 6, 7 to 7, 6.
    EXPECT_EQ(LevelLineDefs[West], (LineDef{3, 2, LineDefFlag::TwoSided, 1, 0, 2, 3}));
    EXPECT_EQ(LevelLineDefs[East], (LineDef{4, 5, LineDefFlag::TwoSided, 1, 0, 7, 6}));
    // The normal texture of an opening moves up to become the door's face; East had none and gets
    // BIGDOOR2.
    EXPECT_EQ(Textures(West), "BARS - -");
    EXPECT_EQ(Textures(West, Side::Second), "- - -");
    EXPECT_EQ(Textures(East), "BIGDOOR2 - -");
    EXPECT_EQ(Textures(North), "- DOORTRAK -");
    EXPECT_EQ(Textures(South), "- WALL -");
    EXPECT_EQ(LevelLineDefs[South].flags, LineDefFlag::Impassable | LineDefFlag::LowerUnpegged);
    EXPECT_EQ(LevelSectors[1].ceilingHeight, 16);

    // Cleared so that the flags tell of the second build alone, which finds both openings facing
    // outwards.
    LevelChanged = LevelGeometryChanged = false;
    BuildDoor(1);
    EXPECT_TRUE(LevelChanged);
    EXPECT_FALSE(LevelGeometryChanged) << "nothing had to be turned";
}

TEST_F(DoorAndLift, ADoorNeedsTwoOpeningsAndConsentForMore)
{
    // The split opening gives room 1 three two-sided LineDefs. Room 2 still has just one, so it is
    // refused without a question.
    AddMidVertices({West});
    const LevelMemory before;
    User.ExpectBox("The door must be connected to two other Sectors.");
    BuildDoor(2);
    User.ExpectBox("The door will have more than two sides.\nDo you still want to create it?", Answer::No);
    BuildDoor(1);
    EXPECT_TRUE(before.Matches());

    User.ExpectBox("more than two sides", Answer::Yes);
    BuildDoor(1);
    EXPECT_EQ(LevelSectors[1].ceilingHeight, 0);
}

TEST_F(DoorAndLift, ALiftIsCalledFromBelowAndSteppedOnFromAbove)
{
    LevelSectors[0].tag = 1;
    LevelSectors[0].ceilingHeight = 100;
    LevelSectors[1].ceilingHeight = 24;
    LevelSectors[2].floorHeight = 64;
    SideDefOf(West, Side::Second).lowerTexture = Name8("LEFTOVER");
    SideDefOf(North).normalTexture = Name8("-");

    BuildLift(1);
    // The floor rises to the highest neighbour, 64, and the ceiling from 24 to 120. Tag 2 is the
    // first free one, as Sector 0 holds 1.
    EXPECT_EQ(LevelSectors[1], (Sector{64, 120, Name8("FLOOR"), Name8("CEIL"), 0, 0, 2}));
    EXPECT_EQ(LevelLineDefs[West], (LineDef{3, 2, LineDefFlag::TwoSided, 62, 2, 2, 3}));
    EXPECT_EQ(LevelLineDefs[East], (LineDef{5, 4, LineDefFlag::TwoSided, 88, 2, 6, 7}));
    EXPECT_EQ(Textures(West), "- - SHAWN2");
    // The lift's ceiling of 120 is above the 100 of Sector 0, so this side needs an upper texture.
    EXPECT_EQ(Textures(West, Side::Second), "ICKWALL2 - -");
    EXPECT_EQ(Textures(East), "- - SHAWN2");
    EXPECT_EQ(Textures(East, Side::Second), "- - SHAWN2");
    EXPECT_EQ(Textures(North), "- GRAY4 -");
}

TEST_F(DoorAndLift, ASideWithoutASectorIsNoNeighbourOfALift)
{
    SideDefOf(West, Side::Second).sector = NoObject;
    User.ExpectBox("The lift must be connected to at least one other Sector.");
    BuildLift(0);
    EXPECT_FALSE(LevelChanged);

    SideDefOf(West, Side::Second).sector = 1;
    // West now lacks a Sector on its outer side, yet still gets its type, because East supplies
    // the neighbour that a lift requires.
    SideDefOf(West).sector = NoObject;
    // Near the top of the 16-bit range the ceiling must stop at 32767 instead of wrapping to a
    // negative height.
    LevelSectors[2].floorHeight = 32760;
    BuildLift(1);
    EXPECT_EQ(LevelLineDefs[West].type, 62);
    EXPECT_EQ(LevelSectors[1].ceilingHeight, 32767);
}

} // namespace
} // namespace varlow::test
