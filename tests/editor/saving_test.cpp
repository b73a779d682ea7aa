/*
 * Drives the map window with keys, drags and menu choices, then checks what a save leaves behind:
 * the files in the folder, the status text, the undo record and the level as it reads back.
 * Answers to dialogs and boxes are queued on User in the order they will appear, before the input
 * that opens them.
 */
#include "core/level_lumps.h"
#include "core/options.h"
#include "resources/level_selection.h"
#include "support/editor_test.h"
#include "support/file_size_limit.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;

class Saving : public EditorTest {
protected:
    void MoveTheThing() const { Drag({128, 128}, {64, 32}); }

    void ExpectOverwriting(const std::string& name)
    {
        User.ExpectFileDialog(name);
        User.ExpectBox("already exists", Answer::Yes);
    }

    void ExpectLevelChoice(int map)
    {
        // The lambda runs when the dialog opens, after this function has returned, so it must hold
        // its own copy of map.
        User.ExpectDialog("Select level", [map](const Window& dialog) {
            dialog.Click(LevelSelection::MapButton(map));
            dialog.Click(IdOk);
        });
    }
};

TEST_F(Saving, TheSavedFileOpensAgainWithTheEditsInIt)
{
    EditRoom({"-e"});
    MoveTheThing();
    ExpectOverwriting("room.wad");
    Map().Press("F2");
    EXPECT_EQ(User.ProposedFileName(), Folder / "room.wad");
    EXPECT_THAT(FilesIn(), ElementsAre("room.BAK", "room.wad"));
    EXPECT_EQ(Status(), "Editing Things on MAP01");
    EXPECT_FALSE(PeekUndoRecord());

    Map().Press("Esc");
    EditLevel(1);
    EXPECT_EQ(PositionOf(LevelThings[0]), (MapPoint{64, 32}));
}

TEST_F(Saving, MissingStartingPointsAreAskedAbout)
{
    struct Case {
        std::vector<std::int16_t> types;
        bool expert;
        std::vector<std::string> questions;
    };
    // Types 1 to 4 are the player starts and 11 is a DeathMatch start. In expert mode a player 1
    // start alone is enough to be asked nothing. Without it, {1, 2, 11} names player 3 but not the
    // equally absent player 4. Four DeathMatch starts are enough, three are not.
    const Case cases[] = {
        {{}, true, {"no player 1", "no player 2", "There are no DeathMatch"}},
        {{1}, true, {}},
        {{1, 2, 11}, false, {"no player 3", "only one DeathMatch"}},
        {{1, 2, 3, 4, 11, 11, 11}, false, {"only 3 DeathMatch"}},
        {{1, 2, 3, 4, 11, 11, 11, 11}, false, {}},
    };
    EditRoom();
    for (const Case& each : cases) {
        LevelThings.Clear();
        for (const std::int16_t type : each.types)
            LevelThings.Append({.type = type});
        OptExpert = each.expert;
        for (const std::string& question : each.questions)
            User.ExpectBox(question, Answer::No);
        // No to a question goes on to the next and at last to the file dialog. Cancelling that
        // leaves the editor open for the next case.
        User.ExpectFileDialog(std::nullopt);
        Map().Press("F2");
    }

    LevelThings.Clear();
    User.ExpectBox("no player 1", Answer::Yes);
    Map().Press("F3");
}

TEST_F(Saving, ALevelThatTheGameCannotLoadIsAskedAboutWhateverExpertSays)
{
    EditRoom({"-e"});
    // The game never reads a SideDef that no LineDef uses.
    LevelSideDefs.Append({});
    Map().Press("L");
    Select({{0, 128}});
    Map().Press("F8");
    User.ChooseMenuItem(Cmd::FlipLineDef);
    const std::string flipped = "LineDef #0 has no first SideDef. The game will not be able to load this level.\n"
                                "Do you want to return to the editor ?";
    User.ExpectBox(flipped, Answer::Yes);
    Map().Press("F2");
    EXPECT_EQ(User.Boxes().back().caption, "Confirmation");
    EXPECT_THAT(FilesIn(), ElementsAre("room.wad"));
    EXPECT_EQ(UndoLabel(), "Flip LineDef");

    // The flip is undone so that the SideDef without a Sector is what the next save stops at.
    Map().Press("Alt+Backspace");
    LevelSideDefs[2].sector = NoObject;
    User.ExpectBox("SideDef #2 is not bound to any Sector. The game will not be able", Answer::No);
    ExpectOverwriting("room.wad");
    Map().Press("F2");
    EXPECT_THAT(FilesIn(), ElementsAre("room.BAK", "room.wad"));
    // Lump 3 follows the level marker, THINGS and LINEDEFS. Its 150 bytes are five records of 30:
    // the room's four and the unused one appended above.
    EXPECT_EQ(ReadWad("room.wad").at(3).data.size(), 5 * 30) << "the SideDefs as they were";
}

TEST_F(Saving, TheMainWadIsRefusedUnderAnyName)
{
    std::filesystem::create_symlink(Freedoom2, "link.wad");
    Start({"-w", Freedoom2, "-e"});
    EditLevel(3);
    ExpectOverwriting("link.wad");
    User.ExpectBox("You cannot overwrite main wad file !", Answer::Retry);
    // Retry opens the file dialog again. The other spelling is refused too, here without a
    // question about overwriting first.
    User.ExpectFileDialog("LINK.WAD");
    User.ExpectBox("You cannot overwrite main wad file !", Answer::Cancel);
    Map().Press("F2");
    EXPECT_EQ(User.ProposedFileName(), Folder / "link.wad");
    EXPECT_THAT(FilesIn(), ElementsAre("link.wad"));

    // The refused name was not kept: the next save proposes one made from the level.
    User.ExpectFileDialog(std::nullopt);
    Map().Press("F2");
    EXPECT_EQ(User.ProposedFileName(), Folder / "MAP03.wad");
}

TEST_F(Saving, SaveAsLeavesTheOldLevelAsItWas)
{
    EditRoom({"-e"});
    MoveTheThing();
    ExpectLevelChoice(5);
    User.ExpectFileDialog("Other Name.WAD");
    Map().Press("F3");
    EXPECT_EQ(Status(), "Editing Things on MAP05");
    EXPECT_EQ(ReadWad("Other Name.WAD").front().name, "MAP05");

    Map().Press("Q");
    EditLevel(1);
    EXPECT_EQ(PositionOf(LevelThings[0]), (MapPoint{128, 128}));
}

TEST_F(Saving, AFailedSaveKeepsTheEditorTheNameAndTheUndoHistory)
{
    EditRoom({"-e"});
    MoveTheThing();
    // The limit lasts until the end of the test, so the save on closing fails as well.
    const FileSizeLimit fullDisk(100);
    ExpectLevelChoice(5);
    ExpectOverwriting("room.wad");
    User.ExpectBox("rror writing");
    Map().Press("F3");

    User.ExpectBox("You have unsaved changes.", Answer::Yes);
    ExpectOverwriting("room.wad");
    User.ExpectBox("rror writing");
    User.Main().Close();

    ASSERT_TRUE(Frame().Editor());
    // The level chosen for the failed save is not taken over, and the star marks unsaved changes.
    EXPECT_EQ(Status(), "Editing Things on MAP01 *");
    EXPECT_EQ(UndoLabel(), "Move Thing");
    EXPECT_THAT(FilesIn(), ElementsAre("room.wad"));
}

TEST_F(Saving, ChangesAreDroppedOnlyWhenTheUserSaysSo)
{
    EditRoom({"-e"});
    MoveTheThing();
    // The two questions read Yes in opposite ways. On Esc, Yes drops the changes and No stays; on
    // exit, Yes saves them and No drops them.
    User.ExpectBox("You have made changes.", Answer::No);
    Map().Press("Esc");
    EXPECT_EQ(User.Boxes().back().buttons, BoxButtons::YesNoDefaultNo);
    User.ExpectBox("You have unsaved changes.", Answer::Yes);
    // Cancelling the file dialog also calls off the exit.
    User.ExpectFileDialog(std::nullopt);
    Map().Press("Alt+X");
    ASSERT_TRUE(Frame().Editor());
    EXPECT_TRUE(LevelChanged);

    User.ExpectBox("You have unsaved changes.", Answer::No);
    User.Main().Close();
    EXPECT_FALSE(Frame().Editor());
    EXPECT_TRUE(User.Main().IsOpen());

    EditLevel(1);
    MoveTheThing();
    User.ExpectBox("You have made changes.", Answer::Yes);
    Map().Press("Esc");
    EXPECT_FALSE(Frame().Editor());
}

} // namespace
} // namespace varlow::test
