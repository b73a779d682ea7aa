/*
 * Drives the sprite and texture viewers as a user does, through menu, keys, clicks and sliders,
 * and judges them by the names they list and the pixels they show. StartWith writes a wad of
 * one-colour pictures and starts the program with it; View then opens a viewer from its menu item,
 * runs the test's steps in it and closes it with OK. As the pictures differ in colour, the top
 * left pixel tells which one is shown. The last two tests open a preview from another dialog
 * instead.
 */
#include "core/help_context.h"
#include "core/texture_lists.h"
#include "pictures/previews.h"
#include "resources/commands.h"
#include "support/app_test.h"
#include "support/picture_builder.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Window PictureIn(const Window& dialog)
{
    return dialog.Child("Bitmap256Control").value();
}

Rgb ColourIn(const Window& dialog)
{
    return PictureIn(dialog).Grab().At({0, 0});
}

Rgb AtInitialGamma(int colour)
{
    // The test palette gives colour c as {c, c / 2, 0}, and a viewer starts at brightness 20: 70
    // becomes {90, 55, 20}. Good for colours up to 235; above that the cast would wrap round.
    return {static_cast<std::uint8_t>(colour + 20), static_cast<std::uint8_t>(colour / 2 + 20), 20};
}

Data Dot(std::uint8_t colour)
{
    return PatchLump(1, {Post(0, {colour})});
}

class Viewers : public AppTest {
protected:
    void StartWith(const Lumps& sprites = {})
    {
        const Lumps pictures{
            {"PLAYPAL", PaletteLump()},
            {"TEXTURE1", TextureLump({{"WALL", {1, 1}, {{0, 0, 0}}}, {"$DOOR", {1, 1}, {{0, 0, 1}}}})},
            {"PNAMES", PatchNamesLump({"PATCH1", "PATCH2"})},
            {"PATCH1", Dot(10)},
            {"PATCH2", Dot(20)},
            {"F1_START", {}},
            {"SLIME", Data(4096, 30)},
            {"GRASS", Data(4096, 40)},
            {"F1_END", {}},
        };
        WriteWad("main.wad", "IWAD", RoomLevel("E1M1") + sprites + pictures);
        Start({"-w", "main.wad"});
    }

    void View(CommandId command, const std::string& caption, const std::function<void(const Window&)>& steps)
    {
        // Registered before the menu item is chosen: the steps run while the dialog is open, and
        // the OK after them closes it.
        User.ExpectDialog(caption, [&](const Window& dialog) {
            steps(dialog);
            dialog.Click(IdOk);
        });
        User.ChooseMenuItem(command);
    }
};

TEST_F(Viewers, TheArrowKeysWalkThroughTheSortedSprites)
{
    StartWith({{"S_START", {}}, {"TROOA1", Dot(50)}, {"X", Dot(60)}, {"BOSSA1", Dot(70)}, {"S_END", {}}});

    View(Cmd::ViewSprites, "Viewing Sprites", [](const Window& dialog) {
        EXPECT_EQ(HelpContextId, HelpTopic::ViewSprites);
        EXPECT_EQ(dialog.Text(ViewBitmap::NamesLabel), "Choose sprite name:");
        EXPECT_THAT(dialog.Lines(ViewBitmap::Names), ElementsAre("BOSSA1", "TROOA1", "X"));
        // With nothing chosen yet, the first Down lands on the first name, not on the second.
        dialog.Press("Down");
        EXPECT_EQ(ColourIn(dialog), AtInitialGamma(70));
        dialog.Press("Down");
        EXPECT_EQ(ColourIn(dialog), AtInitialGamma(50));
        dialog.Press("Down");
        EXPECT_EQ(ColourIn(dialog), AtInitialGamma(50)) << "a name of one letter is not loaded";
    });
}

TEST_F(Viewers, WithoutTheStartMarkerThereAreNoSprites)
{
    StartWith({{"TROOA1", Dot(50)}, {"S_END", {}}});

    View(Cmd::ViewSprites, "Viewing Sprites",
         [](const Window& dialog) { EXPECT_THAT(dialog.Lines(ViewBitmap::Names), IsEmpty()); });
}

TEST_F(Viewers, TheTextureViewersLeaveTheNameListsAsTheyFoundThem)
{
    StartWith();
    // Loaded here while the wall texture list stays empty, which covers both cases: a viewer
    // empties a list that it filled itself and keeps one that was already there.
    LoadFlatList();

    View(Cmd::ViewWallTextures, "Viewing Wall textures", [](const Window& dialog) {
        EXPECT_THAT(dialog.Lines(ViewBitmap::Names), ElementsAre("$DOOR", "WALL"));
        dialog.Choose(ViewBitmap::Names, 1);
        EXPECT_EQ(ColourIn(dialog), AtInitialGamma(10));
    });
    View(Cmd::ViewFloorTextures, "Viewing Floor/Ceiling textures", [](const Window& dialog) {
        EXPECT_THAT(dialog.Lines(ViewBitmap::Names), ElementsAre("GRASS", "SLIME"));
        dialog.Choose(ViewBitmap::Names, 1);
        EXPECT_EQ(ColourIn(dialog), AtInitialGamma(30));
    });

    EXPECT_TRUE(WallTextureList.empty());
    EXPECT_EQ(FlatList.size(), 2U);
}

TEST_F(Viewers, ZoomAndBrightnessCarryOverToTheNextViewer)
{
    StartWith();

    View(Cmd::ViewFloorTextures, "Viewing Floor/Ceiling textures", [](const Window& dialog) {
        EXPECT_EQ(dialog.Text(ViewBitmap::ZoomLabel), "2");
        dialog.Slide(ViewBitmap::ZoomSlider, 16);
        dialog.Slide(ViewBitmap::GammaSlider, 30);
        EXPECT_EQ(dialog.Text(ViewBitmap::ZoomLabel), "16");
    });
    View(Cmd::ViewWallTextures, "Viewing Wall textures", [](const Window& dialog) {
        EXPECT_EQ(dialog.Value(ViewBitmap::ZoomSlider), 16);
        EXPECT_EQ(dialog.Value(ViewBitmap::GammaSlider), 30);
        EXPECT_EQ(dialog.Text(ViewBitmap::GammaLabel), "30");
        // WALL is a single pixel of colour 10, so zoom 16 makes it 16 x 16 and brightness 30 makes
        // it {10 + 30, 5 + 30, 0 + 30}.
        dialog.Choose(ViewBitmap::Names, 1);
        EXPECT_EQ(PictureIn(dialog).Grab(), (Picture{{16, 16}, std::vector(16 * 16, Rgb{40, 35, 30})}));
    });
}

TEST_F(Viewers, APreviewOpensBesideItsModalOpenerAndWorksThere)
{
    StartWith();
    const DialogTemplate openerTemplate{"Opener", layout::Buttons{layout::Close}};
    TDialog opener(nullptr, openerTemplate);

    User.ExpectDialog("Opener", [&](const Window& dialog) {
        // Lives inside the steps, so it is gone before its parent, the opener, whose Execute is
        // still running here.
        TDisplayFloorTextureDialog preview(&opener);
        preview.Create();
        preview.ShowName("GRASS");
        const Window shown = User.Find("Viewing Floor/Ceiling textures").value();
        EXPECT_EQ(preview.WindowRect().left, opener.WindowRect().right);
        EXPECT_EQ(preview.WindowRect().top, opener.WindowRect().top);

        shown.Slide(ViewBitmap::GammaSlider, 0);
        EXPECT_EQ(ColourIn(shown), (Rgb{40, 20, 0}));
        // OK in the preview hides it and leaves the opener open, which needs an OK of its own for
        // Execute to return.
        shown.Click(IdOk);
        EXPECT_FALSE(preview.IsVisible());
        dialog.Click(IdOk);
    });
    opener.Execute();
}

TEST_F(Viewers, APreviewOpensInTheScreensCornerWhenItsOpenerLeavesNoRoomBeside)
{
    StartWith();
    // The long label makes the opener so wide that no preview fits to its right.
    const DialogTemplate openerTemplate{
        "Opener", layout::Column{layout::Label(std::string(150, 'W')), layout::Buttons{layout::Close}}};
    TDialog opener(nullptr, openerTemplate);

    User.ExpectDialog("Opener", [&](const Window& dialog) {
        TDisplayFloorTextureDialog preview(&opener);
        preview.Create();
        EXPECT_EQ(preview.WindowRect().left, 0);
        EXPECT_EQ(preview.WindowRect().top, 0);
        User.Find("Viewing Floor/Ceiling textures")->Click(IdOk);
        dialog.Click(IdOk);
    });
    opener.Execute();
}

} // namespace
} // namespace varlow::test
