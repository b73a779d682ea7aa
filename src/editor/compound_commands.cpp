// The commands of each mode's own menu.
#include "core/game_tables.h"
#include "core/undo.h"
#include "dialogs/input2_dialog.h"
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
// Turns a percentage into a factor, so 100 leaves the size as it is and 250 gives 2.5.
constexpr double FactorPerPercent = 0.01;

} // namespace

// Needs no selection and opens no undo step, since it only reports a number.
void TEditorClient::CmFirstFreeTag()
{
    const HelpTopicScope topic(HelpTopic::FreeTag);
    ShowNotification("First free tag number: %d", FirstFreeTag());
}

// The order matters: the selection count is checked first, then the dialog runs, and the undo step
// opens last. A refused count or a cancelled dialog therefore returns without an undo step and
// without touching the remembered values.
void TEditorClient::CmRotateScale()
{
    static constexpr int Digits = 5;
    const HelpTopicScope topic(InfoOf(EditMode).rotateTopic);
    // A return inside this lambda ends only the work, so control still passes back through
    // UseCurrentAsSelection.
    UseCurrentAsSelection([this] {
        // A single point has nothing to turn about.
        const bool ofPoints = EditMode == ObjectKind::Things || EditMode == ObjectKind::Vertices;
        if (!CheckSelectionCount(AtLeast(ofPoints ? 2 : 1)))
            return;
        TInput2Dialog dialog(this, Format("%s rotation and scaling", ObjectKindName(EditMode)),
                             Format("Enter rotation angle (0-360) and scale factor (in %%) (1-1000)"),
                             {Format("%d", Remembered.LastRotateAngle), Digits, {0, 360}},
                             {Format("%d", Remembered.LastScalePercent), Digits, {1, 1000}});
        if (!dialog.Execute())
            return;
        // Stored before the transformation, so the next dialog starts from the values accepted
        // here, whatever the mode.
        Remembered.LastRotateAngle = dialog.First().Number();
        Remembered.LastScalePercent = dialog.Second().Number();
        // Lives until the lambda ends and so spans the whole transformation.
        const UndoStep step(MakeUndoLabel("Rotate"));
        // With 90 and 50 entered, this passes 90 * 0.0174533 = 1.570797 radians and a factor of
        // 0.5.
        TransformObjects(EditMode, Selected, Remembered.LastRotateAngle * RadiansPerDegree,
                         Remembered.LastScalePercent * FactorPerPercent);
    });
}

// The label is a Verb, which MakeUndoLabel completes, while a plain string in other commands is
// already the whole label. Ending::Clear is needed because joining removes objects, and numbers
// kept in the selection could then mean others.
void TEditorClient::CmJoinLineDefsAtVertices()
{
    RunOnSelection(
        {.topic = HelpTopic::JoinLineDefs, .needs = AtLeast(1), .undoLabel = Verb{"Delete"}, .ending = Ending::Clear},
        JoinLineDefsAtVertices);
}

void TEditorClient::CmFuseVertices()
{
    // Fusing can change the numbers, so the current object is taken from the result. When there is
    // none, it becomes NoObject rather than a stale number.
    RunOnSelection(
        {.topic = HelpTopic::MergeVertices, .needs = AtLeast(1), .undoLabel = Verb{"Merge"}, .ending = Ending::Clear},
        [this](Selection& vertices) { HighlightedObject = FuseVertices(vertices).value_or(NoObject); });
}

void TEditorClient::CmDivideSector()
{
    // Exactly two is a precondition of the lambda, which reads elements 0 and 1 without a check of
    // its own.
    RunOnSelection({.topic = HelpTopic::SplitSectorAtVertices,
                    .needs = Exactly(2),
                    .undoLabel = "Add LineDef",
                    .ending = Ending::Clear},
                   [](const Selection& vertices) { DivideSector(vertices[0], vertices[1]); });
}

void TEditorClient::CmAddMidVertices()
{
    // The ending stays at its default, Keep, so the split LineDefs remain selected.
    RunOnSelection({.topic = HelpTopic::SplitLineDef, .needs = AtLeast(1), .undoLabel = "Split LineDef"},
                   AddMidVertices);
}

void TEditorClient::CmDivideSectorAlongLineDefs()
{
    RunOnSelection({.topic = HelpTopic::SplitSectorAtLineDefs, .needs = Exactly(2), .undoLabel = "Split Sector"},
                   [](const Selection& lineDefs) { DivideSectorAlongLineDefs(lineDefs[0], lineDefs[1]); });
}

void TEditorClient::CmJoinSectorsAcrossLineDefs()
{
    RunOnSelection(
        {.topic = HelpTopic::JoinSectors, .needs = AtLeast(1), .undoLabel = "Delete LineDef", .ending = Ending::Clear},
        JoinSectorsAcrossLineDefs);
}

void TEditorClient::CmReverseLineDefs()
{
    // Shares ReverseLineDefs with CmSwapSideDefs. The flag is the only difference between the two
    // calls: true here, false there.
    RunOnSelection({.topic = HelpTopic::FlipLineDef, .needs = AtLeast(1), .undoLabel = "Flip LineDef"},
                   [](const Selection& lineDefs) { ReverseLineDefs(lineDefs, true); });
}

void TEditorClient::CmSwapSideDefs()
{
    RunOnSelection({.topic = HelpTopic::SwapSideDefs, .needs = AtLeast(1), .undoLabel = "Swap SideDefs"},
                   [](const Selection& lineDefs) {
                       // Declining skips ReverseLineDefs, so the LineDefs stay as they were.
                       if (Confirm("Warning: The Sector references are also swapped.\n"
                                   "You may get strange results if you don't know what you are doing !"))
                           ReverseLineDefs(lineDefs, false);
                   });
}

void TEditorClient::CmAlignTextureYOffsets()
{
    // The selection holds LineDefs but the offsets belong to SideDefs, so the numbers are
    // converted first.
    RunOnSelection({.topic = HelpTopic::AlignY, .needs = AtLeast(1), .undoLabel = "Align Y offset"},
                   [](const Selection& lineDefs) { AlignTextureYOffsets(SideDefsOfLineDefs(lineDefs)); });
}

void TEditorClient::CmAlignX(const XAlignment& how)
{
    // The lambda holds a reference to the caller's alignment settings, so it must run before this
    // method returns and must not be stored.
    RunOnSelection({.topic = HelpTopic::AlignX, .needs = AtLeast(1), .undoLabel = "Align X offset"},
                   [&](const Selection& lineDefs) { AlignTextureXOffsets(SideDefsOfLineDefs(lineDefs), how); });
}

void TEditorClient::CmBuildDoor()
{
    // Exactly one Sector is required, so Head is the whole selection and no other selected Sector
    // is silently ignored.
    RunOnSelection({.topic = HelpTopic::MakeDoor, .needs = Exactly(1), .undoLabel = "Make door"},
                   [](const Selection& sectors) { BuildDoor(sectors.Head()); });
}

void TEditorClient::CmBuildLift()
{
    RunOnSelection({.topic = HelpTopic::MakeLift, .needs = Exactly(1), .undoLabel = "Make lift"},
                   [](const Selection& sectors) { BuildLift(sectors.Head()); });
}

void TEditorClient::CmSpreadFloorHeights()
{
    // Needs three Sectors or more, unlike the door and lift commands, which take a single one.
    RunOnSelection({.topic = HelpTopic::DistributeFloors, .needs = AtLeast(3), .undoLabel = "Distribute floor"},
                   SpreadFloorHeights);
}

void TEditorClient::CmSpreadCeilingHeights()
{
    RunOnSelection({.topic = HelpTopic::DistributeCeilings, .needs = AtLeast(3), .undoLabel = "Distribute ceiling"},
                   SpreadCeilingHeights);
}

} // namespace varlow
