// A device context that draws in map units through the MapView, and skips what lies wholly outside the window.
#pragma once

#include "core/colours.h"
#include "edit/geometry.h"
#include "platform/device_context.h"

#include <optional>

namespace varlow {

class TMapDC {
public:
    TMapDC(TDC& dc, RasterOp operation);
    ~TMapDC();
    TMapDC(const TMapDC&) = delete;
    TMapDC& operator=(const TMapDC&) = delete;

    // For what is drawn in pixels.
    TDC& Pixels() const { return Context; }
    bool Shows(const MapBox& box) const { return View.Overlaps(box); }
    const MapBox& VisibleArea() const { return View; }

    // Costs nothing when the pen is selected already.
    void SelectPen(Colour colour, int width = 1);
    // From now on everything is drawn in this colour, whichever pen is asked for.
    void KeepPen(Colour colour);

    void PlotMapLine(MapPoint from, MapPoint to);
    void PlotMapRect(MapPoint corner, MapPoint opposite);
    void PlotMapArrow(MapPoint from, MapPoint to);
    // An arrow whose angle is in the units of VectorAngle.
    void PlotMapVector(MapPoint from, int angle, int length);

private:
    TDC& Context;
    RasterOp PreviousOperation;
    MapBox View;
    std::optional<Colour> CurColor;
    int CurWidth = 0;
    bool PenKept = false;
};

// At small scales arrow heads and the crosses of Vertices would only blot the map.
bool ShowsFineDetail();

} // namespace varlow
