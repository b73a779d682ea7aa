// The commands that change how the level is shown, and never the level.
#include "core/options.h"
#include "edit/map_view.h"
#include "editor/editor_client.h"
#include "editor/editor_memory.h"

#include <algorithm>

namespace varlow {
namespace {

constexpr int SmallestGrid = 8;
constexpr int LargestGrid = 256;

// All four edges must lie inside the view; an edge that just touches the view's border still
// counts as fitting.
bool LevelFitsView()
{
    const MapBox view = VisibleMapArea();
    return view.minX <= LevelMinX && view.maxX >= LevelMaxX && view.minY <= LevelMinY && view.maxY >= LevelMaxY;
}

} // namespace

void TEditorClient::EvScroll(Axis axis, int position)
{
    Scroller.ScrollTo(axis, position);
}

void TEditorClient::CmZoomIn()
{
    // The view is redrawn only if the scale has really changed.
    if (ZoomIn())
        RefreshView();
}

void TEditorClient::CmZoomOut()
{
    if (ZoomOut())
        RefreshView();
}

// At the largest scale that shows the whole level, if there is one.
void TEditorClient::CmCenterMap()
{
    SetMapOrigin(LevelBounds().Centre());
    // The search starts at the largest scale and steps outward, so the first scale that fits is
    // the largest one. It also ends when ZoomOut can go no further, even if the level still does
    // not fit.
    SetZoomScale(MaxZoomScale);
    while (!LevelFitsView() && ZoomOut()) {
    }
    RefreshView();
}

void TEditorClient::CmSlowScroll()
{
    Remembered.SlowScroll = !Remembered.SlowScroll;
    Scroller.UpdateScrollBars();
}

// The grid goes round in both directions, through 0 for none.
void TEditorClient::CmIncreaseGrid()
{
    // The steps run 0, 8, 16 and so on up to 256, then back to 0. The maximum is what lifts 0 to
    // 8, since doubling 0 would stay at 0.
    OptGridSize = OptGridSize >= LargestGrid ? 0 : std::max(OptGridSize * 2, SmallestGrid);
    RefreshEditor();
}

void TEditorClient::CmDecreaseGrid()
{
    // The same round backwards: 256, 128 and so on down to 8, then 0, then 256 again.
    OptGridSize = OptGridSize == 0 ? LargestGrid : OptGridSize <= SmallestGrid ? 0 : OptGridSize / 2;
    RefreshEditor();
}

void TEditorClient::CmSnapToGrid()
{
    OptSnapToGrid = !OptSnapToGrid;
    RefreshEditor();
}

void TEditorClient::CmShowGrid()
{
    OptShowGrid = !OptShowGrid;
    Invalidate();
}

void TEditorClient::CmShowInfoWindows()
{
    ShowInfoWindows = !ShowInfoWindows;
    UpdateInfoDisplay();
}

void TEditorClient::CmShowToolBar()
{
    Host.ToggleToolBar();
}

void TEditorClient::CmShowInfoBar()
{
    OptInfoBar = !OptInfoBar;
    Host.ToggleStatusBar();
    UpdateEditorStatus();
}

void TEditorClient::CmLayoutNow()
{
    Info.LayoutInfoWindows(Remembered.InfoWinLayout);
}

void TEditorClient::CmAutoLayout()
{
    AutoLayout = !AutoLayout;
    // Switching the option on arranges the windows at once; switching it off leaves them where
    // they are.
    if (AutoLayout)
        CmLayoutNow();
}

void TEditorClient::CmInfoLayout(InfoLayout layout)
{
    // The layout is stored first because CmLayoutNow reads it from there.
    Remembered.InfoWinLayout = layout;
    CmLayoutNow();
}

} // namespace varlow
