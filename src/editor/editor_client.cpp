// The editor's state and its picture.
#include "editor/editor_client.h"

#include "core/game_tables.h"
#include "core/level_lumps.h"
#include "core/messages.h"
#include "core/options.h"
#include "edit/map_view.h"
#include "edit/object_store.h"
#include "edit/related_objects.h"
#include "editor/edit_modes.h"
#include "editor/level_drawing.h"
#include "editor/marks.h"
#include "editor/pointer_position.h"

#include <algorithm>

namespace varlow {

TEditorClient::TEditorClient(EditorHost& host, std::unique_ptr<EditedLevel> level)
    : TCanvasWindow(nullptr, {}), Host(host), Level(std::move(level))
{
    SetClassName("VarlowEditor");
    AddObjectCommands();
    AddModeCommands();
    AddViewCommands();

    constexpr int LargestInitialZoom = 20;
    OptInitialZoom = std::clamp(OptInitialZoom, 1, LargestInitialZoom);
    ResetMapView();
    SetZoomScale(1.0 / OptInitialZoom);
    SetMapOrigin(LevelBounds().Centre());

    UpdateModeDisplay();
    RefreshView();
}

void TEditorClient::Paint(TDC& dc)
{
    {
        TMapDC map(dc, RasterOp::Copy);
        PaintLevelMap(map, EditMode, OptShowGrid ? OptGridSize : 0);
        if (Pointer == PointerState::DragStarted)
            DrawMovingObjects(map, true);
    }
    {
        TMapDC overlay(dc, RasterOp::Xor);
        if (Pointer == PointerState::DragStarted)
            DrawMovingObjects(overlay, false);
        else
            DrawMarks(overlay);
        if (Pointer == PointerState::BoxDrawn)
            DrawSelectionBox(overlay);
    }
    DrawPointerCoords(dc);
}

void TEditorClient::EvSize()
{
    ClientPixelWidth = ClientSize().width;
    ClientPixelHeight = ClientSize().height;
    UpdateMinZoomScale();
    if (AutoLayout)
        CmLayoutNow();
    RefreshView();
}

void TEditorClient::DrawMarks(TMapDC& dc) const
{
    MarkSelection(dc, EditMode, Selected);
    MarkObject(dc, EditMode, HighlightedObject, HighlightColour);
}

void TEditorClient::DrawSelectionBox(TMapDC& dc) const
{
    dc.SelectPen(Colour::Cyan);
    dc.PlotMapRect(BoxStart, BoxEnd);
}

// Wiping paints the objects out of the map, so that their image in XOR can move without leaving them behind.
void TEditorClient::DrawMovingObjects(TMapDC& dc, bool wipe) const
{
    if (wipe)
        dc.KeepPen(Colour::Black);
    DrawLineDefList(dc, EditMode, MovedLineDefs, OptDrawLength && !wipe && EditMode != ObjectKind::Sectors);
    if (EditMode == ObjectKind::Things)
        DrawThingList(dc, EditMode, Selected);
    if (EditMode == ObjectKind::Vertices)
        DrawVertexList(dc, Selected);
}

// Changes what lies over the map in XOR, without a repaint.
void TEditorClient::DrawOverlay(const std::function<void(TMapDC&)>& draw)
{
    {
        TDC dc(*this);
        TMapDC overlay(dc, RasterOp::Xor);
        draw(overlay);
    }
    // In a context of its own, or all that lies between the overlay and the corner would be sent to the screen.
    TDC corner(*this);
    DrawPointerCoords(corner);
}

void TEditorClient::SetCurrentObject(int number)
{
    if (number == HighlightedObject)
        return;
    for (const int marked : {HighlightedObject, number})
        DrawOverlay([&](TMapDC& dc) { MarkObject(dc, EditMode, marked, HighlightColour); });
    HighlightedObject = number;
    Info.UpdateInfoWindows(EditMode, HighlightedObject);
}

void TEditorClient::SetEditMode(ObjectKind mode)
{
    if (mode != EditMode) {
        Selected = ConvertSelection(Selected, EditMode, mode);
        EditMode = mode;
        HighlightedObject = OptSelect0 && ObjectCount(mode) > 0 ? 0 : NoObject;
        UpdateModeDisplay();
    }
    RefreshEditor();
}

void TEditorClient::UpdateModeDisplay()
{
    UpdateEditorMenu();
    UpdateInfoDisplay();
}

// The check marks need no update: each item asks for its own when the menu opens.
void TEditorClient::UpdateEditorMenu()
{
    Host.Frame().ReplacePopup(ModePopupPosition, InfoOf(EditMode).menus->barPopup);
}

void TEditorClient::UpdateInfoDisplay()
{
    Info.ShowInfoWindowsForMode(ShowInfoWindows && !Busy ? std::optional(EditMode) : std::nullopt);
    Info.UpdateInfoWindows(EditMode, HighlightedObject);
}

void TEditorClient::UpdateEditorStatus()
{
    if (!OptInfoBar)
        return;
    // While a shape waits for its click, the prompt stays.
    if (!Busy) {
        const char* changes = LevelGeometryChanged ? " *+" : LevelChanged ? " *" : "";
        SetStatusText("%s", Format("Editing %s on %s", EditModeName(EditMode), LevelName) + changes);
    }
    Host.SetViewStatus(Format("Scale: %d/%d  Grid: %d", ZoomMul, ZoomDiv, OptGridSize) + (OptSnapToGrid ? "*" : ""));
    Host.UpdateFreeMemory();
}

void TEditorClient::RefreshEditor()
{
    Info.UpdateInfoWindows(EditMode, HighlightedObject);
    UpdateEditorStatus();
    Invalidate();
}

// After the centre or the scale may have changed.
void TEditorClient::RefreshView()
{
    Scroller.UpdateScrollBars();
    RefreshEditor();
}

} // namespace varlow
