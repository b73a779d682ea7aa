// The MapView: which part of the map the editor window shows, and at which scale. The scale is a ratio of whole
// numbers, n/1 or 1/n, so its steps are exact.
#pragma once

#include "edit/geometry.h"
#include "platform/geometry.h"

namespace varlow {

// The window shows nothing beyond this distance from the origin, on either axis.
inline constexpr int MapSpaceLimit = 14000;
inline constexpr int MapSpaceSize = 2 * MapSpaceLimit;
inline constexpr int MaxZoomScale = 4;

// The map point at the centre of the client area.
extern int MapCentreX;
extern int MapCentreY;
// Pixels = map units * ZoomMul / ZoomDiv. Only the functions below change these three.
extern int ZoomMul;
extern int ZoomDiv;
extern double MinZoomScale;
// Where the last mouse message found the pointer.
extern int MousePixelX;
extern int MousePixelY;
extern int ClientPixelWidth;
extern int ClientPixelHeight;

// As when the program starts: scale 1 about the origin, in a window that has no size yet.
void ResetMapView();

inline int ClientPixelCentreX()
{
    return ClientPixelWidth / 2;
}
inline int ClientPixelCentreY()
{
    return ClientPixelHeight / 2;
}

inline int ToPixels(int mapUnits)
{
    return mapUnits * ZoomMul / ZoomDiv;
}
inline int ToMapUnits(int pixels)
{
    return pixels * ZoomDiv / ZoomMul;
}

inline Point MapToWindow(MapPoint point)
{
    return {ToPixels(point.x - MapCentreX) + ClientPixelCentreX(),
            ToPixels(MapCentreY - point.y) + ClientPixelCentreY()};
}
inline MapPoint WindowToMap(Point point)
{
    return {ToMapUnits(point.x - ClientPixelCentreX()) + MapCentreX,
            ToMapUnits(ClientPixelCentreY() - point.y) + MapCentreY};
}

inline MapBox VisibleMapArea()
{
    return MapBox::Between(WindowToMap({0, 0}), WindowToMap({ClientPixelWidth, ClientPixelHeight}));
}

void SetMapOrigin(MapPoint centre);

double ZoomScale();
// Takes the nearest step that the limits allow.
void SetZoomScale(double scale);
// For a new client size: the window must not show more than the map space.
void UpdateMinZoomScale();
// One step. False when the scale was at its limit.
bool ZoomIn();
bool ZoomOut();

} // namespace varlow
