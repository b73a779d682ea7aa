/*
 * Inserts, copies, deletes and selects objects by key and mouse, and checks the counts, numbers
 * and undo labels that follow. New objects are expected at the end of their lists, so the tests
 * can name them by number after the fresh room, which has four Vertices and four LineDefs numbered
 * from 0. What the insert key does depends on the selection, the current object and the pointer,
 * which the tests set up before pressing it.
 */
#include "edit/object_store.h"
#include "support/editor_test.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;

class ObjectCommands : public EditorTest {
protected:
    // The pointer goes first, because the key inserts where the pointer stands.
    void InsertAt(MapPoint point) const
    {
        PointAt(point);
        Map().Press("Ins");
    }

    static std::pair<int, int> EndsOf(int lineDef)
    {
        return {LevelLineDefs[lineDef].start, LevelLineDefs[lineDef].end};
    }
};

TEST_F(ObjectCommands, InsertGoesFromVerticesToLineDefsToASector)
{
    EditRoom();
    Map().Press("V");
    // These become Vertices 4, 5 and 6. In this order they run clockwise, so the right side of
    // each new LineDef faces into the triangle.
    for (const MapPoint point : {MapPoint{-160, 0}, {-160, 128}, {-64, 0}})
        InsertAt(point);
    EXPECT_EQ(UndoLabel(), "Add Vertex");

    Select({{-160, 0}, {-160, 128}, {-64, 0}});
    Map().Press("Shift+Ins");
    ASSERT_EQ(LineDefCount(), 7);
    // Three LineDefs that close the ring 4, 5, 6, 4; which of them gets which number is left open.
    EXPECT_THAT((std::array{EndsOf(4), EndsOf(5), EndsOf(6)}),
                testing::UnorderedElementsAre(std::pair{4, 5}, std::pair{5, 6}, std::pair{6, 4}));
    EXPECT_EQ(Editor().Mode(), ObjectKind::LineDefs);
    EXPECT_EQ(Editor().CurrentObject(), Editor().SelectedObjects().Head());
    EXPECT_EQ(UndoLabel(), "Add LineDefs");

    Map().Press("Ins");
    EXPECT_TRUE(MenuItemOf(Cmd::SectorsMode).checked && MenuItemOf(Cmd::MakeDoor).enabled);
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(1));
    EXPECT_EQ(UndoLabel(), "Add Sector");
}

TEST_F(ObjectCommands, InsertCopiesTheCurrentThingAndMergesANewVertex)
{
    EditRoom({"-ng", "-gs", "32"});
    InsertAt({70, 50});
    EXPECT_EQ(LevelThings[1].type, 3004);
    PointAt({128, 128});
    // Thing 0 is still current although the pointer has moved off it, so its type is copied. On
    // the grid of 32, 200 rounds to 192.
    InsertAt({200, 200});
    EXPECT_EQ(LevelThings[2].type, 1);
    EXPECT_EQ(PositionOf(LevelThings[2]), (MapPoint{192, 192}));
    EXPECT_EQ(Editor().CurrentObject(), 2);

    Map().Press("V");
    User.ExpectBox("Do you want to split the LineDef there ?", Answer::Yes);
    // Snaps to (0, 128) in the middle of the west wall, which is split into two. The next point,
    // (250, 250), snaps to the corner (256, 256), and the merge leaves the Vertex count at 5.
    InsertAt({2, 130});
    EXPECT_EQ(LineDefCount(), 5);
    User.ExpectBox("Do you want to merge them into one ?", Answer::Yes);
    InsertAt({250, 250});
    EXPECT_EQ(VertexCount(), 5);
    EXPECT_EQ(PositionOf(LevelVertices[Editor().CurrentObject()]), (MapPoint{256, 256}));
}

TEST_F(ObjectCommands, ARefusedOrCancelledInsertChangesNothing)
{
    EditRoom();
    LevelLineDefs[1].secondSideDef = 0;
    const UndoRecord before = SnapshotLevel("");
    Map().Press("L");
    User.ExpectDialog("Choose the origin and destinatation of LineDef", [&](const Window& dialog) {
        EXPECT_FALSE(LevelDiffersFromRecord(before));
        dialog.Press("Esc");
    });
    Map().Press("Ins");
    EXPECT_EQ(Editor().CurrentObject(), 0);

    ClickAt(MidpointOf(LevelLineDefs[1]));
    User.ExpectBox("LineDef #1 already has two SideDefs.");
    Map().Press("Ins");
    EXPECT_EQ(Editor().Mode(), ObjectKind::LineDefs);
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(1));
    EXPECT_FALSE(LevelDiffersFromRecord(before) || PeekUndoRecord() || UndoRecordingActive());

    // With the selection cleared, the insert key asks for two ends again instead of working on
    // LineDef 1.
    Map().Type("c");
    ExpectTwoNumbers("Choose the origin and destinatation of LineDef", 3, 1);
    Map().Press("Ins");
    EXPECT_EQ(EndsOf(4), std::pair(3, 1));
    EXPECT_EQ(UndoLabel(), "Add LineDef");
}

TEST_F(ObjectCommands, CopiesAreSelectedAndOnlyThingsAreDeletedUnasked)
{
    EditRoom();
    EXPECT_FALSE(MenuItemOf(Cmd::CopyObjects).enabled || MenuItemOf(Cmd::DeleteObjects).enabled);
    PointAt({128, 128});
    Map().Press("Ctrl+C");
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(1));
    EXPECT_EQ(UndoLabel(), "Copy Thing");
    Drag({60, 60}, {200, 200});
    Map().Press("Del");
    EXPECT_EQ(ThingCount(), 0);
    EXPECT_EQ(UndoLabel(), "Delete Things");

    Map().Press("V");
    User.ExpectBox("delete this object ?\nThis will also delete the eventual objects bound to it.", Answer::No);
    Map().Press("Del");
    Select({{0, 0}, {0, 256}});
    User.ExpectBox("delete these objects ?", Answer::Yes);
    Map().Press("Del");
    // The west, north and south walls each end at a deleted Vertex, so just the east wall is left.
    EXPECT_EQ(LineDefCount(), 1);
    EXPECT_EQ(Editor().CurrentObject(), NoObject);
}

TEST_F(ObjectCommands, TabCarriesTheSelectionOverAndAModeKeyDropsIt)
{
    EditRoom({"+s0"});
    Map().Press("V");
    Drag({-20, -20}, {280, 280});
    Map().Press("Tab");
    EXPECT_EQ(Editor().SelectedObjects().Size(), 4);
    EXPECT_EQ(Editor().CurrentObject(), NoObject);
    Map().Press("Tab");
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(0));
    Map().Press("Shift+Backtab");
    EXPECT_EQ(Editor().Mode(), ObjectKind::LineDefs);
    EXPECT_EQ(Editor().SelectedObjects().Size(), 4);
    // The key of the mode that is already on drops the selection too.
    Map().Press("L");
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre());
}

TEST_F(ObjectCommands, NextAndPreviousGoRoundAndJumpCentresTheMap)
{
    Start();
    EditLevel(1);
    const int last = LastObjectIndex(ObjectKind::Things);
    // The rows depend on their order, since each key starts from the object the previous one
    // reached: last, one back, forward again, then round to 0.
    for (const auto& [key, current] : {std::pair{"p", last}, {"<", last - 1}, {">", last}, {"n", 0}}) {
        Map().Type(key);
        EXPECT_EQ(Editor().CurrentObject(), current);
    }

    User.ExpectDialog("Jump to a Thing number", [&](const Window& dialog) {
        dialog.Type(std::to_string(last + 1));
        dialog.Press("Return");
        // The refused number leaves the dialog open, and what is typed next replaces it.
        dialog.Type("12");
        dialog.Press("Return");
    });
    User.ExpectBox("Value is not in the range 0 to " + std::to_string(last));
    Map().Type("#");
    EXPECT_EQ(Editor().CurrentObject(), 12);
    EXPECT_EQ((MapPoint{MapCentreX, MapCentreY}), PositionOf(LevelThings[12]));

    // With stale scroll bars this would jump back to the old place.
    Map().Press("Right");
    EXPECT_THAT(MapCentreX - LevelThings[12].x, testing::AllOf(testing::Gt(0), testing::Le(560)));
}

} // namespace
} // namespace varlow::test
