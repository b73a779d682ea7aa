// The pointer as the MapView last saw it, in terms of the map.
#pragma once

#include "core/level.h"
#include "edit/geometry.h"
#include "platform/device_context.h"

namespace varlow {

MapPoint PointerOnMap();
// The step that positions snap to, or 0.
int SnapStep();
// The map under a few pixels about a point of the window, where the pointer finds objects.
MapBox PickBox(Point point);
// The object in the pick box, or NoObject.
int ObjectNear(ObjectKind kind, Point point);

// In the top left corner, over whatever is there.
void DrawPointerCoords(TDC& dc);

} // namespace varlow
