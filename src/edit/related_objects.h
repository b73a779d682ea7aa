// From a selection of one kind to the objects of another kind that belong to it, in linear time. Unless a function says
// otherwise, the highest number is the head of its result.
#pragma once

#include "core/level.h"
#include "edit/selection.h"

#include <algorithm>

namespace varlow {

// The same for all LineDefs between two Vertices, whichever way they run.
constexpr int VertexPairKey(int a, int b)
{
    return std::min(a, b) * MaxObjectCount + std::max(a, b);
}

Selection SelectAll(ObjectKind kind);

// Both add from the head of `lineDefs` on, the start before the end and the first side before the second.
Selection VerticesOfLineDefs(const Selection& lineDefs);
Selection SideDefsOfLineDefs(const Selection& lineDefs);
// The sides that have a SideDef. One that is shared counts each time.
int CountSides(const Selection& lineDefs);

// Those with either end, and those with both ends, among the Vertices.
Selection LineDefsAtVertices(const Selection& vertices);
Selection LineDefsBetweenVertices(const Selection& vertices);

// Those with a side that faces one of the Sectors.
Selection LineDefsOfSectors(const Selection& sectors);
bool FacesAnyOf(const LineDef& lineDef, const Selection& sectors);
// Those that no other LineDef faces, which includes the Sectors that have no LineDef at all.
Selection SectorsWithinLineDefs(const Selection& lineDefs);

// The Vertices that move when the objects move. Things have none.
Selection VerticesOfObjects(ObjectKind kind, const Selection& selection);

// What is left of a selection when the edit mode changes.
Selection ConvertSelection(const Selection& selection, ObjectKind from, ObjectKind to);

} // namespace varlow
