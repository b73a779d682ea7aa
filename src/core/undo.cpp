/*
 * Records changes to the level as whole snapshots and swaps them in and out. BeginUndoStep sets a
 * snapshot aside as pending, and EndUndoStep moves it into the list if the level differs from it
 * by then. Undo and redo exchange the level with a record, so the same record holds the state
 * before a step and, once undone, the state after it. The list, the current index and the pending
 * record belong together and are cleared together.
 */
#include "core/undo.h"

#include "core/messages.h"
#include "core/options.h"

#include <deque>
#include <optional>
#include <utility>

namespace varlow {

namespace {

constexpr int MaxDescriptionLength = 79;

// Oldest first. The records up to the current one can be undone, those after it redone.
std::deque<UndoRecord> UndoRecords;
// The record that undo takes next, or -1 when there is none.
int UndoCurrentIndex = -1;
std::optional<UndoRecord> PendingUndoRecord;

void PushUndoRecord(UndoRecord record)
{
    // A new step makes the undone ones unreachable. With five records and index 2, three stay and
    // the new one gets index 3.
    UndoRecords.resize(UndoCurrentIndex + 1);
    UndoRecords.push_back(std::move(record));
    while (std::ssize(UndoRecords) > std::max(OptMaxUndo, 1))
        UndoRecords.pop_front();
    UndoCurrentIndex = static_cast<int>(UndoRecords.size()) - 1;
}

const UndoRecord* RecordAt(int index)
{
    // Index -1 and the index just past the end are ordinary questions here: they mean nothing to
    // undo and nothing to redo.
    return index >= 0 && index < std::ssize(UndoRecords) ? &UndoRecords[index] : nullptr;
}

} // namespace

UndoRecord SnapshotLevel(std::string_view description)
{
    return {.description = std::string(FirstCharacters(description, MaxDescriptionLength)),
            .things = LevelThings,
            .vertices = LevelVertices,
            .lineDefs = LevelLineDefs,
            .sideDefs = LevelSideDefs,
            .sectors = LevelSectors,
            .levelChanged = LevelChanged,
            .levelGeometryChanged = LevelGeometryChanged};
}

// Swapping twice restores both sides. The description stays where it is, so it names the step in
// either direction.
void SwapWithUndoRecord(UndoRecord& record)
{
    LevelThings.swap(record.things);
    LevelVertices.swap(record.vertices);
    LevelLineDefs.swap(record.lineDefs);
    LevelSideDefs.swap(record.sideDefs);
    LevelSectors.swap(record.sectors);
    std::swap(LevelChanged, record.levelChanged);
    std::swap(LevelGeometryChanged, record.levelGeometryChanged);
}

bool LevelDiffersFromRecord(const UndoRecord& record)
{
    return LevelChanged != record.levelChanged || LevelGeometryChanged != record.levelGeometryChanged ||
           LevelThings != record.things || LevelVertices != record.vertices || LevelLineDefs != record.lineDefs ||
           LevelSideDefs != record.sideDefs || LevelSectors != record.sectors;
}

void ResetUndoStore()
{
    OptMaxUndo = std::max(OptMaxUndo, 1);
    ReleaseUndoStore();
}

void ReleaseUndoStore()
{
    UndoRecords.clear();
    UndoCurrentIndex = -1;
    PendingUndoRecord.reset();
}

void BeginUndoStep(std::string_view description)
{
    // Steps do not nest: the snapshot already pending is kept, not replaced.
    if (UndoRecordingActive())
        return ShowNotification("Progam bug in UNDO recording (start)");
    PendingUndoRecord = SnapshotLevel(description);
}

void EndUndoStep()
{
    if (!PendingUndoRecord)
        return ShowNotification("Progam bug in UNDO recording (stop)");
    if (LevelDiffersFromRecord(*PendingUndoRecord))
        PushUndoRecord(std::move(*PendingUndoRecord));
    // Needed after the move as well, since an optional that was moved from still has a value and
    // recording would seem active.
    PendingUndoRecord.reset();
}

bool UndoRecordingActive()
{
    return PendingUndoRecord.has_value();
}

void UndoOnce()
{
    if (!PeekUndoRecord()) {
        PlayBeep();
        return ShowNotification("No more UNDO structs (BUG!)");
    }
    // From index 2 this swaps record 2 and leaves index 1; redo then steps to 2 and swaps the same
    // record back.
    SwapWithUndoRecord(UndoRecords[UndoCurrentIndex--]);
}

void RedoOnce()
{
    if (!PeekRedoRecord()) {
        PlayBeep();
        return ShowNotification("No more REDO structs (BUG!)");
    }
    SwapWithUndoRecord(UndoRecords[++UndoCurrentIndex]);
}

const UndoRecord* PeekUndoRecord()
{
    return RecordAt(UndoCurrentIndex);
}

const UndoRecord* PeekRedoRecord()
{
    return RecordAt(UndoCurrentIndex + 1);
}

} // namespace varlow
