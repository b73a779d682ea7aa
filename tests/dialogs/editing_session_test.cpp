// The dialogs as the editor's commands run them, in the whole program.
#include "core/level_lumps.h"
#include "core/undo.h"
#include "dialog_fixture.h"
#include "resources/commands.h"
#include "resources/linedef_edit.h"
#include "resources/preferences.h"
#include "resources/sector_edit.h"
#include "resources/thing_edit.h"
#include "resources/vertex_edit.h"
#include "support/app_test.h"
#include "support/wad_builder.h"

namespace varlow::test {
namespace {

// Starts the program with real wads and works it through menus, keys and dialogs, then looks at
// the level tables. Dialogs are announced before the key or command that opens them.
class EditingSessionTest : public AppTest {
protected:
    void OpenRoom()
    {
        // The small room stands in for Freedoom's own MAP01, while textures and flats still come
        // from the main wad.
        WriteWad("room.wad", "PWAD", RoomLevel("MAP01"));
        Start({"-w", Freedoom2, "-file", "room.wad", "-e"});
        Frame().StartEditor("MAP01", false);
        Driver::Settle();
    }

    // A change of mode makes its object 0 current.
    void EditFirstObject(CommandId mode) const
    {
        User.ChooseMenuItem(mode);
        User.Client().Press("Return");
    }

    void ExpectDialog(const std::string& caption, const std::string& helpSection, const Steps& steps)
    {
        // F1 is pressed before the steps and OK after them, so steps must leave the dialog open
        // and not confirm it themselves. The captures are copies because the script runs after
        // this function has returned.
        User.ExpectDialog(caption, [=, this](const Window& dialog) {
            dialog.Press("F1");
            EXPECT_EQ(User.Find("VarlowHelp").value().Caption(), helpSection + " - Varlow Help");
            steps(dialog);
            dialog.Click(IdOk);
        });
    }
};

TEST_F(EditingSessionTest, EachDialogHasItsHelpMakesOneUndoStepAndReachesTheSavedFile)
{
    struct Case {
        CommandId mode;
        std::string caption;
        std::string help;
        Steps steps;
    };
    // Each case changes one property that is looked up in the saved file at the end: angle, x, tag
    // and x offset.
    const Case cases[] = {
        {Cmd::ThingsMode, "Editing thing", "The Thing dialog",
         [](const Window& dialog) { dialog.Click(ThingEdit::West); }},
        {Cmd::VerticesMode, "Vertex edit", "The Vertex dialog",
         [](const Window& dialog) { dialog.Fill(VertexEdit::X, "-30"); }},
        {Cmd::SectorsMode, "Sector edit", "The Sector dialog",
         [](const Window& dialog) { dialog.Click(SectorEdit::NewTag); }},
        {Cmd::LineDefsMode, "LineDef edit", "The LineDef dialog",
         [](const Window& dialog) {
             // The offset is typed after the new SideDef was made, so it belongs to that one and
             // not to the SideDef the LineDef had before.
             dialog.Click(LineDefEdit::FirstSide.newSideDef);
             dialog.Fill(LineDefEdit::FirstSide.xOffset, "24");
         }},
    };
    OpenRoom();
    // Makes sure that the first case, ThingsMode, is a change of mode too, whatever mode the
    // editor starts in.
    User.ChooseMenuItem(Cmd::SectorsMode);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caption);
        const UndoRecord before = SnapshotLevel("");
        ExpectDialog(each.caption, each.help, each.steps);
        EditFirstObject(each.mode);
        EXPECT_TRUE(LevelDiffersFromRecord(before));

        User.ChooseMenuItem(Cmd::Undo);
        // A single undo must bring back the whole level; if a dialog made two steps, a difference
        // would remain.
        EXPECT_FALSE(LevelDiffersFromRecord(before));
        // Puts the change back, so that the saved file contains the work of all four dialogs.
        User.ChooseMenuItem(Cmd::Redo);
    }

    User.ExpectFileDialog("edited.wad");
    User.ChooseMenuItem(Cmd::Save);
    User.ChooseMenuItem(Cmd::QuitEditor);
    // Reads the level in again after the editor was left, so the checks below see what was saved
    // and not what was still in memory.
    ASSERT_TRUE(LoadLevelObjects("MAP01"));
    EXPECT_EQ(LevelThings[0].angle, 180);
    EXPECT_EQ(LevelVertices[0].x, -30);
    EXPECT_EQ(LevelSectors[0].tag, 1);
    // Goes through the LineDef, because the new SideDef has another number than the first one had.
    EXPECT_EQ(LevelSideDefs[LevelLineDefs[0].firstSideDef].xOffset, 24);
}

TEST_F(EditingSessionTest, TheCopyToTheSelectionHasItsOwnHelpAndBelongsToTheSameUndoStep)
{
    OpenRoom();
    User.ChooseMenuItem(Cmd::LineDefsMode);
    // Centring and zooming out leave a margin around the room, so a drag from the top right to the
    // bottom left corner encloses all LineDefs.
    User.ChooseMenuItem(Cmd::CenterMap);
    User.ChooseMenuItem(Cmd::ZoomOut);
    const Rect map = User.Client().ScreenRect();
    User.Client().Drag({map.Width() - 2, 2}, {2, map.Height() - 2}, {.shift = true});

    ExpectDialog("LineDef edit", "The LineDef dialog",
                 [](const Window& dialog) { dialog.Fill(LineDefEdit::Tag, "9"); });
    // Needs no steps of its own: the helper tries the help and then accepts the ticks as they are.
    ExpectDialog("Confirm copy of LineDef attributes", "Changing several objects", [](const Window&) {});
    User.Client().Press("N");
    User.Client().Press("Return");
    EXPECT_THAT(Records(LevelLineDefs), testing::Each(testing::Field(&LineDef::tag, 9)));

    // One undo resets the tag of the edited LineDef and of those it was copied to.
    User.ChooseMenuItem(Cmd::Undo);
    EXPECT_THAT(Records(LevelLineDefs), testing::Each(testing::Field(&LineDef::tag, 0)));
}

TEST_F(EditingSessionTest, PreferencesTakeEffectAtOnce)
{
    OpenRoom();
    ExpectDialog("Preferences", "Preferences", [](const Window& dialog) {
        dialog.Click(Preferences::InfoBar);
        // Cleared here, the default normal texture becomes "-", which the new SideDef below must
        // show without a restart.
        dialog.Click(Preferences::NormalTexture.clear);
    });
    User.Client().Press("F5");
    EXPECT_FALSE(Frame().StatusBarVisible());

    // Announced through User directly, because this dialog ends with Cancel and the helper would
    // click OK.
    User.ExpectDialog("LineDef edit", [](const Window& dialog) {
        dialog.Click(LineDefEdit::FirstSide.newSideDef);
        EXPECT_EQ(dialog.Text(LineDefEdit::FirstSide.normal.box), "-");
        dialog.Click(IdCancel);
    });
    EditFirstObject(Cmd::LineDefsMode);
}

TEST_F(EditingSessionTest, AClickOnTheMapBehindADialogLeavesTheKeyboardWithTheDialog)
{
    OpenRoom();
    User.ExpectDialog("Vertex edit", [this](const Window& dialog) {
        // The map is clicked while the dialog is still open. Escape is then pressed in the dialog,
        // which has to end it.
        User.Client().Click(Point{2, 2});
        EXPECT_TRUE(dialog.HasKeyboard());
        dialog.Press("Escape");
    });
    EditFirstObject(Cmd::VerticesMode);
}

TEST_F(EditingSessionTest, AHereticWadGetsHereticsLists)
{
    // A texture count of 0 and flat markers with nothing between them: the lists stay empty, but
    // no message about missing entries comes up.
    const Lumps emptyLists{{"TEXTURE1", Longs({0})}, {"F1_START", {}}, {"F1_END", {}}};
    // PLAYPAL has the size of one palette, 256 colours of 3 bytes.
    const Lumps marksOfHeretic{{"MUMMA1", {}}, {"PLAYPAL", Data(768)}};
    WriteWad("heretic.wad", "IWAD", RoomLevel("E1M1") + emptyLists + marksOfHeretic);
    Start({"-w", "heretic.wad"});
    Frame().StartEditor("E1M1", false);
    Driver::Settle();

    User.ExpectDialog("Editing thing", [](const Window& dialog) {
        EXPECT_EQ(dialog.LineCount(ThingEdit::Types), 8);
        dialog.Click(ThingEdit::DeadBodies);
        dialog.Choose(ThingEdit::Types, 11);
        dialog.Click(IdOk);
    });
    User.Client().Press("N");
    User.Client().Press("Return");
    EXPECT_EQ(LevelThings[0].type, 1209);
}

} // namespace
} // namespace varlow::test
