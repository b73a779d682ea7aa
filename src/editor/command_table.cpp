// The editor's commands: which handler each has, when it acts, and how it shows in the menus.
#include "core/options.h"
#include "core/text.h"
#include "core/undo.h"
#include "editor/edit_modes.h"
#include "editor/editor_client.h"
#include "editor/editor_memory.h"

#include <algorithm>

namespace varlow {
namespace {

// Fields that an entry does not name stay false, so the empty one means a row that goes down and
// left. AddViewCommands hands out references to these entries and compares them with the
// remembered layout for the check mark, so two equal entries would both be marked.
constexpr std::pair<CommandId, InfoLayout> InfoLayouts[] = {
    {Cmd::LayoutRowDownLeft, {}},
    {Cmd::LayoutRowDownRight, {.right = true}},
    {Cmd::LayoutRowUpLeft, {.up = true}},
    {Cmd::LayoutRowUpRight, {.up = true, .right = true}},
    {Cmd::LayoutColumnDownLeft, {.vertical = true}},
    {Cmd::LayoutColumnDownRight, {.vertical = true, .right = true}},
    {Cmd::LayoutColumnUpLeft, {.vertical = true, .up = true}},
    {Cmd::LayoutColumnUpRight, {.vertical = true, .up = true, .right = true}},
};

// The eight entries are the combinations of two sides, with or without the texture check, with or
// without asking for an offset. The handlers keep references to them, which works because the
// table lasts as long as the program.
constexpr std::pair<CommandId, XAlignment> XAlignments[] = {
    {Cmd::AlignXFirstCheck, {.side = Side::First, .checkTexture = true}},
    {Cmd::AlignXFirstCheckOffset, {.side = Side::First, .checkTexture = true, .askOffset = true}},
    {Cmd::AlignXFirst, {.side = Side::First}},
    {Cmd::AlignXFirstOffset, {.side = Side::First, .askOffset = true}},
    {Cmd::AlignXSecondCheck, {.side = Side::Second, .checkTexture = true}},
    {Cmd::AlignXSecondCheckOffset, {.side = Side::Second, .checkTexture = true, .askOffset = true}},
    {Cmd::AlignXSecond, {.side = Side::Second}},
    {Cmd::AlignXSecondOffset, {.side = Side::Second, .askOffset = true}},
};

// Puts the label of the step into the item, before the name of its key.
void NameStep(CommandState& state, const UndoRecord* step)
{
    state.enabled = step != nullptr;
    // A text without a tab makes find return npos, which min turns into the end of the text. For a
    // step called "Add Sector", "Undo\tCtrl+Z" becomes "Undo [Add Sector]\tCtrl+Z". With no step
    // the item is disabled and the brackets are empty.
    state.text.insert(std::min(state.text.find('\t'), state.text.size()),
                      Format(" [%s]", step ? step->description : std::string()));
}

void CeUndo(CommandState& state)
{
    NameStep(state, PeekUndoRecord());
}

void CeRedo(CommandState& state)
{
    NameStep(state, PeekRedoRecord());
}

Enabler CheckedWhile(const bool& flag)
{
    // The flag is captured by reference and read whenever the menu state is asked for. It must
    // therefore be a variable that outlives the enabler, not a temporary or a local.
    return [&flag](CommandState& state) { state.checked = flag; };
}

} // namespace

void TEditorClient::AddCommand(CommandId command, When when, const Action& action, Enabler enabler)
{
    // The condition is tested when the command is carried out, not when it is registered. Always
    // passes at once, NotBusy passes while Busy is false, and whatever is left depends on IsIdle.
    // The enabler plays no part in this test: it only sets how the item looks. The condition and
    // the action are captured by value because the handler is used after this call has returned.
    const auto execute = [this, when, action] {
        if (when == When::Always || (when == When::NotBusy && !Busy) || IsIdle())
            action(this);
    };
    HandleCommand(command, execute, std::move(enabler));
}

// clang-format off

void TEditorClient::AddObjectCommands()
{
    using E = TEditorClient;
    using enum When;
    // Either a selection or a current object is enough, so copying and deleting stay available
    // when nothing is selected but an object is highlighted.
    const auto needsObject = [this](CommandState& state) {
        state.enabled = !Selected.Empty() || HighlightedObject != NoObject;
    };
    AddCommand(Cmd::Save,                 Idle,   &E::CmSave);
    AddCommand(Cmd::SaveAs,               Idle,   &E::CmSaveAs);
    AddCommand(Cmd::QuitEditor,           Idle,   &E::CmQuit);
    AddCommand(Cmd::Undo,                 Idle,   &E::CmUndo, CeUndo);
    AddCommand(Cmd::Redo,                 Idle,   &E::CmRedo, CeRedo);
    AddCommand(Cmd::EditObjects,          Idle,   &E::CmEditObjects);
    AddCommand(Cmd::AddObject,            Idle,   &E::CmAddObject);
    AddCommand(Cmd::CopyObjects,          Idle,   &E::CmDuplicateObjects, needsObject);
    AddCommand(Cmd::DeleteObjects,        Idle,   &E::CmRemoveObjects, needsObject);
    AddCommand(Cmd::InsertRectangle,      Idle,   &E::CmInsertRectangle);
    AddCommand(Cmd::InsertPolygon,        Idle,   &E::CmInsertPolygon);
    AddCommand(Cmd::Preferences,          Idle,   &E::CmPreferences);
    AddCommand(Cmd::NextObject,           Idle,   &E::CmNextObject);
    AddCommand(Cmd::PrevObject,           Idle,   &E::CmPrevObject);
    AddCommand(Cmd::JumpToObject,         Idle,   &E::CmJumpToObject);
    AddCommand(Cmd::Statistics,           Idle,   &E::CmStatistics);
    AddCommand(Cmd::CheckClosedSectors,   Idle,   &E::CmVerifyClosedSectors);
    AddCommand(Cmd::CheckCrossReferences, Idle,   &E::CmVerifyCrossReferences);
    AddCommand(Cmd::CheckMissingTextures, Idle,   &E::CmVerifyMissingTextures);
    AddCommand(Cmd::CheckTextureNames,    Idle,   &E::CmVerifyTextureNames);
    AddCommand(Cmd::PopupMiscMenu,        Always, &E::CmPopupMiscMenu);
    AddCommand(Cmd::PopupInsertMenu,      Always, &E::CmPopupInsertMenu);
    AddCommand(Cmd::PopupCheckMenu,       Always, &E::CmPopupCheckMenu);
    AddCommand(Cmd::HelpEditor,           Always, &E::CmHelpEditor);
    AddCommand(Cmd::HelpKeyboard,         Always, &E::CmHelpKeyboard);
    AddCommand(Cmd::HelpMouse,            Always, &E::CmHelpMouse);
}

void TEditorClient::AddModeCommands()
{
    using E = TEditorClient;
    for (const ModeInfo& mode : EditModes) {
        // The loop variable is a reference, so both lambdas refer to the entry in EditModes itself
        // and not to something that ends with the loop. The check mark follows the mode at the
        // time the menu is shown.
        AddCommand(mode.command, When::Idle, [&mode](E* editor) { editor->CmMode(mode.kind); },
                   [this, &mode](CommandState& state) { state.checked = EditMode == mode.kind; });
    }
    AddCommand(Cmd::NextMode, When::Idle, &E::CmNextMode);
    AddCommand(Cmd::PrevMode, When::Idle, &E::CmPrevMode);

    const auto add = [this](ObjectKind mode, CommandId command, const Action& action) {
        // The mode is captured by value, since it is a parameter that is gone when the enabler
        // runs. It decides only whether the item is enabled; the test in AddCommand looks at
        // idleness alone.
        AddCommand(command, When::Idle, action, [this, mode](CommandState& state) { state.enabled = EditMode == mode; });
    };
    using enum ObjectKind;
    // A command is tied here to a single mode, so free tags and rotation have a command of their
    // own in each of the four modes, though they share a handler.
    add(Things,   Cmd::ThingsFreeTag,         &E::CmFirstFreeTag);
    add(Things,   Cmd::RotateThings,          &E::CmRotateScale);

    add(Vertices, Cmd::VerticesFreeTag,       &E::CmFirstFreeTag);
    add(Vertices, Cmd::RotateVertices,        &E::CmRotateScale);
    add(Vertices, Cmd::JoinLineDefs,          &E::CmJoinLineDefsAtVertices);
    add(Vertices, Cmd::MergeVertices,         &E::CmFuseVertices);
    add(Vertices, Cmd::SplitSectorAtVertices, &E::CmDivideSector);

    add(LineDefs, Cmd::LineDefsFreeTag,       &E::CmFirstFreeTag);
    add(LineDefs, Cmd::RotateLineDefs,        &E::CmRotateScale);
    add(LineDefs, Cmd::SplitLineDef,          &E::CmAddMidVertices);
    add(LineDefs, Cmd::SplitSectorAtLineDefs, &E::CmDivideSectorAlongLineDefs);
    add(LineDefs, Cmd::JoinSectors,           &E::CmJoinSectorsAcrossLineDefs);
    add(LineDefs, Cmd::FlipLineDef,           &E::CmReverseLineDefs);
    add(LineDefs, Cmd::SwapSideDefs,          &E::CmSwapSideDefs);
    add(LineDefs, Cmd::AlignY,                &E::CmAlignTextureYOffsets);
    // The action refers to the table entry, so the eight alignments need just one handler.
    for (const auto& entry : XAlignments)
        add(LineDefs, entry.first, [&entry](E* editor) { editor->CmAlignX(entry.second); });

    add(Sectors,  Cmd::SectorsFreeTag,        &E::CmFirstFreeTag);
    add(Sectors,  Cmd::RotateSectors,         &E::CmRotateScale);
    add(Sectors,  Cmd::MakeDoor,              &E::CmBuildDoor);
    add(Sectors,  Cmd::MakeLift,              &E::CmBuildLift);
    add(Sectors,  Cmd::DistributeFloors,      &E::CmSpreadFloorHeights);
    add(Sectors,  Cmd::DistributeCeilings,    &E::CmSpreadCeilingHeights);
}

void TEditorClient::AddViewCommands()
{
    using E = TEditorClient;
    using enum When;
    AddCommand(Cmd::ZoomIn,          Always,  &E::CmZoomIn);
    AddCommand(Cmd::ZoomOut,         Always,  &E::CmZoomOut);
    AddCommand(Cmd::CenterMap,       Always,  &E::CmCenterMap);
    AddCommand(Cmd::SlowScroll,      Always,  &E::CmSlowScroll, CheckedWhile(Remembered.SlowScroll));
    AddCommand(Cmd::IncreaseGrid,    NotBusy, &E::CmIncreaseGrid);
    AddCommand(Cmd::DecreaseGrid,    Always,  &E::CmDecreaseGrid);
    AddCommand(Cmd::SnapToGrid,      NotBusy, &E::CmSnapToGrid, CheckedWhile(OptSnapToGrid));
    AddCommand(Cmd::ShowGrid,        NotBusy, &E::CmShowGrid, CheckedWhile(OptShowGrid));
    AddCommand(Cmd::ShowInfoWindows, NotBusy, &E::CmShowInfoWindows, CheckedWhile(ShowInfoWindows));
    // The bars' visibility is asked of the host each time, as there is no flag here for
    // CheckedWhile to refer to.
    AddCommand(Cmd::ShowToolBar,     NotBusy, &E::CmShowToolBar,
               [this](CommandState& state) { state.checked = Host.ToolBarVisible(); });
    AddCommand(Cmd::ShowInfoBar,     NotBusy, &E::CmShowInfoBar,
               [this](CommandState& state) { state.checked = Host.StatusBarVisible(); });
    // This one is an action and not a setting, so it never carries a check mark, but it is enabled
    // under the same rule as the other layout items.
    AddCommand(Cmd::LayoutNow,       NotBusy, &E::CmLayoutNow,
               [this](CommandState& state) { CeInfoLayout(state, false); });
    AddCommand(Cmd::AutoLayout,      NotBusy, &E::CmAutoLayout,
               [this](CommandState& state) { CeInfoLayout(state, AutoLayout); });
    // These are registered as Always, yet CeInfoLayout still disables their items while the editor
    // is busy. The entries all differ, so at most one of them is checked.
    for (const auto& entry : InfoLayouts) {
        AddCommand(entry.first, Always, [&entry](E* editor) { editor->CmInfoLayout(entry.second); },
                   [this, &entry](CommandState& state) { CeInfoLayout(state, Remembered.InfoWinLayout == entry.second); });
    }
}

// clang-format on

void TEditorClient::CeInfoLayout(CommandState& state, bool checked) const
{
    state.enabled = ShowInfoWindows && !Busy;
    // The mark does not depend on the line above: a disabled item still shows which layout is
    // chosen.
    state.checked = checked;
}

} // namespace varlow
