/*
 * Brings the program into the editor by the user's own steps and acts there on map points, which
 * are converted to window points before the mouse is sent. Both ways of opening a level go through
 * the same selection dialog. A dialog's steps are always scripted before the action that opens it.
 */
#include "support/editor_test.h"

#include "resources/level_selection.h"
#include "resources/two_number_input.h"

#include <algorithm>

namespace varlow::test {

void EditorTest::EditRoom(std::vector<std::string> options)
{
    WriteWad("room.wad", "PWAD", RoomLevel("MAP01"));
    // Put before the test's own options, which therefore come last on the command line.
    options.insert(options.begin(), {"-w", Freedoom2, "-pw", "room.wad", "-z", "1"});
    Start(options);
    EditLevel(1);
    User.ChooseMenuItem(Cmd::ShowInfoWindows);
}

void EditorTest::EditLevel(int map)
{
    OpenFromMainMenu("E", map);
}

void EditorTest::CreateLevel(int map)
{
    OpenFromMainMenu("C", map);
}

void EditorTest::OpenFromMainMenu(const std::string& key, int map)
{
    User.ExpectDialog("Select level", [map](const Window& dialog) {
        if (!dialog.IsChecked(LevelSelection::Doom2))
            dialog.Click(LevelSelection::Doom2);
        dialog.Click(LevelSelection::MapButton(map));
        dialog.Click(IdOk);
    });
    User.Main().Press(key);
    // A level that did not open leaves no editor, and the client is then not the map.
    if (Frame().Editor())
        Map().Resize(MapSize);
}

void EditorTest::PointAt(MapPoint point, Modifiers modifiers) const
{
    Map().MoveMouse(MapToWindow(point), modifiers);
}

void EditorTest::ClickAt(MapPoint point, Modifiers modifiers) const
{
    Map().Click(MapToWindow(point), modifiers);
}

void EditorTest::Drag(MapPoint from, MapPoint to, Modifiers modifiers) const
{
    // Unlike Window::Drag, goes to the target in a single move.
    Map().MoveMouse(MapToWindow(from), modifiers);
    Map().PressMouse(MapToWindow(from), modifiers);
    Map().MoveMouse(MapToWindow(to), modifiers);
    Map().ReleaseMouse(MapToWindow(to), modifiers);
}

void EditorTest::Select(std::initializer_list<MapPoint> points) const
{
    // Drops the earlier selection, so the clicks with Shift add to an empty one.
    Map().Type("c");
    for (const MapPoint point : points)
        ClickAt(point, WithShift);
}

void EditorTest::ExpectTwoNumbers(const std::string& caption, int first, int second)
{
    // Captures by value, since the steps run only after this function has returned.
    User.ExpectDialog(caption, [=](const Window& dialog) {
        dialog.Fill(TwoNumberInput::First, std::to_string(first));
        dialog.Fill(TwoNumberInput::Second, std::to_string(second));
        dialog.Press("Return");
    });
}

void EditorTest::PlaceRectangle(MapPoint centre, int width, int height)
{
    // The command asks for the size first; the click then sets the place.
    ExpectTwoNumbers("New rectangle size", width, height);
    User.ChooseMenuItem(Cmd::InsertRectangle);
    ClickAt(centre);
}

MenuEntry EditorTest::MenuItemOf(CommandId command) const
{
    const std::vector<MenuEntry> entries = User.MenuEntries();
    // A command that is not in the menus gives the index one past the end, and at() throws.
    return entries.at(std::ranges::find(entries, command, &MenuEntry::command) - entries.begin());
}

std::string EditorTest::UndoLabel()
{
    return PeekUndoRecord() ? PeekUndoRecord()->description : "";
}

testing::AssertionResult EditorTest::PictureIsFresh() const
{
    const Picture shown = Map().Grab();
    Editor().Invalidate();
    const Picture fresh = Map().Grab();
    // The index of the first pixel that differs, or the pixel count if none does. At a width of
    // 640, index 1290 is reported as 10, 2.
    const auto differs = std::ranges::mismatch(shown.pixels, fresh.pixels).in1 - shown.pixels.begin();
    if (differs == std::ssize(shown.pixels))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a repaint changes the pixel at " << differs % shown.size.width << ", "
                                       << differs / shown.size.width;
}

} // namespace varlow::test
