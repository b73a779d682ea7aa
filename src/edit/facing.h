// What one side of a LineDef looks at: the first LineDef that a ray from its middle meets, along the axis that is
// closer to the side's own direction.
#pragma once

#include "core/level.h"
#include "edit/sides.h"
#include "edit/strips.h"

namespace varlow {

// The Sector named by the side that is met, or NoObject.
int FindFacingSector(int lineDef, Side side);

// For many such questions. It holds while no Vertex and no end of a LineDef changes.
class FacingIndex {
public:
    FacingIndex();

    // The side that is met. Its LineDef is NoObject when the ray leaves the level.
    LineDefSide SideFacing(LineDefSide from) const;

private:
    Strips Columns;
    Strips Rows;
};

} // namespace varlow
