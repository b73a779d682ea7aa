/*
 * Converts the last recorded mouse pixel to map coordinates, and builds on that the box for
 * finding objects and the readout in the corner.
 */
#include "editor/pointer_position.h"

#include "core/options.h"
#include "core/text.h"
#include "edit/hit_test.h"
#include "edit/map_view.h"
#include "editor/level_drawing.h"

namespace varlow {

MapPoint PointerOnMap()
{
    return WindowToMap({MousePixelX, MousePixelY});
}

int SnapStep()
{
    return OptSnapToGrid ? OptGridSize : 0;
}

MapBox PickBox(Point point)
{
    constexpr int Reach = 4;
    // A pointer at (100, 50) gives the window corners (96, 46) and (104, 54). The reach is in
    // pixels, so the map area covered depends on the zoom.
    return MapBox::Between(WindowToMap({point.x - Reach, point.y - Reach}),
                           WindowToMap({point.x + Reach, point.y + Reach}));
}

int ObjectNear(ObjectKind kind, Point point)
{
    return FindObjectAt(kind, PickBox(point));
}

void DrawPointerCoords(TDC& dc)
{
    constexpr Rgb LightGrey{192, 192, 192};
    // The readout shows the snapped position, so it can differ from the exact one that
    // PointerOnMap returns.
    const MapPoint point = SnapToGrid(PointerOnMap(), SnapStep());
    dc.Text({0, 0}, Format("%+06d, %+06d ", point.x, point.y), MapFont(), LightGrey, TextAlign::Left, BlackRgb);
}

} // namespace varlow
