// Copying, moving, rotating and scaling a selection of Things, Vertices, LineDefs or Sectors.
#pragma once

#include "core/level.h"
#include "edit/geometry.h"
#include "edit/selection.h"

namespace varlow {

// Copies in place and selects the copies, in the same order. Copied LineDefs get Vertices of their own and no SideDefs;
// copied Sectors get everything. False when the level has no room, which is reported.
bool DuplicateObjects(ObjectKind kind, Selection& selection);

// A drag: names the point that is grabbed, and then each point to which it is taken. The points are snapped to the grid
// (0 for none), not the objects. False when nothing moved; at the end of the coordinate range the drag just stops.
void BeginTranslation(MapPoint from, int grid);
bool TranslateObjects(ObjectKind kind, const Selection& selection, MapPoint to, int grid);

// About the centre of the objects, counter-clockwise by an angle in radians. What would leave the coordinate range
// is reported and changes nothing.
void TransformObjects(ObjectKind kind, const Selection& selection, double angle, double scale);

} // namespace varlow
