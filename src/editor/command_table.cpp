// When the editor's commands act, and the handlers of those that concern files, objects and modes.
#include "core/text.h"
#include "core/undo.h"
#include "edit/map_view.h"
#include "editor/edit_modes.h"
#include "editor/editor_client.h"

#include <algorithm>

namespace varlow {
namespace {

// Puts the label of the step into the item, before the name of its key.
Enabler NamingStep(const UndoRecord* (*peek)())
{
    return [peek](CommandState& state) {
        const UndoRecord* step = peek();
        state.enabled = step != nullptr;
        state.text.insert(std::min(state.text.find('\t'), state.text.size()),
                          Format(" [%s]", step ? step->description : std::string()));
    };
}

constexpr std::pair<CommandId, HelpTopic> HelpCommands[] = {
    {Cmd::HelpEditor, HelpTopic::LevelEditor},
    {Cmd::HelpKeyboard, HelpTopic::Keyboard},
    {Cmd::HelpMouse, HelpTopic::Mouse},
};

} // namespace

void TEditorClient::AddCommand(CommandId command, When when, std::function<void()> execute, Enabler enabler)
{
    const auto guarded = [this, when, execute = std::move(execute)] {
        if (when == When::Always || (when == When::NotBusy && !Busy) || IsIdle())
            execute();
    };
    HandleCommand(command, guarded, std::move(enabler));
}

void TEditorClient::AddFileAndHelpCommands()
{
    const auto saveBy = [this](void (LevelSaver::*command)()) {
        return [this, command] {
            (Saver.*command)();
            UpdateEditorStatus();
        };
    };
    AddCommand(Cmd::Save, When::Idle, saveBy(&LevelSaver::CmSave));
    AddCommand(Cmd::SaveAs, When::Idle, saveBy(&LevelSaver::CmSaveAs));
    AddCommand(Cmd::QuitEditor, When::Idle, [this] { Host.Frame().PostCloseRequest(); });
    for (const auto& entry : HelpCommands)
        AddCommand(entry.first, When::Always, [this, entry] { Host.ShowHelpTopic(entry.second); });
}

bool TEditorClient::QuerySaveOnClose()
{
    return IsIdle() && Saver.OfferToSave();
}

void TEditorClient::AddObjectCommands()
{
    const auto needsObject = [this](CommandState& state) {
        state.enabled = !Selected.Empty() || HighlightedObject != NoObject;
    };
    const auto editObjects = [this] {
        const HelpTopicScope topic(HelpTopic::EditObjects);
        EditObjects();
    };
    // clang-format off
    AddCommand(Cmd::Undo,            When::Idle, [this] { StepThroughHistory(UndoOnce); }, NamingStep(PeekUndoRecord));
    AddCommand(Cmd::Redo,            When::Idle, [this] { StepThroughHistory(RedoOnce); }, NamingStep(PeekRedoRecord));
    AddCommand(Cmd::EditObjects,     When::Idle, editObjects);
    AddCommand(Cmd::AddObject,       When::Idle, [this] { CmAddObject(); });
    AddCommand(Cmd::CopyObjects,     When::Idle, [this] { CmDuplicateObjects(); }, needsObject);
    AddCommand(Cmd::DeleteObjects,   When::Idle, [this] { CmRemoveObjects(); }, needsObject);
    AddCommand(Cmd::InsertRectangle, When::Idle, [this] { CmInsertRectangle(); });
    AddCommand(Cmd::InsertPolygon,   When::Idle, [this] { CmInsertPolygon(); });
    AddCommand(Cmd::NextObject,      When::Idle, [this] { StepCurrentObject(1); });
    AddCommand(Cmd::PrevObject,      When::Idle, [this] { StepCurrentObject(-1); });
    AddCommand(Cmd::JumpToObject,    When::Idle, [this] { CmJumpToObject(); });
    AddCommand(Cmd::Preferences,     When::Idle, [this] { CmPreferences(); });
    AddCommand(Cmd::Statistics,      When::Idle, [this] { CmStatistics(); });
    // clang-format on
}

void TEditorClient::AddModeCommands()
{
    for (const ModeInfo& mode : EditModes) {
        const auto enter = [this, &mode] {
            ClearSelection(Selected);
            SetEditMode(mode.kind);
        };
        AddCommand(mode.command, When::Idle, enter,
                   [this, &mode](CommandState& state) { state.checked = EditMode == mode.kind; });
    }
    AddCommand(Cmd::NextMode, When::Idle, [this] { SetEditMode(InfoOf(EditMode, 1).kind); });
    AddCommand(Cmd::PrevMode, When::Idle, [this] { SetEditMode(InfoOf(EditMode, -1).kind); });

    AddCommand(Cmd::PopupMiscMenu, When::Always,
               [this] { TrackPopupAtCenter(InfoOf(EditMode).menus->barPopup.items); });
    AddCommand(Cmd::PopupInsertMenu, When::Always, [this] { TrackPopupAtCenter(InsertObjectMenu); });
    AddCommand(Cmd::PopupCheckMenu, When::Always, [this] { TrackPopupAtCenter(CheckMenu); });
}

void TEditorClient::TrackPopupAtCenter(const Menu& popup)
{
    Host.Frame().TrackPopupMenu(popup, ClientToScreen({ClientPixelCentreX(), ClientPixelCentreY()}),
                                PopupAlign::Centre);
}

} // namespace varlow
