// The mouse: pointing, selecting, the rubber box and the popup menus.
#include "core/options.h"
#include "edit/hit_test.h"
#include "edit/map_view.h"
#include "editor/edit_modes.h"
#include "editor/editor_client.h"
#include "editor/marks.h"
#include "editor/pointer_position.h"
#include "platform/input.h"

#include <cstdlib>

namespace varlow {
namespace {

// A pace that the eye can follow.
constexpr std::chrono::milliseconds AutoScrollPeriod{100};

} // namespace

// When a dialog or a menu goes from under a resting pointer, Insert and the zoom keys must still find it.
void TEditorClient::EvMouseEnter(Point point)
{
    if (Pointer == PointerState::Idle)
        TrackPointer(point);
}

void TEditorClient::EvMouseMove(const MouseEvent& event)
{
    const bool moved = TrackPointer(event.point);
    if (IsIdle()) {
        // The current object stays current when the pointer leaves it, and Ctrl holds it while others are crossed.
        if (const int found = event.modifiers.ctrl ? NoObject : ObjectNear(EditMode, event.point); found != NoObject)
            SetCurrentObject(found);
        return;
    }
    if (!AutoScrollTimer.IsRunning())
        AutoScrollTimer.StartRepeating(AutoScrollPeriod);
    if (moved && !IsStillAClick(event.point))
        FollowPointer();
}

// Until the pointer has gone the platform's drag distance from the press, a hand's tremor moves nothing and draws no
// box.
bool TEditorClient::IsStillAClick(Point point) const
{
    const bool pending = Pointer == PointerState::BoxActive || Pointer == PointerState::DragPending;
    return pending && std::abs(point.x - PressPixel.x) + std::abs(point.y - PressPixel.y) < DragDistance();
}

void TEditorClient::EvLButtonDown(const MouseEvent& event)
{
    TrackPointer(event.point);
    if (Busy)
        return PlaceShape();

    const int found = ObjectToPress(event);
    if (found != NoObject)
        SetCurrentObject(found);
    // A Shift box adds to the selection, so the press that starts it must not take the current object out of it.
    if (found != NoObject || !event.modifiers.shift)
        SelectCurrentObject(event.modifiers.shift);

    Pointer = found != NoObject ? PointerState::DragPending : PointerState::BoxActive;
    PressPixel = event.point;
    BoxStart = PointerOnMap();
    BoxAdds = event.modifiers.shift || OptAdditiveSelBox;
    AutoScrollTimer.StartRepeating(AutoScrollPeriod);
}

void TEditorClient::EvLButtonUp(const MouseEvent& event)
{
    TrackPointer(event.point);
    AutoScrollTimer.Stop();
    const PointerState gesture = std::exchange(Pointer, PointerState::Idle);
    if (gesture == PointerState::BoxDrawn)
        SelectInBox();
    else if (gesture == PointerState::DragStarted)
        Drop();
}

void TEditorClient::EvLButtonDblClk(const MouseEvent& event)
{
    TrackPointer(event.point);
    if (IsIdle() && ObjectToPress(event) == HighlightedObject)
        EditObjects();
}

// A selected object in the pick box comes before the others, so that a press drags a selection that lies on other
// objects, as copies do, instead of taking the object beneath. A selected Thing does so only where it is as near as any
// other, since a Thing's reach spans its neighbours. A Shift press toggles what the pointer finds first.
int TEditorClient::ObjectToPress(const MouseEvent& event) const
{
    const MapBox box = PickBox(event.point);
    const int selected = event.modifiers.shift ? NoObject : FindSelectedObjectAt(EditMode, box, Selected);
    return selected != NoObject ? selected : FindObjectAt(EditMode, box);
}

void TEditorClient::EvRButtonDown(const MouseEvent& event)
{
    if (!IsIdle())
        return;
    if (event.modifiers.shift) {
        SetMapOrigin(WindowToMap(event.point));
        return RefreshView();
    }
    const int found = ObjectNear(EditMode, event.point);
    if (found != NoObject)
        SetCurrentObject(found);
    Host.Frame().TrackPopupMenu(found != NoObject ? InfoOf(EditMode).menus->objectPopup : EmptyMapPopup,
                                event.screenPoint, PopupAlign::TopLeft);
}

// Returns whether the pointer has moved.
bool TEditorClient::TrackPointer(Point point)
{
    if (point == Point{MousePixelX, MousePixelY})
        return false;
    MousePixelX = point.x;
    MousePixelY = point.y;
    TDC dc(*this);
    DrawPointerCoords(dc);
    return true;
}

void TEditorClient::FollowPointer()
{
    switch (Pointer) {
    case PointerState::BoxActive:
    case PointerState::BoxDrawn:
        return StretchBox();
    case PointerState::DragPending:
        StartDrag();
        [[fallthrough]];
    case PointerState::DragStarted:
        return ContinueDrag();
    case PointerState::Idle:
        return;
    }
}

void TEditorClient::AutoScroll()
{
    // Nobody knows where the pointer is then. Its next move over the map starts the timer again.
    if (!HasCapture())
        return AutoScrollTimer.Stop();

    const MapPoint before = PointerOnMap();
    Scroller.AutoScroll();
    // What the pointer carries goes along over the map, even while the mouse lies still.
    const bool carries = Pointer == PointerState::BoxDrawn || Pointer == PointerState::DragStarted;
    if (carries && PointerOnMap() != before)
        FollowPointer();
}

// Without `toggle` it becomes the whole selection, unless it is a part of it.
void TEditorClient::SelectCurrentObject(bool toggle)
{
    const bool isSelected = InSelection(Selected, HighlightedObject);
    if (HighlightedObject == NoObject || (isSelected && !toggle))
        return;
    DrawOverlay([&](TMapDC& dc) {
        if (!toggle)
            MarkSelection(dc, EditMode, std::exchange(Selected, {}));
        MarkObject(dc, EditMode, HighlightedObject, SelectionColour);
    });
    if (isSelected)
        RemoveFromSelection(Selected, HighlightedObject);
    else
        AddToSelection(Selected, HighlightedObject);
}

void TEditorClient::StretchBox()
{
    DrawOverlay([&](TMapDC& dc) {
        if (std::exchange(Pointer, PointerState::BoxDrawn) == PointerState::BoxDrawn)
            DrawSelectionBox(dc);
        BoxEnd = PointerOnMap();
        DrawSelectionBox(dc);
    });
}

void TEditorClient::SelectInBox()
{
    const Selection before = std::exchange(Selected, SelectInRectangle(EditMode, MapBox::Between(BoxStart, BoxEnd)));
    if (BoxAdds) {
        for (const int number : before)
            AddToSelection(Selected, number);
    }
    HighlightedObject = Selected.Empty() ? NoObject : Selected.Head();
    RefreshEditor();
}

} // namespace varlow
