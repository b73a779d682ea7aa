/*
 * Translates between the centre of the map view, kept in map units, and whole scroll positions for
 * each axis. UpdateScrollBars derives the unit and both bars from the scale and window size, and
 * must run after either changes, because ScrollTo relies on them. AutoScroll goes through ScrollBy
 * to ScrollTo, where the limits are applied.
 */
#include "editor/edit_scroller.h"

#include "edit/map_view.h"
#include "editor/editor_memory.h"

#include <algorithm>
#include <cstdlib>

namespace varlow {
namespace {

constexpr Axis BothAxes[] = {Axis::Horizontal, Axis::Vertical};

// Scroll positions across the map space at scale 1.
constexpr int NormalPositions = 400;
// More positions make each unit smaller, so every step moves the view less.
constexpr int SlowPositions = 1000;

constexpr int EdgeZone = 5;
constexpr int PixelsPerAutoScrollUnit = 10;

int ClientExtent(Axis axis)
{
    return axis == Axis::Horizontal ? ClientPixelWidth : ClientPixelHeight;
}

// How far from the origin the centre may lie before the window would show the outside of the map space.
int CentreLimit(Axis axis)
{
    // When the window shows more than the whole map space the difference is negative, and 0 then
    // pins the centre to the origin.
    return std::max(MapSpaceLimit - ToMapUnits(ClientExtent(axis) / 2), 0);
}

// The centre's distance from its leftmost or topmost place.
int CentreOffset(Axis axis)
{
    // Y is negated because map Y grows upward while scroll positions grow downward. With a limit
    // of 1000, a centre at Y 1000 gives offset 0, the top.
    return CentreLimit(axis) + (axis == Axis::Horizontal ? MapCentreX : -MapCentreY);
}

void SetCentreOffset(Axis axis, int offset)
{
    if (axis == Axis::Horizontal)
        MapCentreX = offset - CentreLimit(axis);
    else
        MapCentreY = CentreLimit(axis) - offset;
}

// Below 0 the pointer is beyond the window. A pointer at -35 gives -3, and one at 3 gives -1,
// since the clamp raises 0 to 1. The page must be at least 1 for the clamp to be valid.
int AutoScrollUnits(int pointer, int extent, int page)
{
    if (pointer < EdgeZone)
        return -std::clamp(std::abs(pointer) / PixelsPerAutoScrollUnit, 1, page);
    if (pointer > extent - EdgeZone)
        return std::clamp((pointer - extent) / PixelsPerAutoScrollUnit, 1, page);
    return 0;
}

} // namespace

void TEditScroller::UpdateScrollBars()
{
    // The inner maximum prevents a division by zero when a tiny scale rounds the pixels down to 0.
    Unit = MapSpaceSize / std::max(ToPixels(Remembered.SlowScroll ? SlowPositions : NormalPositions), 1);
    for (const Axis axis : BothAxes) {
        const int travel = 2 * CentreLimit(axis);
        SetCentreOffset(axis, std::clamp(CentreOffset(axis), 0, travel));
        Bar(axis) = {.range = travel / Unit,
                     .page = std::max((ClientExtent(axis) + 1) / Unit - 1, 1),
                     .position = CentreOffset(axis) / Unit};
        Window.SetScrollBar(axis, Bar(axis));
    }
}

void TEditScroller::ScrollTo(Axis axis, int position)
{
    ScrollBarState& bar = Bar(axis);
    position = std::clamp(position, 0, bar.range);
    // Positions are rounded down, so the centre may lie between two. With a unit of 100, offset
    // 250 is position 2, and returning here keeps it from jumping to 200.
    if (position == bar.position)
        return;
    bar.position = position;
    SetCentreOffset(axis, position * Unit);
    Window.SetScrollBar(axis, bar);
    Window.Invalidate();
}

void TEditScroller::ScrollBy(Axis axis, int units)
{
    ScrollTo(axis, Bar(axis).position + units);
}

void TEditScroller::AutoScroll()
{
    if (IsScrollLockOn())
        return;
    ScrollBy(Axis::Horizontal, AutoScrollUnits(MousePixelX, ClientPixelWidth, HorizontalBar.page));
    ScrollBy(Axis::Vertical, AutoScrollUnits(MousePixelY, ClientPixelHeight, VerticalBar.page));
}

} // namespace varlow
