/*
 * Checks what the editor does when a WAD that it holds open loses its contents on the disk. Both
 * tests start with the same patch but cut it at different moments. After the level was read, the
 * edits must survive and still be saved; before that, no editor may open. In both, a failed read
 * must end in a message box and leave the program running.
 */
#include "core/level_lumps.h"
#include "resources/floor_ceiling.h"
#include "resources/level_selection.h"
#include "resources/picture_dialogs.h"
#include "support/editor_test.h"
#include "support/picture_builder.h"

namespace varlow::test {
namespace {

namespace fs = std::filesystem;

// A patch WAD that brings the level and the palette, and is cut short on the disk while the program holds it open.
class ChangedFiles : public EditorTest {
protected:
    ChangedFiles()
    {
        const Lumps pictures{
            {"PLAYPAL", PaletteLump()},
            {"TEXTURE1", TextureLump({{"WALL", {1, 1}, {{0, 0, 0}}}})},
            {"PNAMES", PatchNamesLump({"WALL"})},
        };
        WriteWad("patch.wad", "PWAD", RoomLevel("MAP01") + pictures);
        Start({"-w", Freedoom2, "-pw", "patch.wad", "-z", "1", "-e"});
    }

    // Only the header stays, so a later read of a lump from the patch finds nothing there.
    static void CutPatchShort() { fs::resize_file("patch.wad", WadHeaderSize); }
};

TEST_F(ChangedFiles, APreviewThatCannotBeReadIsReportedAndTheEditedLevelCanStillBeSaved)
{
    EditLevel(1);
    User.ChooseMenuItem(Cmd::ShowInfoWindows);
    Drag({128, 128}, {64, 32});
    CutPatchShort();

    User.ChooseMenuItem(Cmd::SectorsMode);
    User.ExpectDialog("Sector edit", [this](const Window& dialog) {
        // The patch brings no floor picture, but it does bring the palette needed to show one, so
        // the error names the patch. The preview window opens all the same.
        User.ExpectBox("Error reading from \"patch.wad\"");
        dialog.DoubleClickLine(FloorCeiling::Flats, 0);
        EXPECT_TRUE(User.Find("Viewing Floor/Ceiling textures"));
        dialog.Click(IdCancel);
    });
    ClickAt({100, 100});
    Map().Press("Return");
    ASSERT_TRUE(Frame().Editor());
    EXPECT_TRUE(LevelChanged);

    // The stored nodes went with the file, so they are built anew.
    User.ExpectFileDialog("saved.wad");
    Map().Press("F2");
    EXPECT_FALSE(LevelChanged);
    const Lumps saved = ReadWad("saved.wad");
    // A level is its marker and ten lumps. The second lump is THINGS, and its one entry holds x 64
    // and y 32 from the drag, then angle 90, type 1 and flags 7.
    ASSERT_EQ(saved.size(), 11U);
    EXPECT_EQ(saved[1].data, Words({64, 32, 90, 1, 7}));
}

TEST_F(ChangedFiles, ALevelThatCannotBeReadLeavesTheProgramInTheMainMenu)
{
    CutPatchShort();
    User.ExpectDialog("Select level", [](const Window& dialog) {
        dialog.Click(LevelSelection::MapButton(1));
        dialog.Click(IdOk);
    });
    User.ExpectBox("Error reading from \"patch.wad\"");
    User.Main().Press("E");
    EXPECT_FALSE(Frame().Editor());
    EXPECT_TRUE(LevelName.empty());

    User.ExpectDialog("Viewing Floor/Ceiling textures", [this](const Window& dialog) {
        // Here the names can still be listed, and the error comes with the choice of one. The wall
        // textures fail before their dialog is up, so that box is expected outside the dialog's
        // handler and the list is empty.
        User.ExpectBox("Error reading from \"patch.wad\"");
        dialog.Choose(ViewBitmap::Names, 0);
        dialog.Click(IdOk);
    });
    User.ChooseMenuItem(Cmd::ViewFloorTextures);
    User.ExpectBox("Error reading from \"patch.wad\"");
    User.ExpectDialog("Viewing Wall textures", [](const Window& dialog) {
        EXPECT_EQ(dialog.LineCount(ViewBitmap::Names), 0);
        dialog.Click(IdOk);
    });
    User.ChooseMenuItem(Cmd::ViewWallTextures);
}

} // namespace
} // namespace varlow::test
