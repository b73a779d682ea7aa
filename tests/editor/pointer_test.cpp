/*
 * Plays mouse gestures on the map and checks which object is current, which are selected, where
 * objects end up and what the undo label says. A gesture runs from a press, which chooses the
 * objects, through moves, which drag them or stretch a box, to a release, and a drag ends as one
 * undo step. Tests mostly give map points, and MapToWindow turns these into pixels at the present
 * scroll position and zoom. Vertices are compared by position, since a merge or a delete may
 * renumber them.
 */
#include "edit/anchors.h"
#include "platform/input.h"
#include "resources/thing_edit.h"
#include "support/editor_test.h"

namespace varlow::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr MapPoint SouthWest{0, 0};
constexpr MapPoint NorthWest{0, 256};
constexpr MapPoint NorthEast{256, 256};
constexpr MapPoint SouthEast{256, 0};
constexpr MapPoint Outside{-80, 120};

class EditorPointer : public EditorTest {
protected:
    // Reads the selected numbers as Vertices, so it holds good in Vertices mode alone. The order
    // is that of the selection, newest first where objects were added one by one.
    static std::vector<MapPoint> SelectedPoints()
    {
        std::vector<MapPoint> points;
        for (const int vertex : Editor().SelectedObjects())
            points.push_back(PositionOf(LevelVertices[vertex]));
        return points;
    }
    // Needs a current Vertex, since NoObject is not an index.
    static MapPoint CurrentPoint() { return PositionOf(LevelVertices[Editor().CurrentObject()]); }

    // Leaves the button down, so the caller goes on inside the drag and ends it itself.
    void Hold(MapPoint from, MapPoint to) const
    {
        PointAt(from);
        Map().PressMouse(MapToWindow(from));
        PointAt(to);
    }
};

TEST_F(EditorPointer, TheCurrentObjectFollowsThePointerUnlessCtrlHoldsIt)
{
    EditRoom();
    Map().Press("V");
    PointAt(NorthEast + MapPoint{4, -4});
    EXPECT_EQ(CurrentPoint(), NorthEast);
    PointAt(Outside);
    PointAt(SouthEast, {.ctrl = true});
    EXPECT_EQ(CurrentPoint(), NorthEast);

    // The press itself makes its object current, or the old one would be dragged along.
    Map().PressMouse(MapToWindow(SouthEast));
    Map().ReleaseMouse(MapToWindow(SouthEast));
    EXPECT_THAT(SelectedPoints(), ElementsAre(SouthEast));
}

TEST_F(EditorPointer, ClicksKeysAndBoxesSelect)
{
    EditRoom();
    Map().Press("V");
    PointAt(NorthWest);
    // A click on empty map selects the current object, here the corner the pointer last found.
    ClickAt(Outside);
    EXPECT_THAT(SelectedPoints(), ElementsAre(NorthWest));
    ClickAt(NorthEast, WithShift);
    // Without Shift, a click on an object that is already selected keeps the others selected as
    // well.
    ClickAt(NorthWest);
    EXPECT_THAT(SelectedPoints(), ElementsAre(NorthEast, NorthWest));
    Map().Type("m");
    EXPECT_THAT(SelectedPoints(), ElementsAre(NorthEast));

    // The current object, which "m" has just taken out, stays out.
    Map().Drag(MapToWindow({-40, -40}), MapToWindow({300, 40}), {.shift = true, .ctrl = true});
    EXPECT_THAT(SelectedPoints(), UnorderedElementsAre(NorthEast, SouthWest, SouthEast));
    // Drawn from right to left, and without Shift it replaces the selection. Of the corners only
    // (256, 0) lies between x 200 and 300 and between y -40 and 40.
    Drag({300, 40}, {200, -40});
    EXPECT_THAT(SelectedPoints(), ElementsAre(SouthEast));
    Drag({300, 40}, {320, 90});
    EXPECT_THAT(SelectedPoints(), ElementsAre());
    EXPECT_EQ(Editor().CurrentObject(), NoObject);
    EXPECT_EQ(UndoLabel(), "");
}

TEST_F(EditorPointer, AShiftBoxAddsToTheSelectionAndTakesNothingOut)
{
    EditRoom();
    Map().Press("V");
    ClickAt(NorthWest);
    Map().Drag(MapToWindow({-40, -40}), MapToWindow({300, 40}), WithShift);
    EXPECT_THAT(SelectedPoints(), UnorderedElementsAre(NorthWest, SouthWest, SouthEast));

    // Nor does a Shift click on empty map, which is a box that never grew.
    ClickAt(Outside, WithShift);
    EXPECT_THAT(SelectedPoints(), UnorderedElementsAre(NorthWest, SouthWest, SouthEast));
}

TEST_F(EditorPointer, APressMovesNothingUntilThePointerHasGoneTheDragDistance)
{
    // The Thing lies halfway between two grid points, so that the least move would snap it to one of them.
    EditRoom({"-ng", "-gs", "256"});
    const int distance = DragDistance();
    // With a distance of 1, the shaken point would be the pressed one and the test would prove
    // nothing.
    ASSERT_GT(distance, 1);
    const Point thing = MapToWindow({128, 128});
    const Point shaken{thing.x + distance - 1, thing.y};
    Map().MoveMouse(thing);
    Map().PressMouse(thing);
    Map().MoveMouse({thing.x + 1, thing.y});
    Map().MoveMouse(shaken);
    Map().ReleaseMouse(shaken);
    EXPECT_EQ(PositionOf(LevelThings[0]), (MapPoint{128, 128}));
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(0));
    EXPECT_EQ(UndoLabel(), "");

    // A shaken click on empty map keeps what its press selected, where a box would have selected nothing.
    const Point empty = MapToWindow(Outside);
    Map().PressMouse(empty);
    Map().MoveMouse({empty.x, empty.y + distance - 1});
    Map().ReleaseMouse({empty.x, empty.y + distance - 1});
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(0));

    // From there on the Thing follows, and snaps.
    Map().PressMouse(thing);
    Map().MoveMouse({thing.x + distance, thing.y - distance});
    // Right and up on the screen is past the halfway point in both directions, so 128 goes to 256
    // rather than to 0.
    Map().MoveMouse({thing.x + 60, thing.y - 70});
    Map().ReleaseMouse({thing.x + 60, thing.y - 70});
    EXPECT_EQ(PositionOf(LevelThings[0]), (MapPoint{256, 256}));
    EXPECT_EQ(UndoLabel(), "Move Thing");
}

TEST_F(EditorPointer, ALineDefIsHeldWhereItWasPressed)
{
    EditRoom();
    Map().Press("L");
    const Point wall = MapToWindow({0, 128});
    Map().MoveMouse(wall);
    Map().PressMouse(wall);
    // The wall moves by the whole 30 pixels, including those before the drag distance was reached.
    Map().MoveMouse({wall.x - 30, wall.y});
    Map().ReleaseMouse({wall.x - 30, wall.y});
    EXPECT_THAT(std::vector(LevelVertices.begin(), LevelVertices.end()),
                testing::IsSupersetOf({Vertex{-30, 0}, Vertex{-30, 256}}));
}

TEST_F(EditorPointer, AVertexSnapsToTheGridAndALineDefKeepsItsOffset)
{
    EditRoom({"-ng", "-gs", "64"});
    Map().Press("V");
    Drag(NorthEast + MapPoint{2, 2}, {330, 300});
    EXPECT_EQ(CurrentPoint(), (MapPoint{320, 320}));
    EXPECT_EQ(MenuItemOf(Cmd::Undo).text, "Undo [Move Vertex]\tAlt-BkSp");
    EXPECT_EQ(Status(), "Editing Vertices on MAP01 *+");

    // Snapping is off for this one drag, or (-5, -5) would go back to (0, 0).
    Map().Press("Shift+H");
    Drag(SouthWest, {-5, -5});
    Map().Press("Shift+H");
    Map().Press("L");
    // The pointer goes (-68, 12), which on the grid of 64 is (-64, 0). Both ends move by that, so
    // (-5, -5) comes to (-69, -5) and (0, 256) to (-64, 256).
    Drag({-2, 128}, {-70, 140});
    EXPECT_THAT(std::vector(LevelVertices.begin(), LevelVertices.end()),
                testing::IsSupersetOf({Vertex{-69, -5}, Vertex{-64, 256}}));
}

TEST_F(EditorPointer, ADropMergesAndTheWholeDragIsOneUndoStep)
{
    EditRoom();
    const UndoRecord before = SnapshotLevel("");
    Map().Press("V");
    User.ExpectBox("Some Vertices occupy the same position.", Answer::Yes);
    Drag(SouthWest, SouthEast + MapPoint{-2, 1});
    EXPECT_EQ(VertexCount(), 3);
    EXPECT_EQ(CurrentPoint(), SouthEast);
    EXPECT_THAT(SelectedPoints(), ElementsAre(SouthEast));

    Map().Press("Alt+Backspace");
    EXPECT_FALSE(LevelDiffersFromRecord(before));
    // One undo has taken back both the move and the merge, and nothing is left to undo.
    EXPECT_FALSE(MenuItemOf(Cmd::Undo).enabled);
    EXPECT_EQ(MenuItemOf(Cmd::Redo).text, "Redo [Move Vertex]\tShift-Alt-BkSp");
    Map().Press("Alt+Shift+Backspace");
    EXPECT_EQ(VertexCount(), 3);
}

// The copies lie on what they copy, which has the lower number and so is what the pointer finds first.
TEST_F(EditorPointer, APressOnCopiesTakesThemSoThatTheyAreDraggedAway)
{
    // One row for each mode: its key, a point that lies on an object of the room, and the title of
    // the dialog that a double click opens.
    struct Case {
        const char* mode;
        MapPoint grip;
        const char* dialog;
    };
    constexpr MapPoint Away{-80, 0};
    EditRoom();
    const UndoRecord before = SnapshotLevel("");
    for (const auto& [mode, grip, dialog] :
         {Case{"T", {128, 128}, "Editing thing"}, Case{"V", SouthWest, "Vertex edit"},
          Case{"L", {0, 128}, "LineDef edit"}, Case{"S", {64, 128}, "Sector edit"}}) {
        SCOPED_TRACE(mode);
        Map().Press(mode);
        ClickAt(grip);
        const int original = Editor().CurrentObject();
        const MapPoint anchor = ObjectAnchorPoint(Editor().Mode(), original);
        Map().Press("Ctrl+C");
        // Kept by value, to be compared after the double click and the drag have had their chance
        // to change the selection.
        const Selection copies = Editor().SelectedObjects();

        User.ExpectDialog(dialog, [](const Window& edit) { edit.Press("Escape"); });
        Map().DoubleClick(MapToWindow(grip));
        EXPECT_EQ(Editor().SelectedObjects(), copies);
        Drag(grip, grip + Away);
        EXPECT_EQ(Editor().SelectedObjects(), copies);
        EXPECT_EQ(ObjectAnchorPoint(Editor().Mode(), copies.Head()), anchor + Away);
        EXPECT_EQ(ObjectAnchorPoint(Editor().Mode(), original), anchor);
        // Copied walls and Sectors have Vertices of their own from number 4 on; shared ones would
        // drag the room's corners along.
        EXPECT_EQ(std::vector(LevelVertices.begin(), LevelVertices.begin() + 4),
                  (std::vector<Vertex>{{0, 0}, {0, 256}, {256, 256}, {256, 0}}));

        // The first undo takes back the drag, the second the copying.
        Map().Press("Alt+Backspace");
        Map().Press("Alt+Backspace");
        EXPECT_FALSE(LevelDiffersFromRecord(before));
    }
}

// Two soldiers stand 20 units apart, each within the other's reach, and the first is selected. Beside the second, the
// press takes what the highlight shows.
TEST_F(EditorPointer, APressBesideASelectedThingTakesTheNearerThingThatThePointerFinds)
{
    constexpr MapPoint First{64, 64};
    constexpr MapPoint Second{84, 64};
    // Six units from the second Thing and 14 from the first.
    constexpr MapPoint NearSecond{78, 64};
    constexpr MapPoint North{0, 40};
    EditRoom();
    for (const MapPoint point : {First, Second}) {
        PointAt(point);
        Map().Press("Ins");
    }
    ASSERT_EQ(LevelThings[2].type, 3004);
    const UndoRecord before = SnapshotLevel("");
    // Run before each of the three gestures, as each one may leave another selection behind. Thing
    // 0 is the room's own, so the two are numbers 1 and 2.
    const auto selectTheFirst = [&] {
        ClickAt(First);
        PointAt(NearSecond);
        EXPECT_EQ(Editor().CurrentObject(), 2);
    };

    selectTheFirst();
    ClickAt(NearSecond);
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(2));
    Map().Press("Del");
    EXPECT_EQ(ThingCount(), 2);
    EXPECT_EQ(PositionOf(LevelThings[1]), First);
    Map().Press("Alt+Backspace");

    selectTheFirst();
    Drag(NearSecond, NearSecond + North);
    EXPECT_EQ(PositionOf(LevelThings[1]), First);
    EXPECT_EQ(PositionOf(LevelThings[2]), NearSecond + North);
    Map().Press("Alt+Backspace");
    EXPECT_FALSE(LevelDiffersFromRecord(before));

    selectTheFirst();
    User.ExpectDialog("Editing thing", [&](const Window& edit) {
        EXPECT_EQ(edit.Text(ThingEdit::X), "84");
        edit.Press("Escape");
    });
    Map().DoubleClick(MapToWindow(NearSecond));
}

// The pick box reaches four pixels from the pointer, where the north wall lies beside the west wall.
TEST_F(EditorPointer, APressTakesASelectedObjectWithinThePickBoxUnlessItToggles)
{
    // On the west wall, LineDef 0, and 4 units below the north wall, LineDef 1. One unit further
    // down, the north wall is out of reach.
    constexpr MapPoint NearTheNorthWall{0, 252};
    constexpr MapPoint BeyondIt{0, 251};
    EditRoom();
    Map().Press("L");
    ClickAt({128, 256});
    ClickAt(NearTheNorthWall);
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(1));
    EXPECT_EQ(Editor().CurrentObject(), 1);
    ClickAt(BeyondIt);
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(0));

    ClickAt({128, 256});
    // With Shift the click goes to what is nearest the pointer, the west wall, and adds it.
    ClickAt(NearTheNorthWall, WithShift);
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(0, 1));
}

TEST_F(EditorPointer, DroppedLineDefsStaySelectedUnlessTheMergeTakesThemAway)
{
    EditRoom({"-e"});
    PlaceRectangle({352, 128}, 64, 256);
    Map().Press("L");
    Drag({320, 128}, {300, 128});
    EXPECT_THAT(Editor().SelectedObjects(), ElementsAre(Editor().CurrentObject()));

    Drag({300, 128}, {256, 128});
    // The two rectangles have 8 LineDefs, and the walls that now share x 256 become one.
    EXPECT_EQ(LineDefCount(), 7);
    // Whichever wall the merge keeps, what is still selected must be the shared one; an empty
    // selection passes too.
    for (const int lineDef : Editor().SelectedObjects())
        EXPECT_EQ(MidpointOf(LevelLineDefs[lineDef]), (MapPoint{256, 128}));
}

TEST_F(EditorPointer, NothingEditsOrClosesDuringADrag)
{
    EditRoom();
    Map().Press("V");
    Hold(NorthEast, {280, 280});
    for (const char* key : {"Del", "Ins", "T", "Tab", "N", "C", "F2", "F5", "Return", "Esc", "Q", "Alt+Backspace"})
        Map().Press(key);
    User.Main().Close();
    ASSERT_TRUE(Frame().Editor());
    PointAt({290, 290});
    Map().ReleaseMouse(MapToWindow({290, 290}));
    EXPECT_THAT(SelectedPoints(), ElementsAre(MapPoint{290, 290}));
    EXPECT_EQ(VertexCount(), 4);
    EXPECT_EQ(UndoLabel(), "Move Vertex");
}

TEST_F(EditorPointer, LosingTheMouseEndsADrag)
{
    EditRoom();
    Hold({128, 128}, {100, 100});
    User.Main().Press("F1");
    EXPECT_TRUE(Editor().IsIdle());
    EXPECT_EQ(UndoLabel(), "Move Thing");
    // Comes after the drag has ended, so it must not move the Thing to this pixel.
    Map().ReleaseMouse({0, 0});
    EXPECT_EQ(PositionOf(LevelThings[0]), (MapPoint{100, 100}));
}

TEST_F(EditorPointer, TheMapScrollsUnderADragAtTheEdgeAndTheObjectGoesAlong)
{
    constexpr int Unit = 70;
    EditRoom();
    Hold({128, 128}, WindowToMap({320, 3}));
    User.ElapseTimers(100ms);
    const int centre = MapCentreY;
    User.ElapseTimers(100ms);
    EXPECT_EQ(MapCentreY, centre + Unit);
    Map().MoveMouse({320, -25});
    User.ElapseTimers(100ms);
    // This pass adds 140 units, twice as many as the one with the pointer at pixel 3, still inside
    // the map.
    EXPECT_EQ(MapCentreY, centre + 3 * Unit);
    EXPECT_EQ(PositionOf(LevelThings[0]), WindowToMap({320, -25}));

    Map().Press("ScrollLock");
    User.ElapseTimers(100ms);
    // Switched back before the release, so what stops the scrolling in the last pass is the end of
    // the drag and not the lock.
    Map().Press("ScrollLock");
    Map().ReleaseMouse({320, -25});
    User.ElapseTimers(100ms);
    EXPECT_EQ(MapCentreY, centre + 3 * Unit);
}

TEST_F(EditorPointer, TheRightButtonOpensThePopupOfWhatIsUnderIt)
{
    EditRoom();
    Map().Press("V");
    for (const auto& [point, first] : {std::pair{SouthEast, "Edit Vertex(ices)..."}, {Outside, "Edit Object(s)..."}}) {
        Map().Click(MapToWindow(point), {}, MouseButton::Right);
        EXPECT_EQ(User.MenuEntries().front().text, first);
        User.CloseMenus();
        EXPECT_EQ(CurrentPoint(), SouthEast);
        EXPECT_THAT(SelectedPoints(), ElementsAre());
    }
}

TEST_F(EditorPointer, NoGestureLeavesAMarkBehind)
{
    Start({"-w", Freedoom2, "-e", "-dl", "-z", "4"});
    EditLevel(1);
    Map().Press("Alt+F7");
    for (const char* mode : {"T", "V", "L", "S"}) {
        SCOPED_TRACE(mode);
        Map().Press(mode);
        for (int step = 0; step < 20; ++step)
            Map().MoveMouse({step * 30, step * 22});
        EXPECT_TRUE(PictureIsFresh());
        for (int step = 0; step < 12; ++step)
            Map().Type("nm");
        EXPECT_TRUE(PictureIsFresh());

        Map().PressMouse({2, 2});
        Map().MoveMouse({100, 400});
        // The box shrinks in height as it grows in width, so parts of its earlier outline have to
        // be wiped off the map.
        Map().MoveMouse({400, 300});
        EXPECT_TRUE(PictureIsFresh());
        Map().ReleaseMouse({400, 300});

        const Point grip = MapToWindow(ObjectAnchorPoint(Editor().Mode(), Editor().CurrentObject()));
        Map().MoveMouse(grip);
        Map().PressMouse(grip);
        EXPECT_TRUE(PictureIsFresh());
        Map().MoveMouse({grip.x + 30, grip.y + 10});
        // Scrolls the map under the drag, between two moves.
        Map().Press("Left");
        Map().MoveMouse({grip.x + 40, grip.y + 20});
        Map().ReleaseMouse({grip.x + 40, grip.y + 20});
        EXPECT_TRUE(PictureIsFresh());
        Map().Press(mode);
        EXPECT_TRUE(PictureIsFresh());
    }
}

} // namespace
} // namespace varlow::test
