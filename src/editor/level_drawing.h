// The level as each edit mode shows it.
#pragma once

#include "core/colours.h"
#include "core/level.h"
#include "edit/selection.h"
#include "editor/map_dc.h"

namespace varlow {

// A grid step of 0 draws no grid.
void PaintLevelMap(TMapDC& dc, ObjectKind mode, int gridStep);

// Some objects, each exactly as PaintLevelMap draws it. A length label is removed by drawing it again.
void DrawThingList(TMapDC& dc, ObjectKind mode, const Selection& things);
void DrawLineDefList(TMapDC& dc, ObjectKind mode, const Selection& lineDefs, bool showLength);
void DrawVertexList(TMapDC& dc, const Selection& vertices);

Colour GetLineDefColour(ObjectKind mode, const LineDef& lineDef);

// For the texts that are drawn on the map and over it. Its pitch is fixed, since they line up their values with blanks.
const TFont& MapFont();

} // namespace varlow
