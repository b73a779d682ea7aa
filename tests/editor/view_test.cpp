/*
 * Opens levels in the editor and checks how the view answers keys, mouse and menus: scale,
 * scrolling, grid, bars and information windows. The view's centre, the options and the level's
 * records are globals, so the tests can set them directly and read them back after the input. Two
 * tests also look at the colour of a drawn pixel.
 */
#include "core/level_lumps.h"
#include "core/level_records.h"
#include "core/master_directory.h"
#include "core/options.h"
#include "core/texture_lists.h"
#include "editor/level_drawing.h"
#include "support/editor_test.h"

namespace varlow::test {
namespace {

class EditorView : public EditorTest {
protected:
    static std::string ViewStatus() { return Frame().GadgetText(TMainFrame::ViewGadget); }
    static MapPoint Centre() { return {MapCentreX, MapCentreY}; }

    // Both rectangles are in screen coordinates; the result is relative to the map's top left
    // corner, so it can be compared with MapSize. The window has to exist when this is called.
    Rect PlaceOf(const std::string& infoWindow) const
    {
        const Rect map = Map().ScreenRect();
        const Rect rect = Map().Child(infoWindow).value().ScreenRect();
        return {rect.left - map.left, rect.top - map.top, rect.right - map.left, rect.bottom - map.top};
    }
};

TEST_F(EditorView, OpensALevelAndGivesEverythingBackOnLeaving)
{
    Start();
    EditLevel(1);
    EXPECT_EQ(Status(), "Editing Things on MAP01");
    EXPECT_EQ(ViewStatus(), "Scale: 1/8  Grid: 8");
    EXPECT_EQ(Centre(), LevelBounds().Centre());
    Map().Press("L");
    EXPECT_EQ(Status(), "Editing LineDefs & SideDefs on MAP01");
    Map().Press("Alt+F8");
    Map().Press("I");
    // The two keys together hide both bars. Leaving shows them for the main menu, yet the choice
    // is kept: the next level opens without its status bar.
    EXPECT_FALSE(Frame().ToolBarVisible() || Frame().StatusBarVisible());

    Map().Press("Q");
    ASSERT_FALSE(Frame().Editor());
    EXPECT_TRUE(Frame().ToolBarVisible() && Frame().StatusBarVisible());
    EXPECT_EQ(Status() + ViewStatus(), "");
    EXPECT_EQ(LineDefCount() + WallTextureList.size(), 0);

    CreateLevel(2);
    EXPECT_EQ(LevelName, "MAP02");
    EXPECT_EQ(ThingCount() + LineDefCount(), 0);
    EXPECT_FALSE(Frame().StatusBarVisible()) << "the info bar was switched off";
}

TEST_F(EditorView, StaysInTheMainMenuWhenTheLevelIsRefused)
{
    Lumps level = RoomLevel("MAP01");
    // Lump 1 is THINGS, here one record over the limit. MAP02 still comes from the main WAD.
    level[1].data.resize(ThingRecordSize * (MaxObjectCount + 1));
    WriteWad("huge.wad", "PWAD", level);
    Start({"-w", Freedoom2, "-pw", "huge.wad"});
    User.OnOtherBoxes([](const MessageBox&) { return Answer::Ok; });
    EditLevel(1);
    EXPECT_EQ(User.Boxes().size(), 1);
    EXPECT_FALSE(Frame().Editor());
    EditLevel(2);
    EXPECT_TRUE(Frame().Editor());
}

TEST_F(EditorView, ZoomKeysKeepThePointUnderThePointer)
{
    EditRoom();
    const Point pointer{420, 140};
    Map().MoveMouse(pointer);
    const MapPoint before = WindowToMap(pointer);
    // Each step starts from the scale the last one left. A digit n gives 1/n, with 0 for ten;
    // minus goes from 1/2 to 1/3; plus stops at 4/1, which the repeated last step shows.
    const std::pair<const char*, const char*> steps[] = {{"2", "1/2"}, {"-", "1/3"}, {"0", "1/10"}, {"1", "1/1"},
                                                         {"+", "2/1"}, {"+", "3/1"}, {"+", "4/1"},  {"+", "4/1"}};
    for (const auto& [key, scale] : steps) {
        Map().Type(key);
        EXPECT_THAT(ViewStatus(), testing::HasSubstr(scale));
        EXPECT_EQ(WindowToMap(pointer), before) << scale;
    }
}

TEST_F(EditorView, FitsTheLevelAndScrollsInWholeUnits)
{
    Start({"-w", Freedoom2, "-z", "1"});
    CreateLevel(1);
    Map().Press("Right");
    EXPECT_EQ(Centre(), (MapPoint{40, 0}));
    Map().Press("Right");
    Map().Press("Down");
    // The second Right adds 70 to the first 40. Down gives a negative y because y grows upwards on
    // the map.
    EXPECT_EQ(Centre(), (MapPoint{110, -30}));
    Map().Press("Space");
    Map().Press("Left");
    EXPECT_EQ(Centre().x, 68);

    Map().Press("F6");
    EXPECT_EQ(ViewStatus(), "Scale: 1/17  Grid: 8");
    EXPECT_EQ(Centre(), MapPoint{});
    for (int click = 0; click < 3; ++click)
        Map().Click({630, 240}, WithShift, MouseButton::Right);
    EXPECT_EQ(VisibleMapArea().maxX, MapSpaceLimit);
}

// What opens takes the release of the button, which the scroll bar then never sees.
TEST_F(EditorView, AHeldScrollBarStopsRepeatingWhenADialogOrAMenuOpens)
{
    EditRoom();
    Map().Press("L");
    PointAt({0, 128});
    const int bar = Editor().ScrollBarThickness();
    const Point upArrow{MapSize.width + bar / 2, bar / 2};
    for (const auto& [key, dialog] :
         {std::pair<const char*, const char*>{"Return", "LineDef edit"}, {"Ctrl+F5", "Statistics"}, {"F8", nullptr}}) {
        SCOPED_TRACE(key);
        Map().PressMouse(upArrow);
        const int pressed = Centre().y;
        Map().ElapseWidgetTimers();
        // Unless the arrow is known to repeat, the unchanged centre at the end would prove
        // nothing.
        ASSERT_GT(Centre().y, pressed) << "the held arrow repeats";

        if (dialog) {
            User.ExpectDialog(dialog, [](const Window& opened) {
                opened.ReleaseMouse({10, 10});
                opened.Press("Esc");
            });
        }
        Map().Press(key);
        if (!dialog) {
            ASSERT_TRUE(User.IsPopupOpen());
            // The menu has the mouse.
            Map().ReleaseMouse({10, 10});
            User.CloseMenus();
        }
        const int released = Centre().y;
        Map().ElapseWidgetTimers();
        Map().ElapseWidgetTimers();
        EXPECT_EQ(Centre().y, released);
    }
}

TEST_F(EditorView, TheGridGoesRoundThroughNone)
{
    EditRoom({"-gs", "128"});
    // From 128, G doubles to 256, then goes to none, stored as 0, and on to 8. Shift+G takes the
    // same round backwards.
    for (const auto& [key, size] : {std::pair{"G", 256}, {"G", 0}, {"G", 8}, {"Shift+G", 0}, {"Shift+G", 256}}) {
        Map().Press(key);
        EXPECT_EQ(OptGridSize, size);
    }
    Map().Press("Shift+H");
    Map().Press("H");
    EXPECT_EQ(ViewStatus(), "Scale: 1/1  Grid: 256*");
    EXPECT_TRUE(MenuItemOf(Cmd::SnapToGrid).checked && MenuItemOf(Cmd::ShowGrid).checked);
    // The point lies on the line y = 256, while x = -100 is no multiple of 256, so the blue comes
    // from a horizontal grid line outside the room.
    EXPECT_EQ(Map().Grab().At(MapToWindow({-100, 256})), GetColor16(Colour::Blue));
}

TEST_F(EditorView, KeysReachTheMapAgainOnceAMenuIsClosed)
{
    Start();
    EditLevel(1);
    // A command key, a mode key and a zoom key.
    for (const auto& [key, works] : std::initializer_list<std::pair<const char*, std::function<bool()>>>{
             {"G", [] { return OptGridSize == 16; }},
             {"V", [] { return Editor().Mode() == ObjectKind::Vertices; }},
             {"4", [] { return ViewStatus().starts_with("Scale: 1/4 "); }}}) {
        SCOPED_TRACE(key);
        User.ClickMenuTitle("&Search");
        ASSERT_TRUE(User.IsPopupOpen());
        User.Main().Press("Esc");
        ASSERT_FALSE(User.IsPopupOpen());
        Map().Press(key);
        // Evaluated only now, after the key: G has taken the grid from 8 to 16. The space after
        // 1/4 in the last check rules out a scale such as 1/40.
        EXPECT_TRUE(works());
        EXPECT_TRUE(Map().HasKeyboard());
    }
}

TEST_F(EditorView, DrawsAVeryLongLineInItsPlaceAtTheLargestScale)
{
    EditRoom();
    LevelVertices[LevelLineDefs[0].start] = {-30000, -30000};
    LevelVertices[LevelLineDefs[0].end] = {30000, 30000};
    // Zooming keeps the point under the pointer, so from the middle the view stays centred. At 4/1
    // the line spans 60000 * 4 = 240000 pixels each way, far more than 16 bits can count.
    Map().MoveMouse({MapSize.width / 2, MapSize.height / 2});
    Map().Type("+++");
    EXPECT_EQ(Map().Grab().At(MapToWindow({170, 170})), WhiteRgb);
}

TEST_F(EditorView, TheInformationWindowsTakeAllEightLayouts)
{
    Start();
    EditLevel(1);
    Map().Press("L");
    EXPECT_FALSE(Map().Child("Thing"));
    for (int layout = 0; layout < 8; ++layout) {
        SCOPED_TRACE(layout);
        // The layout commands are consecutive, and the bits of the number tell what to expect: 1
        // is right instead of left, 2 is top instead of bottom, 4 is a column instead of a row.
        // Layout 5, or 4 + 1, is a column at the bottom right.
        User.ChooseMenuItem(Cmd::LayoutRowDownLeft + layout);
        EXPECT_TRUE(MenuItemOf(Cmd::LayoutRowDownLeft + layout).checked);
        const Rect first = PlaceOf("LineDef");
        const Rect middle = PlaceOf("First SideDef");
        const Rect last = PlaceOf("Second SideDef");
        // Between the client areas lies the one border line that they share.
        if (layout < 4)
            EXPECT_TRUE(middle.left == first.right + 1 && last.left == middle.right + 1 && first.top == last.top);
        else
            EXPECT_TRUE(middle.top == first.bottom + 1 && last.top == middle.bottom + 1 &&
                        first.Width() == last.Width());
        EXPECT_TRUE(layout & 1 ? last.right == MapSize.width : first.left == 0);
        EXPECT_TRUE(layout & 2 ? first.top == 0 : last.bottom == MapSize.height);
    }
}

TEST_F(EditorView, NoLineOfAnInformationWindowIsCutOff)
{
    constexpr std::int16_t Widest = -32768;
    constexpr std::int16_t LastKnownType = 3100;
    // The mode key comes first because it brings up the window to be measured. An ASSERT leaves
    // only this lambda, so a line too wide for one window does not keep the others from being
    // checked.
    const auto expectRoom = [this](const char* modeKey, const std::string& window, const auto& describe) {
        Map().Press(modeKey);
        const int room = PlaceOf(window).Width();
        for (const Game game : {Game::Doom, Game::Doom2, Game::Heretic}) {
            GameKind = game;
            // type is 16 bits wide, so a last type of 32767 would make this loop endless.
            for (std::int16_t type = 0; type <= LastKnownType; ++type) {
                for (const InfoLine& line : describe(type))
                    ASSERT_LT(MapFont().TextExtent(line.text).width, room - 4) << line.text;
            }
        }
    };
    EditRoom();
    // After EditRoom the information windows are still off, and PlaceOf needs them.
    Map().Press("Alt+F7");
    expectRoom("T", "Thing", [](std::int16_t type) {
        LevelThings[0] = {.x = Widest, .y = Widest, .angle = type, .type = type, .flags = type};
        return DescribeThing(0);
    });
    expectRoom("L", "LineDef", [](std::int16_t type) {
        LevelLineDefs[0].type = type;
        LevelLineDefs[0].flags = LevelLineDefs[0].tag = Widest;
        return DescribeLineDef(0);
    });
    expectRoom("S", "Sector", [](std::int16_t type) {
        LevelSectors[0].special = LevelSectors[0].tag = type;
        return DescribeSector(0);
    });
}

TEST_F(EditorView, ADraggedInformationWindowStaysUntilTheNextLayout)
{
    Start();
    EditLevel(1);
    const Rect home = PlaceOf("Thing");
    const Window info = Map().Child("Thing").value();
    info.PressMouse({10, 10});
    info.MoveMouse({60, -90});
    // The window has followed the pointer, so the same pointer position is (10, 10) in it again.
    // It moved by (60 - 10, -90 - 10), which is 50 right and 100 up.
    info.ReleaseMouse({10, 10});
    EXPECT_EQ(PlaceOf("Thing").left, home.left + 50);

    User.ChooseMenuItem(Cmd::AutoLayout);
    // Only the width changes, so home is still where LayoutNow has to put the window.
    Map().Resize({700, MapSize.height});
    EXPECT_EQ(PlaceOf("Thing").top, home.top - 100);
    // This asks for 310 to the left. The window stops at -9, where the grabbed pixel, 10 from its
    // edge, is still at 1 on the map.
    info.Drag({10, 10}, {-300, 10});
    EXPECT_EQ(PlaceOf("Thing").left, -9) << "its grip stays over the map";
    User.ChooseMenuItem(Cmd::LayoutNow);
    EXPECT_EQ(PlaceOf("Thing"), home);

    Map().Press("Alt+F7");
    EXPECT_FALSE(Map().Child("Thing") || MenuItemOf(Cmd::LayoutNow).enabled);
}

} // namespace
} // namespace varlow::test
