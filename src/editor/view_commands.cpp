// The commands that change how the level is shown, and never the level.
#include "core/options.h"
#include "edit/map_view.h"
#include "editor/editor_client.h"
#include "editor/editor_memory.h"
#include "resources/commands.h"

#include <algorithm>

namespace varlow {
namespace {

constexpr int SmallestGrid = 8;
constexpr int LargestGrid = 256;

constexpr std::pair<CommandId, InfoLayout> InfoLayouts[] = {
    {Cmd::LayoutRowDownLeft, {}},
    {Cmd::LayoutRowDownRight, {.right = true}},
    {Cmd::LayoutRowUpLeft, {.up = true}},
    {Cmd::LayoutRowUpRight, {.up = true, .right = true}},
    {Cmd::LayoutColumnDownLeft, {.vertical = true}},
    {Cmd::LayoutColumnDownRight, {.vertical = true, .right = true}},
    {Cmd::LayoutColumnUpLeft, {.vertical = true, .up = true}},
    {Cmd::LayoutColumnUpRight, {.vertical = true, .up = true, .right = true}},
};

// Both go round, through 0 for no grid.
void CmIncreaseGrid()
{
    OptGridSize = OptGridSize >= LargestGrid ? 0 : std::max(OptGridSize * 2, SmallestGrid);
}

void CmDecreaseGrid()
{
    OptGridSize = OptGridSize == 0 ? LargestGrid : OptGridSize <= SmallestGrid ? 0 : OptGridSize / 2;
}

// The largest scale at which the whole level is in view, if there is one.
void CmCenterMap()
{
    const auto fits = [] {
        const MapBox view = VisibleMapArea();
        return view.minX <= LevelMinX && view.maxX >= LevelMaxX && view.minY <= LevelMinY && view.maxY >= LevelMaxY;
    };
    SetMapOrigin(LevelBounds().Centre());
    SetZoomScale(MaxZoomScale);
    while (!fits() && ZoomOut()) {
    }
}

Enabler CheckedWhile(const bool& flag)
{
    return [&flag](CommandState& state) { state.checked = flag; };
}

} // namespace

void TEditorClient::AddViewCommands()
{
    const auto thenRefresh = [this](auto change) {
        return [this, change] {
            change();
            UpdateInfoDisplay();
            RefreshView();
        };
    };
    const auto toggle = [&](bool& flag) { return thenRefresh([&flag] { flag = !flag; }); };
    // clang-format off
    AddCommand(Cmd::ZoomIn,          When::Always,  thenRefresh(ZoomIn));
    AddCommand(Cmd::ZoomOut,         When::Always,  thenRefresh(ZoomOut));
    AddCommand(Cmd::CenterMap,       When::Always,  thenRefresh(CmCenterMap));
    AddCommand(Cmd::IncreaseGrid,    When::NotBusy, thenRefresh(CmIncreaseGrid));
    AddCommand(Cmd::DecreaseGrid,    When::Always,  thenRefresh(CmDecreaseGrid));
    AddCommand(Cmd::SlowScroll,      When::Always,  toggle(Remembered.slowScroll), CheckedWhile(Remembered.slowScroll));
    AddCommand(Cmd::SnapToGrid,      When::NotBusy, toggle(OptSnapToGrid),         CheckedWhile(OptSnapToGrid));
    AddCommand(Cmd::ShowGrid,        When::NotBusy, toggle(OptShowGrid),           CheckedWhile(OptShowGrid));
    AddCommand(Cmd::ShowInfoWindows, When::NotBusy, toggle(ShowInfoWindows),       CheckedWhile(ShowInfoWindows));
    AddCommand(Cmd::ShowToolBar,     When::NotBusy, [this] { Host.ToggleToolBar(); },
               [this](CommandState& state) { state.checked = Host.ToolBarVisible(); });
    AddCommand(Cmd::ShowInfoBar,     When::NotBusy, [this] { CmShowInfoBar(); },
               [this](CommandState& state) { state.checked = Host.StatusBarVisible(); });
    // clang-format on
}

void TEditorClient::AddLayoutCommands()
{
    const auto add = [this](CommandId command, When when, std::function<void()> execute, auto isChecked) {
        AddCommand(command, when, std::move(execute), [this, isChecked](CommandState& state) {
            state.enabled = ShowInfoWindows;
            state.checked = isChecked();
        });
    };
    // clang-format off
    for (const auto& entry : InfoLayouts) {
        add(entry.first, When::Always, [this, &entry] { CmInfoLayout(entry.second); },
            [&entry] { return Remembered.infoWinLayout == entry.second; });
    }
    add(Cmd::LayoutNow,  When::NotBusy, [this] { LayoutInfoWindows(); }, [] { return false; });
    add(Cmd::AutoLayout, When::NotBusy, [this] { CmAutoLayout(); },      [this] { return AutoLayout; });
    // clang-format on
}

void TEditorClient::EvScroll(Axis axis, int position)
{
    Scroller.ScrollTo(axis, position);
}

void TEditorClient::CmShowInfoBar()
{
    OptInfoBar = !OptInfoBar;
    Host.ToggleStatusBar();
    UpdateEditorStatus();
}

void TEditorClient::CmInfoLayout(InfoLayout layout)
{
    Remembered.infoWinLayout = layout;
    LayoutInfoWindows();
}

void TEditorClient::CmAutoLayout()
{
    AutoLayout = !AutoLayout;
    if (AutoLayout)
        LayoutInfoWindows();
}

void TEditorClient::LayoutInfoWindows()
{
    Info.LayoutInfoWindows(Remembered.infoWinLayout);
}

} // namespace varlow
