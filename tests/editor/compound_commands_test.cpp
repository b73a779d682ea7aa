/*
 * Drives the commands that change several objects at once through menus, keys and the mouse, and
 * checks the level, the selection and the undo label afterwards. The fixture's Run is the common
 * path: it gives one command, undoes it, compares the level with a snapshot and redoes it. A test
 * can therefore chain calls, with each command working on what the last one left. Answers to boxes
 * and dialogs are registered before the key or command that opens them.
 */
#include "edit/hit_test.h"
#include "support/editor_test.h"
#include "support/game.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;

class CompoundCommands : public EditorTest {
protected:
    // Through the popup that F8 opens.
    void Run(CommandId command, const std::string& label)
    {
        const UndoRecord before = SnapshotLevel("");
        Map().Press("F8");
        User.ChooseMenuItem(command);
        EXPECT_EQ(UndoLabel(), label);
        UndoOnce();
        EXPECT_FALSE(LevelDiffersFromRecord(before)) << label << " is not one step";
        RedoOnce();
    }
};

TEST_F(CompoundCommands, TheWrongNumberOfObjectsIsRefused)
{
    EditRoom();
    User.ExpectBox("You must select at least 2 Things !");
    PointAt({128, 128});
    User.ChooseMenuItem(Cmd::RotateThings);
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre()) << "the current object was only borrowed";

    Map().Press("V");
    // Three Vertices for a command that takes two: a count that is too high is refused like one
    // that is too low.
    Select({{0, 0}, {0, 256}, {256, 0}});
    User.ExpectBox("You must select exactly 2 Vertices !");
    User.ChooseMenuItem(Cmd::SplitSectorAtVertices);

    Map().Press("S");
    User.ExpectBox("You must select at least 3 Sectors !");
    User.ChooseMenuItem(Cmd::DistributeFloors);
    EXPECT_FALSE(LevelChanged || PeekUndoRecord());
}

TEST_F(CompoundCommands, AShapeWaitsForItsClickAndMeanwhileOnlyTheViewChanges)
{
    Start({"-w", Freedoom2, "-z", "1"});
    CreateLevel(1);
    ExpectTwoNumbers("New polygon size", 6, 64);
    Map().Press("F9");
    User.ChooseMenuItem(Cmd::InsertPolygon);
    EXPECT_EQ(HelpContextId, HelpTopic::InsertPolygon);
    EXPECT_FALSE(Map().Child("Thing"));

    // The shape goes on waiting through keys for a mode, an insert, a save and leaving, and
    // through Close. Just the 2, which sets the zoom, has an effect.
    for (const char* key : {"V", "Ins", "F2", "Esc", "Q", "2"})
        Map().Press(key);
    User.Main().Close();
    EXPECT_EQ(Status(), "Click left mouse button to insert polygon...");
    EXPECT_EQ(ZoomDiv, 2);

    // Worked out after the zoom has changed, since the same pixel stood for another map point
    // before.
    const MapPoint centre = WindowToMap({400, 100});
    Map().Click({400, 100});
    EXPECT_EQ(LineDefCount(), 6);
    EXPECT_EQ(FindSectorAt(centre), 0);
    EXPECT_EQ(UndoLabel(), "Insert polygon");
    EXPECT_EQ(Status(), "Editing Things on MAP01 *+");
    EXPECT_TRUE(Map().Child("Thing"));
}

TEST_F(CompoundCommands, AWaitingShapeScrollsTheMapOnlyWhileItHoldsThePointer)
{
    constexpr std::chrono::milliseconds Pass{100};
    Start({"-w", Freedoom2, "-z", "1"});
    CreateLevel(1);
    ExpectTwoNumbers("New rectangle size", 64, 64);
    User.ChooseMenuItem(Cmd::InsertRectangle);
    Map().MoveMouse({0, 240});
    User.ElapseTimers(Pass);
    const int centre = MapCentreX;
    EXPECT_LT(centre, 0);

    Map().Press("F1");
    User.ElapseTimers(Pass);
    EXPECT_EQ(MapCentreX, centre);

    Map().PressMouse({320, -20});
    EXPECT_EQ(MousePixelY, 0) << "a click beside the map counts at its edge";
    Map().ReleaseMouse({320, 0});
    EXPECT_EQ(LineDefCount(), 4);
}

TEST_F(CompoundCommands, VerticesAreRotatedMergedAndJoined)
{
    EditRoom();
    Map().Press("V");
    Select({{0, 0}, {256, 0}});
    // The two lie 128 units either side of (128, 0). Scaled to 50 percent that is 64, and a
    // quarter turn puts them at (128, 64) and (128, -64).
    ExpectTwoNumbers("Vertex rotation and scaling", 90, 50);
    Run(Cmd::RotateVertices, "Rotate Vertices");
    EXPECT_EQ(LevelVertices[Editor().SelectedObjects().Head()], (Vertex{128, 64}));

    Select({{128, -64}, {128, 64}});
    Run(Cmd::MergeVertices, "Merge Vertices");
    EXPECT_EQ(LevelVertices[Editor().CurrentObject()], (Vertex{128, 64}));
    Run(Cmd::JoinLineDefs, "Delete Vertex");
    EXPECT_EQ(VertexCount(), 2);
    EXPECT_EQ(Editor().CurrentObject(), NoObject);
}

TEST_F(CompoundCommands, ACheckKeepsTheSelectionUnlessItDeletesObjects)
{
    EditRoom();
    Map().Press("V");
    ClickAt({0, 0});
    Map().Press("Ctrl+F7");
    EXPECT_EQ(Editor().SelectedObjects().Size(), 1);

    // Vertex 4, bound to no LineDef, is both selected and current when the check deletes it, so
    // its number must go from both places.
    PointAt({-64, -64});
    Map().Press("Ins");
    ClickAt({-64, -64});
    User.ExpectBox("Some Vertices are not bound to any LineDef.", Answer::Yes);
    Map().Press("Ctrl+F7");
    EXPECT_EQ(UndoLabel(), "Check cross ref.");
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre());
    EXPECT_EQ(Editor().CurrentObject(), NoObject);
}

TEST_F(CompoundCommands, ALevelBuiltWithThemPassesTheChecksAndIsPlayed)
{
    EditRoom({"-e"});
    PlaceRectangle({64, 200}, 32, 32);
    PlaceRectangle({336, 128}, 128, 256);
    Map().Press("V");
    Drag({272, 256}, {256, 256});
    Drag({272, 0}, {256, 0});
    // The room, the small rectangle and the east room have 12 LineDefs. The two drags lay one wall
    // of the east room on the east wall of the first, and the merge leaves 11.
    ASSERT_EQ(LineDefCount(), 11);

    // The east room becomes a door, a lift and a room.
    Map().Press("L");
    Select({{360, 256}, {360, 0}});
    Run(Cmd::SplitSectorAtLineDefs, "Split Sector");
    Select({{290, 256}, {290, 0}});
    Run(Cmd::SplitLineDef, "Split LineDef");
    Map().Press("V");
    Select({{288, 256}, {288, 0}});
    Run(Cmd::SplitSectorAtVertices, "Add LineDef");
    ASSERT_EQ(SectorCount(), 4);

    Map().Press("S");
    // Raised by hand before Run takes its snapshot, so the undo need not take it back. Between the
    // floors 0 and 48 the middle one comes to 24.
    LevelSectors[FindSectorAt({380, 128})].floorHeight = 48;
    Select({{270, 128}, {310, 128}, {380, 128}});
    Run(Cmd::DistributeFloors, "Distribute floor");
    EXPECT_EQ(LevelSectors[FindSectorAt({310, 128})].floorHeight, 24);
    Select({{310, 128}});
    Run(Cmd::MakeLift, "Make lift");
    Select({{270, 128}});
    Run(Cmd::MakeDoor, "Make door");

    Map().Press("L");
    Select({{128, 0}, {0, 128}});
    LevelSideDefs[LevelLineDefs[Editor().CurrentObject()].firstSideDef].xOffset = 5;
    Run(Cmd::AlignXFirstCheck, "Align X offset");

    for (const char* check : {"Ctrl+F6", "Ctrl+F7", "Ctrl+F8", "Ctrl+F9"})
        Map().Press(check);
    // A repair would have put its own label here, as "Check cross ref." does in the test above.
    EXPECT_EQ(UndoLabel(), "Align X offset") << "a check has repaired something";
    User.ExpectFileDialog("built.wad");
    Map().Press("F2");
    EXPECT_TRUE(GamePlays("MAP01", Freedoom2, {"built.wad"}));
}

} // namespace
} // namespace varlow::test
