// Editing, copying, deleting and finding objects, undo and redo, and the editor's two other dialogs.
#include "core/game_tables.h"
#include "core/undo.h"
#include "dialogs/linedef_edit_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/sector_edit_dialog.h"
#include "dialogs/statistics_dialog.h"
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

void TEditorClient::EditObjects()
{
    if (HighlightedObject == NoObject)
        return;
    UseCurrentAsSelection([this] {
        const UndoStep step(MakeUndoLabel("Edit"));
        RunEditDialog(this, EditMode, Selected);
    });
}

void TEditorClient::CmDuplicateObjects()
{
    const HelpTopicScope topic(HelpTopic::CopyObjects);
    const UndoStep step(MakeUndoLabel("Copy"));
    Selection objects = Selected.Empty() ? Selection{HighlightedObject} : Selected;
    if (!DuplicateObjects(EditMode, objects))
        return;
    Selected = std::move(objects);
    HighlightedObject = Selected.Head();
    RefreshEditor();
}

void TEditorClient::CmRemoveObjects()
{
    const HelpTopicScope topic(HelpTopic::DeleteObjects);
    if (EditMode != ObjectKind::Things && !ConfirmDeletion(!Selected.Empty()))
        return;
    RunOnSelection({HelpTopic::DeleteObjects, AtLeast(1), Verb{"Delete"}, Ending::Clear},
                   [this](Selection& objects) { RemoveObjects(EditMode, objects); });
}

void TEditorClient::StepThroughHistory(void (*step)())
{
    TakeSelection();
    step();
    RefreshEditor();
}

// Goes round at either end. Without a current object it starts from that end.
void TEditorClient::StepCurrentObject(int steps)
{
    const int last = LastObjectIndex(EditMode);
    const int next = HighlightedObject + steps;
    if (last != NoObject)
        SetCurrentObject(next > last ? 0 : next < 0 ? last : next);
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
    HighlightedObject = dialog.Field().Number();
    CentreOnObject(EditMode, HighlightedObject);
    RefreshView();
}

void TEditorClient::CmPreferences()
{
    const HelpTopicScope topic(HelpTopic::Preferences);
    TPreferencesDialog(this, Host).Execute();
    UpdateEditorStatus();
}

void TEditorClient::CmStatistics()
{
    const HelpTopicScope topic(HelpTopic::Statistics);
    TStatisticsDialog(this).Execute();
}

} // namespace varlow
