/*
 * Checks the texture lists that the LineDef and sector editors use to pick names: copying the
 * choice into a box, choosing by a click on a box, and the separate preview window. The preview
 * tests load a real wad, since they need pictures to show.
 */
#include "dialog_fixture.h"
#include "dialogs/linedef_edit_dialog.h"
#include "dialogs/sector_edit_dialog.h"
#include "resources/sector_edit.h"

namespace varlow::test {
namespace {

using namespace FloorCeiling;
using namespace LineDefEdit;
using PickerTest = DialogTest;

TEST_F(PickerTest, CopyingBeforeAnyChoiceChangesAndTicksNothing)
{
    const auto steps = [](const Window& dialog) {
        // Nothing is selected yet, so the click must neither empty the box nor count as a change.
        dialog.Click(FloorTexture.copy);
        EXPECT_EQ(dialog.Text(FloorTexture.box), "FLOOR0_3");
        dialog.Click(IdOk);
    };
    Edit<TSectorEditDialog>({0, 1}, steps, Confirm("Sector", {}));
}

TEST_F(PickerTest, AClickOnANameChoosesJustThatName)
{
    // "startan3" must find its line despite the case. "GRAY" must not be taken for GRAY1, whose
    // name it merely begins.
    LevelSideDefs[0] = {0, 0, Name8("GRAY"), Name8("-"), Name8("startan3"), 0};
    Edit<TLineDefEditDialog>({0}, [](const Window& dialog) {
        EXPECT_THAT(dialog.Lines(Textures),
                    testing::ElementsAre("-\t  0\t  0", "GRAY1\t 64\t128", "STARTAN3\t256\t 72"));
        dialog.Click(FirstSide.normal.box);
        dialog.Click(FirstSide.upper.box);
        dialog.Click(FirstSide.lower.box);
        EXPECT_EQ(dialog.Value(Textures), 2);

        dialog.Click(SecondSide.upper.copy);
        EXPECT_EQ(dialog.Text(SecondSide.upper.box), "STARTAN3");
        dialog.Choose(Textures, 0);
        dialog.Click(SecondSide.upper.copy);
        EXPECT_EQ(dialog.Text(SecondSide.upper.box), "-");
        dialog.Click(IdCancel);
    });
}

TEST_F(PickerTest, ThePreviewOpensOnADoubleClickAndFollowsTheChoiceUntilItIsClosed)
{
    LoadMainWad(Freedoom2);
    // Looks the window up afresh on each call, because it is opened and closed several times.
    const auto preview = [this] { return User.Find("Viewing Floor/Ceiling textures"); };
    const auto picture = [&] { return preview().value().Child("Bitmap256Control").value().Grab(); };

    Edit<TSectorEditDialog>({0}, [&](const Window& dialog) {
        dialog.DoubleClickLine(Flats, 2);
        const Picture floor = picture();
        dialog.Choose(Flats, 0);
        EXPECT_NE(picture(), floor);

        preview()->Click(IdOk);
        dialog.Choose(Flats, 1);
        EXPECT_FALSE(preview());

        dialog.DoubleClick(FloorTexture.box);
        EXPECT_EQ(picture(), floor);
        dialog.Click(IdCancel);
    });
    EXPECT_FALSE(preview());
}

TEST_F(PickerTest, NoTextureHasNoPreview)
{
    LoadMainWad(Freedoom2);
    Edit<TLineDefEditDialog>({0}, [this](const Window& dialog) {
        dialog.DoubleClickLine(Textures, 0);
        dialog.Choose(Textures, 1);
        dialog.DoubleClick(FirstSide.upper.box);
        EXPECT_FALSE(User.Find("Viewing Wall textures"));

        // A box with a real texture does open the window, which shows that the double clicks above
        // were refused for want of a texture.
        dialog.DoubleClick(FirstSide.normal.box);
        EXPECT_TRUE(User.Find("Viewing Wall textures"));
        dialog.Click(IdCancel);
    });
}

} // namespace
} // namespace varlow::test
