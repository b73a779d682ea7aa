// The shape that the editing commands share.
#include "core/game_tables.h"
#include "core/undo.h"
#include "edit/prompts.h"
#include "editor/editor_client.h"

namespace varlow {

// For the time of the work, an empty selection borrows the current object, and a selected current object is the head.
void TEditorClient::UseCurrentAsSelection(const std::function<void()>& work)
{
    const bool borrows = Selected.Empty() && HighlightedObject != NoObject;
    if (borrows || InSelection(Selected, HighlightedObject)) {
        RemoveFromSelection(Selected, HighlightedObject);
        AddToSelection(Selected, HighlightedObject);
    }
    work();
    if (borrows)
        ClearSelection(Selected);
    RefreshEditor();
}

bool TEditorClient::CheckSelectionCount(SelectionCount needs) const
{
    const std::string_view name = needs.count == 1 ? ObjectKindName(EditMode) : ObjectKindPluralName(EditMode);
    if (needs.exact && Selected.Size() != needs.count)
        Refuse("You must select exactly %d %s !", needs.count, name);
    else if (Selected.Size() < needs.count)
        Refuse("You must select at least %d %s !", needs.count, name);
    else
        return true;
    return false;
}

void TEditorClient::RunOnSelection(const SelectionCommand& command, const std::function<void(Selection&)>& operation)
{
    const HelpTopicScope topic(command.topic);
    UseCurrentAsSelection([&] {
        if (!CheckSelectionCount(command.needs))
            return;
        const Verb* verb = std::get_if<Verb>(&command.undoLabel);
        const UndoStep step(verb ? MakeUndoLabel(verb->text) : std::get<const char*>(command.undoLabel));
        Selection objects = command.ending == Ending::Clear ? TakeSelection() : Selected;
        operation(objects);
    });
}

std::string TEditorClient::MakeUndoLabel(std::string_view verb) const
{
    return Format("%s %s", verb, Selected.Size() > 1 ? ObjectKindPluralName(EditMode) : ObjectKindName(EditMode));
}

// Leaves the editor without any object numbers, for an operation that may change what they mean.
Selection TEditorClient::TakeSelection()
{
    HighlightedObject = NoObject;
    Invalidate();
    return std::exchange(Selected, {});
}

} // namespace varlow
