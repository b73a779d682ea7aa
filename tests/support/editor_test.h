// A test in the editor window of the whole program.
#pragma once

#include "core/undo.h"
#include "edit/map_view.h"
#include "editor/editor_client.h"
#include "resources/commands.h"
#include "support/app_test.h"
#include "support/wad_builder.h"

#include <string>
#include <vector>

namespace varlow::test {

class EditorTest : public AppTest {
protected:
    static constexpr Size MapSize{640, 480};

    // MAP01 of room.wad (see RoomLevel) at scale 1, clear of the information windows.
    void EditRoom(std::vector<std::string> options = {});
    // From the main menu, in a window of MapSize.
    void EditLevel(int map);
    void CreateLevel(int map);

    static TEditorClient& Editor() { return *Frame().Editor(); }
    Window Map() const { return User.Client(); }

    void PointAt(MapPoint point, Modifiers modifiers = {}) const;
    void ClickAt(MapPoint point, Modifiers modifiers = {}) const;
    void Drag(MapPoint from, MapPoint to, Modifiers modifiers = {}) const;
    // The objects at these points and no others, the last one as the head.
    void Select(std::initializer_list<MapPoint> points) const;
    void ExpectTwoNumbers(const std::string& caption, int first, int second);
    void PlaceRectangle(MapPoint centre, int width, int height);

    MenuEntry MenuItemOf(CommandId command) const;
    static std::string Status() { return Frame().GadgetText(TMainFrame::MessageGadget); }
    static std::string UndoLabel();
    testing::AssertionResult PictureIsFresh() const;

private:
    void OpenFromMainMenu(const std::string& key, int map);
};

inline constexpr Modifiers WithShift{.shift = true};

} // namespace varlow::test
