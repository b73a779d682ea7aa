/*
 * Keeps the state of the map view and holds the zoom ratio within its limits, the lower of which
 * follows the window size.
 */
#include "edit/map_view.h"

#include <algorithm>
#include <cmath>

namespace varlow {

namespace {

constexpr double InitialMinZoomScale = 0.05;

void ClampZoomScale()
{
    ZoomMul = std::min(ZoomMul, MaxZoomScale);
    // A smaller divisor means a larger scale: with a minimum of 0.05, 1/21 becomes 1/20.
    while (ZoomDiv > 1 && ZoomScale() < MinZoomScale)
        --ZoomDiv;
}

// One term of the ratio shrinks to 1 before the other grows.
bool StepZoom(int& shrinking, int& growing)
{
    const double before = ZoomScale();
    if (shrinking > 1)
        --shrinking;
    else
        ++growing;
    ClampZoomScale();
    // At 4/1 a step in gives 5/1, which the clamp takes back to 4/1, so the result is false.
    return ZoomScale() != before;
}

} // namespace

int MapCentreX = 0;
int MapCentreY = 0;
int ZoomMul = 1;
int ZoomDiv = 1;
double MinZoomScale = InitialMinZoomScale;
int MousePixelX = 0;
int MousePixelY = 0;
int ClientPixelWidth = 0;
int ClientPixelHeight = 0;

void ResetMapView()
{
    MapCentreX = MapCentreY = 0;
    ZoomMul = ZoomDiv = 1;
    MinZoomScale = InitialMinZoomScale;
    MousePixelX = MousePixelY = 0;
    ClientPixelWidth = ClientPixelHeight = 0;
}

void SetMapOrigin(MapPoint centre)
{
    MapCentreX = centre.x;
    MapCentreY = centre.y;
}

double ZoomScale()
{
    return static_cast<double>(ZoomMul) / ZoomDiv;
}

void SetZoomScale(double scale)
{
    // The scale must be above 0. For 0.3 the terms are 1 and 3, from 3.33 rounded.
    ZoomMul = static_cast<int>(std::lround(std::max(scale, 1.0)));
    ZoomDiv = static_cast<int>(std::lround(std::max(1 / scale, 1.0)));
    UpdateMinZoomScale();
}

void UpdateMinZoomScale()
{
    // A longer side of 1400 pixels gives 1400 / 28000 = 0.05.
    MinZoomScale = static_cast<double>(std::max(ClientPixelWidth, ClientPixelHeight)) / MapSpaceSize;
    ClampZoomScale();
}

bool ZoomIn()
{
    return StepZoom(ZoomDiv, ZoomMul);
}

bool ZoomOut()
{
    return StepZoom(ZoomMul, ZoomDiv);
}

} // namespace varlow
