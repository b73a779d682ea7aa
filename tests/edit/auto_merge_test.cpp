/*
 * Puts the corners of one room on or near the walls of another and checks what the automatic merge
 * finds, asks and changes. The small cases announce the questions in the order in which they come
 * up, before the call that asks them. The last test sends random levels through both the merge and
 * a plain reference scan, and demands the same questions, selection and level from the two.
 */
#include "core/messages.h"
#include "core/options.h"
#include "edit/auto_merge.h"
#include "edit/checks.h"
#include "plain_scans.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;

class AutoMerging : public WindowTest {
protected:
    // Vertices 4 and 5 are the west wall of a second room, which was dropped at `x` beside the first.
    static void DropRoom(int x, int low, int high)
    {
        DrawRooms(1);
        DrawLoop({{x, low}, {x, high}, {256, high}, {256, low}}, DrawSector());
    }
};

TEST_F(AutoMerging, JoinsTwoRoomsWhoseCornersMeet)
{
    // Three units off on both axes still counts as meeting. The two rooms have 8 LineDefs between
    // them and end with 7, because the two walls that meet become one with two sides.
    DropRoom(131, -3, 128);
    SetStatusText("Editing");
    Selection moved{4, 5};
    User.ExpectBox("Some Vertices occupy the same position.\nDo you want to merge them into one ?", Answer::Yes);
    User.ExpectBox("Some LineDefs are superimposed. Do you want to merge them into one ?", Answer::Yes);

    EXPECT_TRUE(AutoMerge(moved));
    EXPECT_THAT(moved, ElementsAre(3, 2));
    EXPECT_EQ(LineDefCount(), 7);
    EXPECT_EQ(LevelLineDefs[2].flags, LineDefFlag::Impassable | LineDefFlag::TwoSided);
    EXPECT_EQ(SideDefOf(2, Side::Second).sector, 1);
    EXPECT_EQ(GetStatusText(), "Editing");
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(AutoMerging, OpensAWallForANarrowerRoomWithoutAskingAnExpert)
{
    OptExpert = true;
    DropRoom(128, 32, 96);
    Selection moved{4, 5};
    EXPECT_TRUE(AutoMerge(moved));
    // Both corners lie on the first room's east wall and split it in three, and the middle part
    // merges with the new wall: 4 + 4 + 2 - 1 = 9.
    EXPECT_EQ(LineDefCount(), 9);
    EXPECT_FALSE(VerifyClosedSectors());
}

TEST_F(AutoMerging, LeavesAloneWhatIsFourUnitsApartOrDeclined)
{
    DropRoom(132, 0, 128);
    Selection moved{4, 5};
    EXPECT_FALSE(AutoMerge(moved));

    LevelVertices[4].x = 131;
    User.ExpectBox("Some Vertices occupy the same position.", Answer::No);
    // The result says that something was found, even if the user then declined to merge it.
    EXPECT_TRUE(AutoMerge(moved));
    EXPECT_THAT(moved, ElementsAre(4, 5));
    EXPECT_FALSE(LevelChanged);
}

TEST_F(AutoMerging, DoesNotSplitWhenTheLevelIsFull)
{
    OptExpert = true;
    DropRoom(128, 32, 96);
    // Splitting the wall takes further SideDefs, for which a full list has no room.
    LevelSideDefs.Resize(MaxObjectCount);
    Selection moved{4, 5};
    User.ExpectBox("more than 32767 SideDefs");
    AutoMerge(moved);
    EXPECT_FALSE(LevelChanged);
}

TEST_F(AutoMerging, AsksAndDoesTheSameAsPlainScans)
{
    std::mt19937 random(3);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // The generator lives inside the closure, so the copy in each log gives the same run of
        // answers from its start.
        const auto user = [answers = std::mt19937(round)]() mutable {
            return Below(3, answers) == 0 ? Answer::No : Answer::Yes;
        };
        DrawRandomLevel(random);
        const LevelMemory start;
        Selection moved = RandomSelection(ObjectKind::Vertices, random);

        std::vector<int> expectedVertices(moved.begin(), moved.end());
        const BoxLog expectedBoxes(user);
        const bool expectedFinding = PlainAutoMerge(expectedVertices);
        const LevelMemory expectedLevel;

        start.Restore();
        const BoxLog boxes(user);
        ASSERT_EQ(AutoMerge(moved), expectedFinding);
        ASSERT_EQ(boxes.Texts, expectedBoxes.Texts);
        ASSERT_THAT(moved, testing::ElementsAreArray(expectedVertices));
        ASSERT_TRUE(expectedLevel.Matches());
    }
}

} // namespace
} // namespace varlow::test
