// Add object, which builds on the selection where it can. When it is refused or cancelled, nothing at all changes.
#include "core/game_tables.h"
#include "core/messages.h"
#include "core/undo.h"
#include "dialogs/input2_dialog.h"
#include "edit/construction.h"
#include "edit/level_limits.h"
#include "edit/object_store.h"
#include "editor/editor_client.h"
#include "editor/editor_memory.h"
#include "editor/pointer_position.h"

namespace varlow {

// The order of the tests matters: the third branch is reached only when no LineDef is selected,
// and a single selected Vertex falls through to the last one.
void TEditorClient::CmAddObject()
{
    const HelpTopicScope topic(HelpTopic::AddObject);
    if (EditMode == ObjectKind::Vertices && Selected.Size() > 1)
        AddLineDefsAlongSelection();
    else if (EditMode == ObjectKind::LineDefs && !Selected.Empty())
        AddSectorOnSelection();
    else if (EditMode == ObjectKind::LineDefs)
        AddLineDefByNumbers();
    else
        AddObjectAtPointer();
    UpdateModeDisplay();
    RefreshEditor();
}

void TEditorClient::AddLineDefsAlongSelection()
{
    const UndoStep step("Add LineDefs");
    // An empty result leaves the mode, the selection and the current object as they were.
    // Otherwise the mode changes together with the selection, whose numbers now mean LineDefs.
    if (std::optional<Selection> lineDefs = AddLineDefsAlong(Selected, IsShiftHeld())) {
        EditMode = ObjectKind::LineDefs;
        Selected = std::move(*lineDefs);
        HighlightedObject = Selected.Head();
    }
}

void TEditorClient::AddSectorOnSelection()
{
    const UndoStep step("Add Sector");
    if (const std::optional<int> sector = AddSectorOn(Selected)) {
        EditMode = ObjectKind::Sectors;
        Selected = {*sector};
        HighlightedObject = *sector;
    }
}

void TEditorClient::AddLineDefByNumbers()
{
    if (VertexCount() < 2)
        return ShowNotification("You need a least 2 vertices to create a LineDef");

    // With 10 Vertices the numbers run from 0 to 9.
    const TRangeValidator vertices{0, VertexCount() - 1};
    TInput2Dialog dialog(this, "Choose the origin and destinatation of LineDef",
                         Format("Enter two vertices number (between 0 and %d):", vertices.max),
                         {Remembered.AddLineDefStartText, ObjectNumberDigits, vertices},
                         {Remembered.AddLineDefEndText, ObjectNumberDigits, vertices});
    // Leaving here, before the texts are remembered and the undo step is opened, keeps a cancelled
    // dialog or a full level without effect.
    if (!dialog.Execute() || !HasRoomFor(ObjectKind::LineDefs, 1))
        return;
    Remembered.AddLineDefStartText = dialog.First().Text();
    Remembered.AddLineDefEndText = dialog.Second().Text();

    const UndoStep step(MakeUndoLabel("Add"));
    HighlightedObject = AddLineDef(dialog.First().Number(), dialog.Second().Number(), HighlightedObject);
}

// A copy of the current object, if there is one.
void TEditorClient::AddObjectAtPointer()
{
    const UndoStep step(Format("Add %s", ObjectKindName(EditMode)));
    const std::optional<int> added = AddObject(EditMode, HighlightedObject, SnapToGrid(PointerOnMap(), SnapStep()));
    if (!added)
        return;
    HighlightedObject = *added;
    // MergeSelectedVertices works on the selection, so the new Vertex must be the whole of it
    // first. The undo step lives until the function returns and so spans the merge as well. The
    // selection is emptied afterwards, whatever the merge has done.
    if (EditMode == ObjectKind::Vertices) {
        Selected = {*added};
        RefreshEditor();
        MergeSelectedVertices();
    }
    ClearSelection(Selected);
}

} // namespace varlow
