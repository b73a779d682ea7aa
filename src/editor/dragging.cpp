// Dragging the selection, and the automatic merge when it is dropped. The whole drag is one undo step.
#include "core/undo.h"
#include "edit/auto_merge.h"
#include "edit/related_objects.h"
#include "edit/transforms.h"
#include "editor/editor_client.h"
#include "editor/pointer_position.h"

#include <algorithm>
#include <vector>

namespace varlow {
namespace {

// The LineDefs that move with the selection, or that it stretches.
Selection CollectMovedLineDefs(ObjectKind mode, const Selection& selection)
{
    return LineDefsAtVertices(VerticesOfObjects(mode, selection));
}

} // namespace

void TEditorClient::StartDrag()
{
    BeginUndoStep(MakeUndoLabel("Move"));
    DrawOverlay([&](TMapDC& dc) { DrawMarks(dc); });

    // A Thing or a Vertex is held by its own position, so that it lands on the grid. Anything else is held where it was
    // pressed, and keeps its offset.
    if (EditMode == ObjectKind::Things)
        BeginTranslation(PositionOf(LevelThings[HighlightedObject]), 0);
    else if (EditMode == ObjectKind::Vertices)
        BeginTranslation(PositionOf(LevelVertices[HighlightedObject]), 0);
    else
        BeginTranslation(BoxStart, SnapStep());

    RemoveFromSelection(Selected, HighlightedObject);
    AddToSelection(Selected, HighlightedObject);
    MovedLineDefs = CollectMovedLineDefs(EditMode, Selected);
    Pointer = PointerState::DragStarted;

    DrawOverlay([&](TMapDC& dc) {
        {
            TMapDC eraser(dc.Pixels(), RasterOp::Copy);
            DrawMovingObjects(eraser, true);
        }
        DrawMovingObjects(dc, false);
    });
}

void TEditorClient::ContinueDrag()
{
    DrawOverlay([&](TMapDC& dc) {
        DrawMovingObjects(dc, false);
        TranslateObjects(EditMode, Selected, PointerOnMap(), SnapStep());
        DrawMovingObjects(dc, false);
    });
    Info.UpdateInfoWindows(EditMode, HighlightedObject);
}

void TEditorClient::Drop()
{
    ClearSelection(MovedLineDefs);
    Invalidate();
    if (EditMode == ObjectKind::Vertices)
        MergeSelectedVertices();
    else if (EditMode == ObjectKind::LineDefs)
        MergeEndsOfSelectedLineDefs();
    EndUndoStep();
    RefreshEditor();
}

// The current Vertex is among the selected ones. Afterwards it, or the one that it was merged into, is current.
void TEditorClient::MergeSelectedVertices()
{
    const MapPoint current = PositionOf(LevelVertices[std::exchange(HighlightedObject, NoObject)]);
    AutoMerge(Selected);
    HighlightedObject = std::ranges::min(Selected, {}, [&](int vertex) {
        const MapPoint away = PositionOf(LevelVertices[vertex]) - current;
        return VectorLength(away.x, away.y);
    });
}

void TEditorClient::MergeEndsOfSelectedLineDefs()
{
    const int current = HighlightedObject;
    const Selection lineDefs = TakeSelection();
    std::vector<MapPoint> midpoints;
    for (const int lineDef : lineDefs)
        midpoints.push_back(MidpointOf(LevelLineDefs[lineDef]));

    Selection ends = VerticesOfLineDefs(lineDefs);
    AutoMerge(ends);

    // The merge may have deleted LineDefs. A number stays selected only if it still means a LineDef in the same place.
    for (int i = lineDefs.Size() - 1; i >= 0; --i) {
        const int number = lineDefs[i];
        if (number < LineDefCount() &&
            MapBox::Around(midpoints[i], MergeDistance).Contains(MidpointOf(LevelLineDefs[number])))
            AddToSelection(Selected, number);
    }
    if (InSelection(Selected, current))
        HighlightedObject = current;
}

} // namespace varlow
