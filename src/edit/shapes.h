// The standard shapes. In empty space a shape is a new room; inside a Sector it is a pillar. One that the level cannot
// hold, or a polygon so small that the grid would put corners on one another, is reported and changes nothing.
#pragma once

#include "edit/geometry.h"

namespace varlow {

void InsertRectangle(MapPoint centre, int width, int height);
void InsertPolygon(MapPoint centre, int sideCount, int radius);

} // namespace varlow
