// The commands of each mode's own menu, and the level checks.
#include "core/game_tables.h"
#include "core/undo.h"
#include "dialogs/input2_dialog.h"
#include "edit/alignment.h"
#include "edit/checks.h"
#include "edit/divide_sector.h"
#include "edit/door_and_lift.h"
#include "edit/object_store.h"
#include "edit/prompts.h"
#include "edit/related_objects.h"
#include "edit/topology.h"
#include "edit/transforms.h"
#include "editor/edit_modes.h"
#include "editor/editor_client.h"
#include "editor/editor_memory.h"

namespace varlow {
namespace {

// These very values decide how rotated objects are rounded.
constexpr double RadiansPerDegree = 0.0174533;
constexpr double FactorPerPercent = 0.01;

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

void CmFirstFreeTag()
{
    const HelpTopicScope topic(HelpTopic::FreeTag);
    ShowNotification("First free tag number: %d", FirstFreeTag());
}

void SwapSideDefs(const Selection& lineDefs)
{
    if (Confirm("Warning: The Sector references are also swapped.\n"
                "You may get strange results if you don't know what you are doing !"))
        ReverseLineDefs(lineDefs, false);
}

} // namespace

void TEditorClient::AddCompoundCommands()
{
    for (const CommandId command :
         {Cmd::ThingsFreeTag, Cmd::LineDefsFreeTag, Cmd::VerticesFreeTag, Cmd::SectorsFreeTag})
        AddCommand(command, When::Idle, CmFirstFreeTag);
    for (const CommandId command : {Cmd::RotateThings, Cmd::RotateLineDefs, Cmd::RotateVertices, Cmd::RotateSectors})
        AddCommand(command, When::Idle, [this] { CmRotateScale(); });
    AddLineDefCommands();
    AddVertexCommands();
    AddSectorCommands();
    AddCheckCommands();
}

void TEditorClient::AddOperation(ObjectKind mode, CommandId id, const SelectionCommand& command,
                                 const std::function<void(Selection&)>& operation)
{
    const auto run = [this, command, operation] { RunOnSelection(command, operation); };
    AddCommand(id, When::Idle, run, [this, mode](CommandState& state) { state.enabled = EditMode == mode; });
}

void TEditorClient::AddLineDefCommands()
{
    constexpr ObjectKind InMode = ObjectKind::LineDefs;
    AddOperation(InMode, Cmd::SplitLineDef, {HelpTopic::SplitLineDef, AtLeast(1), "Split LineDef"}, AddMidVertices);
    AddOperation(InMode, Cmd::SplitSectorAtLineDefs, {HelpTopic::SplitSectorAtLineDefs, Exactly(2), "Split Sector"},
                 [](const Selection& lineDefs) { DivideSectorAlongLineDefs(lineDefs[0], lineDefs[1]); });
    AddOperation(InMode, Cmd::SwapSideDefs, {HelpTopic::SwapSideDefs, AtLeast(1), "Swap SideDefs"}, SwapSideDefs);
    AddOperation(InMode, Cmd::FlipLineDef, {HelpTopic::FlipLineDef, AtLeast(1), "Flip LineDef"},
                 [](const Selection& lineDefs) { ReverseLineDefs(lineDefs, true); });
    AddOperation(InMode, Cmd::JoinSectors, {HelpTopic::JoinSectors, AtLeast(1), "Delete LineDef", Ending::Clear},
                 JoinSectorsAcrossLineDefs);
    AddOperation(InMode, Cmd::AlignY, {HelpTopic::AlignY, AtLeast(1), "Align Y offset"},
                 [](const Selection& lineDefs) { AlignTextureYOffsets(SideDefsOfLineDefs(lineDefs)); });
    for (const auto& entry : XAlignments) {
        AddOperation(
            InMode, entry.first, {HelpTopic::AlignX, AtLeast(1), "Align X offset"},
            [&entry](const Selection& lineDefs) { AlignTextureXOffsets(SideDefsOfLineDefs(lineDefs), entry.second); });
    }
}

void TEditorClient::AddVertexCommands()
{
    constexpr ObjectKind InMode = ObjectKind::Vertices;
    AddOperation(InMode, Cmd::JoinLineDefs, {HelpTopic::JoinLineDefs, AtLeast(1), Verb{"Delete"}, Ending::Clear},
                 JoinLineDefsAtVertices);
    AddOperation(InMode, Cmd::MergeVertices, {HelpTopic::MergeVertices, AtLeast(1), Verb{"Merge"}, Ending::Clear},
                 [this](Selection& vertices) { HighlightedObject = FuseVertices(vertices).value_or(NoObject); });
    AddOperation(InMode, Cmd::SplitSectorAtVertices,
                 {HelpTopic::SplitSectorAtVertices, Exactly(2), "Add LineDef", Ending::Clear},
                 [](const Selection& vertices) { DivideSector(vertices[0], vertices[1]); });
}

void TEditorClient::AddSectorCommands()
{
    constexpr ObjectKind InMode = ObjectKind::Sectors;
    AddOperation(InMode, Cmd::MakeDoor, {HelpTopic::MakeDoor, Exactly(1), "Make door"},
                 [](const Selection& sectors) { BuildDoor(sectors.Head()); });
    AddOperation(InMode, Cmd::MakeLift, {HelpTopic::MakeLift, Exactly(1), "Make lift"},
                 [](const Selection& sectors) { BuildLift(sectors.Head()); });
    AddOperation(InMode, Cmd::DistributeFloors, {HelpTopic::DistributeFloors, AtLeast(3), "Distribute floor"},
                 SpreadFloorHeights);
    AddOperation(InMode, Cmd::DistributeCeilings, {HelpTopic::DistributeCeilings, AtLeast(3), "Distribute ceiling"},
                 SpreadCeilingHeights);
}

void TEditorClient::AddCheckCommands()
{
    const auto add = [this](CommandId command, HelpTopic helpTopic, const char* undoLabel, auto check) {
        AddCommand(command, When::Idle, [=, this] {
            const HelpTopicScope topic(helpTopic);
            const UndoStep step(undoLabel);
            check();
            RefreshView();
        });
    };
    add(Cmd::CheckClosedSectors, HelpTopic::CheckClosedSectors, "Check Sectors", VerifyClosedSectors);
    add(Cmd::CheckCrossReferences, HelpTopic::CheckCrossReferences, "Check cross ref.",
        [this] { CheckCrossReferences(); });
    add(Cmd::CheckMissingTextures, HelpTopic::CheckMissingTextures, "Check missing", VerifyMissingTextures);
    add(Cmd::CheckTextureNames, HelpTopic::CheckTextureNames, "Check names", VerifyTextureNames);
}

// Its repairs delete objects, so the selection comes back only if it has found nothing.
void TEditorClient::CheckCrossReferences()
{
    const int current = HighlightedObject;
    Selection selection = TakeSelection();
    if (!VerifyCrossReferences()) {
        HighlightedObject = current;
        Selected = std::move(selection);
    }
}

void TEditorClient::CmRotateScale()
{
    static constexpr int Digits = 5;
    const HelpTopicScope topic(InfoOf(EditMode).rotateTopic);
    UseCurrentAsSelection([this] {
        // A single point has nothing to turn about.
        const bool ofPoints = EditMode == ObjectKind::Things || EditMode == ObjectKind::Vertices;
        if (!CheckSelectionCount(AtLeast(ofPoints ? 2 : 1)))
            return;
        TInput2Dialog dialog(this, Format("%s rotation and scaling", ObjectKindName(EditMode)),
                             Format("Enter rotation angle (0-360) and scale factor (in %%) (1-1000)"),
                             {Format("%d", Remembered.lastRotateAngle), Digits, {0, 360}},
                             {Format("%d", Remembered.lastScalePercent), Digits, {1, 1000}});
        if (!dialog.Execute())
            return;
        Remembered.lastRotateAngle = dialog.First().Number();
        Remembered.lastScalePercent = dialog.Second().Number();
        const UndoStep step(MakeUndoLabel("Rotate"));
        TransformObjects(EditMode, Selected, Remembered.lastRotateAngle * RadiansPerDegree,
                         Remembered.lastScalePercent * FactorPerPercent);
    });
}

} // namespace varlow
