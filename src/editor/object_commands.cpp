// Editing, copying, deleting and finding objects, and undo and redo.
#include "core/game_tables.h"
#include "core/undo.h"
#include "dialogs/linedef_edit_dialog.h"
#include "dialogs/sector_edit_dialog.h"
#include "dialogs/thing_edit_dialog.h"
#include "dialogs/vertex_dialog.h"
#include "edit/anchors.h"
#include "edit/object_store.h"
#include "edit/prompts.h"
#include "edit/transforms.h"
#include "editor/edit_modes.h"
#include "editor/editor_client.h"
#include "platform/input_dialog.h"

namespace varlow {
namespace {

// Whatever is not a Thing, LineDef or Sector gets the vertex dialog, so a new mode needs a branch
// of its own here.
void RunEditDialog(TWindow* parent, ObjectKind mode, const Selection& objects)
{
    const HelpTopicScope topic(InfoOf(mode).dialogTopic);
    if (mode == ObjectKind::Things)
        TThingEditDialog(parent, objects).Execute();
    else if (mode == ObjectKind::LineDefs)
        TLineDefEditDialog(parent, objects).Execute();
    else if (mode == ObjectKind::Sectors)
        TSectorEditDialog(parent, objects).Execute();
    else
        TVertexDialog(parent, objects).Execute();
}

bool ConfirmDeletion(bool ofSelection)
{
    return Confirm(Format("Do you really want to delete %s ?\nThis will also delete the eventual objects bound to %s.",
                          ofSelection ? "these objects" : "this object", ofSelection ? "them" : "it"));
}

} // namespace

void TEditorClient::CmEditObjects()
{
    const HelpTopicScope topic(HelpTopic::EditObjects);
    EditObjects();
}

void TEditorClient::EditObjects()
{
    if (HighlightedObject == NoObject)
        return;
    // The undo label is made inside the work, when the current object has already been borrowed
    // into an empty selection. MakeUndoLabel counts Selected to choose between the singular and
    // the plural name.
    UseCurrentAsSelection([this] {
        const UndoStep step(MakeUndoLabel("Edit"));
        RunEditDialog(this, EditMode, Selected);
    });
}

void TEditorClient::CmDuplicateObjects()
{
    const HelpTopicScope topic(HelpTopic::CopyObjects);
    const UndoStep step(MakeUndoLabel("Copy"));
    // The duplication works on a separate list, so when it fails the selection and the current
    // object remain as they were.
    Selection objects = Selected.Empty() ? Selection{HighlightedObject} : Selected;
    if (!DuplicateObjects(EditMode, objects))
        return;
    // The list that DuplicateObjects was given becomes the selection, and its head the current
    // object, ready for the next command.
    Selected = std::move(objects);
    HighlightedObject = Selected.Head();
    RefreshEditor();
}

void TEditorClient::CmRemoveObjects()
{
    const HelpTopicScope topic(HelpTopic::DeleteObjects);
    // Things are deleted without a question. The wording of the question follows the selection, or
    // the current object if nothing is selected.
    if (EditMode != ObjectKind::Things && !ConfirmDeletion(!Selected.Empty()))
        return;
    // Ending::Clear makes RunOnSelection take the selection away from the editor before the
    // removal, so no object numbers are left behind that the removal could change the meaning of.
    RunOnSelection(
        {.topic = HelpTopic::DeleteObjects, .needs = AtLeast(1), .undoLabel = Verb{"Delete"}, .ending = Ending::Clear},
        [this](Selection& objects) { RemoveObjects(EditMode, objects); });
}

void TEditorClient::CmUndo()
{
    // Undo may change which objects the numbers stand for, so the editor must let go of its
    // numbers first. Redo needs the same order.
    TakeSelection();
    UndoOnce();
    RefreshEditor();
}

void TEditorClient::CmRedo()
{
    TakeSelection();
    RedoOnce();
    RefreshEditor();
}

void TEditorClient::CmNextObject()
{
    // The remainder wraps from the last object to the first: with 5 objects, 4 is followed by 5 %
    // 5 = 0. The test for a count above 0 also prevents a division by zero.
    if (ObjectCount(EditMode) > 0)
        SetCurrentObject((HighlightedObject + 1) % ObjectCount(EditMode));
}

void TEditorClient::CmPrevObject()
{
    // Only a number above 0 steps down; from 0 the command goes round to the last object.
    SetCurrentObject(HighlightedObject > 0 ? HighlightedObject - 1 : LastObjectIndex(EditMode));
}

void TEditorClient::CmJumpToObject()
{
    const HelpTopicScope topic(HelpTopic::JumpToObject);
    const std::string_view kind = ObjectKindName(EditMode);
    const TRangeValidator numbers{0, LastObjectIndex(EditMode)};
    TInputDialog dialog(this, {.caption = Format("Jump to a %s number", kind),
                               .prompt = Format("Enter an %s number between %d and %d", kind, numbers.min, numbers.max),
                               .text = Format("%d", HighlightedObject),
                               .textLimit = ObjectNumberDigits,
                               .validator = numbers});
    if (!dialog.Execute())
        return;
    // The validator was given the range from 0 to the last index, and a cancelled dialog has
    // returned before this point.
    HighlightedObject = dialog.Field().Number();
    CentreOnObject(EditMode, HighlightedObject);
    RefreshView();
}

} // namespace varlow
