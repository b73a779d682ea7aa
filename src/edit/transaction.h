// For an operation that can learn only on the way that it must refuse.
#pragma once

#include "core/undo.h"
#include "edit/geometry.h"

namespace varlow {

// Puts the level back, with its flags and bounds, unless it was committed.
class LevelTransaction {
public:
    LevelTransaction() = default;
    ~LevelTransaction()
    {
        if (Committed)
            return;
        SwapWithUndoRecord(Before);
        LevelMinX = Bounds.minX;
        LevelMinY = Bounds.minY;
        LevelMaxX = Bounds.maxX;
        LevelMaxY = Bounds.maxY;
    }
    LevelTransaction(const LevelTransaction&) = delete;
    LevelTransaction& operator=(const LevelTransaction&) = delete;

    void Commit() { Committed = true; }

private:
    UndoRecord Before = SnapshotLevel({});
    MapBox Bounds = LevelBounds();
    bool Committed = false;
};

} // namespace varlow
