/*
 * Checks object counts and coordinates ahead of an edit, and reports the reason for each no.
 */
#include "edit/level_limits.h"

#include "core/game_tables.h"
#include "edit/object_store.h"
#include "edit/prompts.h"

#include <algorithm>

namespace varlow {

bool HasRoomFor(ObjectKind kind, int count)
{
    // A table may be filled to exactly MaxObjectCount.
    if (ObjectCount(kind) + count <= MaxObjectCount)
        return true;
    Refuse("A level cannot hold more than %d %s.", MaxObjectCount, ObjectKindPluralName(kind));
    return false;
}

bool FitCoordinateRange(std::span<const MapPoint> points)
{
    // The limits themselves are allowed, and an empty span passes.
    if (std::ranges::all_of(points, [](MapPoint point) { return CoordinateRange.Contains(point); }))
        return true;
    Refuse("This would leave the map: coordinates must stay between %d and %d.", CoordinateRange.minX,
           CoordinateRange.maxX);
    return false;
}

} // namespace varlow
