// The one map point that stands for an object.
#pragma once

#include "core/level.h"
#include "edit/geometry.h"

namespace varlow {

// Its position or its middle. The centre of the level for a SideDef or a Sector that no LineDef leads to.
MapPoint ObjectAnchorPoint(ObjectKind kind, int number);

// Makes the object the centre of the MapView. Repainting and the scroll bars are left to the caller.
void CentreOnObject(ObjectKind kind, int number);

} // namespace varlow
