// Undo and redo by whole-level snapshots, so that no command needs an inverse. At most OptMaxUndo steps are kept.
#pragma once

#include "core/level.h"

#include <string>
#include <string_view>

namespace varlow {

struct UndoRecord {
    std::string description;
    Block<Thing> things;
    Block<Vertex> vertices;
    Block<LineDef> lineDefs;
    Block<SideDef> sideDefs;
    Block<Sector> sectors;
    bool levelChanged = false;
    bool levelGeometryChanged = false;
};

UndoRecord SnapshotLevel(std::string_view description);
void SwapWithUndoRecord(UndoRecord& record);
bool LevelDiffersFromRecord(const UndoRecord& record);

// Both forget every step, a pending one too. The first also raises OptMaxUndo to at least 1.
void ResetUndoStore();
void ReleaseUndoStore();

// A step is kept only if the level changed in between.
void BeginUndoStep(std::string_view description);
void EndUndoStep();
bool UndoRecordingActive();

void UndoOnce();
void RedoOnce();
// The step that Undo or Redo would take, or null.
const UndoRecord* PeekUndoRecord();
const UndoRecord* PeekRedoRecord();

// One undo step around a scope.
class UndoStep {
public:
    explicit UndoStep(std::string_view description) { BeginUndoStep(description); }
    ~UndoStep() { EndUndoStep(); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;
};

} // namespace varlow
