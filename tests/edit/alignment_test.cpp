/*
 * Checks the tools that line up wall textures and spread sector heights over a selection. Vertical
 * alignment measures from a reference ceiling, horizontal alignment carries the offset from wall
 * to wall, and spreading interpolates between the first and last sector. Horizontal runs work wall
 * by wall: a problem found on the way stops them but keeps the walls already done, while one found
 * at the start changes nothing.
 */
#include "core/texture_lists.h"
#include "edit/alignment.h"
#include "edit/related_objects.h"
#include "platform/input_dialog.h"
#include "sketch.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;
using YAlignment = Test;

TEST_F(YAlignment, MeasuresFromTheCeilingThatEachTextureHangsFrom)
{
    DrawRooms(3);
    LevelSectors[0].ceilingHeight = 64;
    LevelSectors[2].ceilingHeight = 300;
    SideDefOf(0).sector = NoObject;
    SideDefOf(4).yOffset = 7;
    LevelSectors[1].ceilingHeight = 130;

    AlignTextureYOffsets(SideDefsOfLineDefs({0, 2, 7, 4}));
    EXPECT_TRUE(LevelChanged);
    // The LineDef at the head comes last, so the wall of Sector 1 is the reference.
    EXPECT_EQ(SideDefOf(4).yOffset, 0);
    // Offsets are the reference ceiling minus the wall's own, with whole multiples of 128 removed:
    // 130 - 300 = -170 becomes -42.
    EXPECT_EQ(SideDefOf(7).yOffset, -42);
    EXPECT_EQ(SideDefOf(2).yOffset, 66);
    EXPECT_EQ(SideDefOf(2, Side::Second).yOffset, 66) << "it hangs from the lower ceiling beyond";
    // A SideDef without a sector counts as hanging from height 0: 130 - 0 leaves 2.
    EXPECT_EQ(SideDefOf(0).yOffset, 2);
}

// Three walls in a row, 96, 100 and 60 long, with a texture that is 64 wide.
class XAlignmentOfAChain : public WindowTest {
protected:
    XAlignmentOfAChain()
    {
        WallTextureList = {{64, 128, Name8("WALL")}};
        for (const int x : {0, 96, 196, 256})
            DrawVertex({x, 0});
        for (int wall = 0; wall < 3; ++wall)
            SideDefOf(DrawLine(wall, wall + 1, NoObject)).xOffset = Untouched;
    }

    static std::vector<int> Offsets() { return {SideDefOf(0).xOffset, SideDefOf(1).xOffset, SideDefOf(2).xOffset}; }

    // Cannot be mistaken for an aligned offset, since those run from 0 to 63 here.
    static constexpr int Untouched = -1;
};

TEST_F(XAlignmentOfAChain, LetsTheTextureRunOn)
{
    // A different texture does not stop the run unless checkTexture is set. The offsets are (0 +
    // 96) mod 64 = 32 and (32 + 100) mod 64 = 4.
    SideDefOf(1).normalTexture = Name8("OTHER");
    AlignTextureXOffsets({0, 1, 2}, {});
    EXPECT_THAT(Offsets(), ElementsAre(0, 32, 4));
}

TEST_F(XAlignmentOfAChain, StartsAtTheOffsetThatIsTypedAndProposesItAgain)
{
    User.ExpectDialog("Offset alignment", [](const Window& dialog) {
        EXPECT_EQ(dialog.Text(TInputDialog::Prompt), "Enter initial offset between 0 and 64:");
        dialog.Fill(TInputDialog::Input, "10");
        dialog.Press("Return");
    });
    AlignTextureXOffsets({0, 1}, {.askOffset = true});
    // 10 + 96 = 106, less the texture's width of 64, is 42.
    EXPECT_THAT(Offsets(), ElementsAre(10, 42, Untouched));

    User.ExpectDialog("Offset alignment", [](const Window& dialog) {
        EXPECT_EQ(dialog.Text(TInputDialog::Input), "10");
        // Closing the dialog cancels the alignment, so the third wall stays untouched.
        dialog.Close();
    });
    AlignTextureXOffsets({2}, {.askOffset = true});
    EXPECT_THAT(Offsets(), ElementsAre(10, 42, Untouched));
}

TEST_F(XAlignmentOfAChain, KeepsWhatItAlignedBeforeABreak)
{
    User.ExpectBox("LineDef #2 is not contiguous with the previous LineDef, please reselect.");
    // Wall 0 ends at x = 96 but wall 2 begins at 196.
    AlignTextureXOffsets({0, 2}, {});
    EXPECT_THAT(Offsets(), ElementsAre(0, Untouched, Untouched));
    EXPECT_TRUE(LevelChanged);

    // Under checkTexture the lower-case name does not pass as WALL, so the run stops at the third
    // wall.
    SideDefOf(2).normalTexture = Name8("wall");
    User.ExpectBox("No texture for SideDef #2.");
    AlignTextureXOffsets({0, 1, 2}, {.checkTexture = true});
    EXPECT_THAT(Offsets(), ElementsAre(0, 32, Untouched));
}

TEST_F(XAlignmentOfAChain, ChangesNothingWithoutAKnownTextureToStartFrom)
{
    SideDefOf(0).normalTexture = Name8("-");
    SideDefOf(1).normalTexture = Name8("UNKNOWN");
    // Taken after the names are set, so that it compares just what the three calls do.
    const LevelMemory before;

    User.ExpectBox("No second SideDef found!");
    AlignTextureXOffsets({2}, {.side = Side::Second});
    User.ExpectBox("No texture for SideDef #0.");
    AlignTextureXOffsets({0, 1}, {});
    User.ExpectBox("UNKNOWN");
    // No input dialog is expected: the prompt's upper limit is the texture's width, so an unknown
    // texture has to be reported before asking.
    AlignTextureXOffsets({1, 2}, {.askOffset = true});
    EXPECT_TRUE(before.Matches());
}

using Spreading = Test;

TEST_F(Spreading, StepsEvenlyFromTheHeadToTheTail)
{
    DrawRooms(4);
    LevelSectors[3] = {.floorHeight = 100, .ceilingHeight = -32768};
    LevelSectors[0] = {.floorHeight = 0, .ceilingHeight = 32767};

    SpreadFloorHeights({3, 1, 2, 0});
    // The fraction is dropped from the distance and not from the height: 100 - 33 = 67 and 100 -
    // 66 = 34.
    EXPECT_EQ(LevelSectors[1].floorHeight, 67);
    EXPECT_EQ(LevelSectors[2].floorHeight, 34);
    EXPECT_EQ(LevelSectors[1].ceilingHeight, 128);
    SpreadCeilingHeights({3, 1, 0});
    // The span of 65535 does not fit into 16 bits. Half of it, cut to 32767, added to -32768 gives
    // -1.
    EXPECT_EQ(LevelSectors[1].ceilingHeight, -1);
    EXPECT_TRUE(LevelChanged);
}

} // namespace
} // namespace varlow::test
