// Joining and splitting Vertices, LineDefs and Sectors. What cannot be done is reported and changes nothing. A
// selection that is passed by reference holds valid numbers whenever a message is up.
#pragma once

#include "edit/selection.h"

#include <optional>
#include <vector>

namespace varlow {

// Makes one LineDef of the two at each Vertex, and deletes the Vertex. One that does not lie between two LineDefs is
// reported and skipped. The selection is emptied.
void JoinLineDefsAtVertices(Selection& vertices);

// Merges the others into the head, and returns the number that it has afterwards. The selection is emptied.
std::optional<int> FuseVertices(Selection& vertices);
// Hands the LineDefs of each of the `merged` Vertices to its entry in `survivors`, and deletes those Vertices with the
// LineDefs that would have no length left. The other Vertices are their own survivors.
void MergeVertices(Selection merged, const std::vector<int>& survivors);

// Splits each LineDef in the middle. One whose new Vertex would not lie between its ends, or whose halves would cross
// or touch another LineDef or Vertex or bend round one, is left alone and reported, and then the result is false. So it
// is when the level has no room for the halves of the others: then none is split, and none is reported as in the way.
bool AddMidVertices(const Selection& lineDefs);
// The LineDef ends at the Vertex, and a copy goes on from there. The caller has made sure that there is room.
int SplitLineDef(int lineDef, int vertex);
bool HasRoomToSplit(const Selection& lineDefs);

// Merges the others into the head. The selection is emptied.
void FuseSectors(Selection& sectors);
// Deletes two-sided LineDefs; the Sector on the first side of each takes over the other. Unless this is refused, the
// selection is emptied.
void JoinSectorsAcrossLineDefs(Selection& lineDefs);

} // namespace varlow
