// Inserting and deleting the objects of the level, with every reference kept right. Like all editing operations these
// set the change flags, and leave undo and redrawing to their caller.
#pragma once

#include "core/level.h"
#include "edit/geometry.h"
#include "edit/selection.h"

#include <optional>
#include <vector>

namespace varlow {

// New Vertices, and rotated ones, lie on a grid of this step.
inline constexpr int VertexGrid = 8;

int ObjectCount(ObjectKind kind);
// NoObject for an empty table.
int LastObjectIndex(ObjectKind kind);

// Appends a copy of `source`, or for NoObject the kind's defaults, and returns its number. Only Things and Vertices
// take the position. What the level cannot hold is reported and refused.
std::optional<int> AddObject(ObjectKind kind, int source = NoObject, MapPoint position = {});

// The same for callers that have made sure of the limits (see level_limits.h).
int AddThing(int source, MapPoint position);
// Snaps the position down to VertexGrid.
int AddVertex(MapPoint position);
// Where AddVertex puts the Vertex.
constexpr MapPoint SnappedToVertexGrid(MapPoint position)
{
    return {position.x & -VertexGrid, position.y & -VertexGrid};
}
// The new LineDef has no SideDefs.
int AddLineDef(int start, int end, int source = NoObject);
int AddSideDef(int source = NoObject);
int AddSector(int source = NoObject);
// Gives one LineDef copies of the SideDefs of another.
void CopySideDefs(int fromLineDef, int toLineDef);

// Vertices take their LineDefs with them, LineDefs the SideDefs that no other LineDef uses, and Sectors the SideDefs
// that face them. What remains keeps its order. The selection is emptied, since its numbers have lost their meaning.
void RemoveObjects(ObjectKind kind, Selection& selection);
void RemoveObject(ObjectKind kind, int number);
// For each object of a table, its number once `removed` are gone; NoObject for those.
std::vector<int> NumbersAfterRemoval(int count, const Selection& removed);
// Lets a selection follow such a removal, in the same order.
void RenumberSelection(Selection& selection, const std::vector<int>& newNumbers);

// Exchanges the two SideDefs. With `swapEnds` the Vertices too, so that each side still faces the same way.
void ReverseLineDefs(const Selection& lineDefs, bool swapEnds);

// The smallest tag above 0 that no LineDef and no Sector carries.
int FirstFreeTag();

// Sets both change flags.
void MarkGeometryChanged();

} // namespace varlow
