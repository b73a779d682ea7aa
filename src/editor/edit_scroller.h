// Keeps the editor's scroll bars and the centre of the MapView in step. The view scrolls in whole units, which grow as
// the scale shrinks.
#pragma once

#include "platform/canvas_window.h"

namespace varlow {

class TEditScroller {
public:
    explicit TEditScroller(TCanvasWindow& window) : Window(window) {}

    // After the centre, the scale or the window's size has changed. It also pulls the centre back into the map space.
    void UpdateScrollBars();

    // All three invalidate the window when the view moves.
    void ScrollTo(Axis axis, int position);
    void ScrollBy(Axis axis, int units);
    // One step toward the pointer, if that is near an edge of the window or beyond it.
    void AutoScroll();

private:
    ScrollBarState& Bar(Axis axis) { return axis == Axis::Horizontal ? HorizontalBar : VerticalBar; }

    TCanvasWindow& Window;
    ScrollBarState HorizontalBar;
    ScrollBarState VerticalBar;
    int Unit = 1;
};

} // namespace varlow
