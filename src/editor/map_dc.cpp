/*
 * Draws lines, rectangles and arrows given in map units on a window's device context. The
 * constructor takes the visible map area once and sets the raster operation, which the destructor
 * puts back. Each plot call first tests its bounding box against that area and converts to pixels
 * only when they overlap.
 */
#include "editor/map_dc.h"

#include "edit/map_view.h"

#include <cmath>
#include <map>

namespace varlow {
namespace {

constexpr int ArrowHeadHalfWidth = 8;
constexpr double AngleUnitsPerRadian = 10430.37835;

const TPen& GetCachedPen(Colour colour, int width)
{
    static std::map<std::pair<Colour, int>, TPen> PenCache;
    // try_emplace makes a pen only for a new pair of colour and width. Map entries do not move
    // when others are added, so the returned reference stays valid.
    return PenCache.try_emplace({colour, width}, GetColor16(colour), width).first->second;
}

} // namespace

bool ShowsFineDetail()
{
    constexpr int FirstCoarseDivisor = 6;
    return ZoomDiv < FirstCoarseDivisor;
}

TMapDC::TMapDC(TDC& dc, RasterOp operation)
    : Context(dc), PreviousOperation(dc.SetRasterOp(operation)), View(VisibleMapArea())
{
}

TMapDC::~TMapDC()
{
    Context.SetRasterOp(PreviousOperation);
}

void TMapDC::SelectPen(Colour colour, int width)
{
    // CurColor starts empty, so the first call gets past the comparison and selects a pen.
    if (PenKept || (colour == CurColor && width == CurWidth))
        return;
    Context.SelectPen(GetCachedPen(colour, width));
    CurColor = colour;
    CurWidth = width;
}

void TMapDC::KeepPen(Colour colour)
{
    // The pen must be selected before PenKept is set, since SelectPen ignores every request after
    // that.
    SelectPen(colour);
    PenKept = true;
}

void TMapDC::PlotMapLine(MapPoint from, MapPoint to)
{
    if (Shows(MapBox::Between(from, to)))
        Context.Line(MapToWindow(from), MapToWindow(to));
}

void TMapDC::PlotMapRect(MapPoint corner, MapPoint opposite)
{
    if (!Shows(MapBox::Between(corner, opposite)))
        return;
    const Point first = MapToWindow(corner);
    const Point second = MapToWindow(opposite);
    Context.Rectangle({first.x, first.y, second.x, second.y});
}

void TMapDC::PlotMapArrow(MapPoint from, MapPoint to)
{
    if (!Shows(MapBox::Between(from, to)))
        return;
    const Point tail = MapToWindow(from);
    const Point tip = MapToWindow(to);
    Context.Line(tail, tip);
    // An arrow shorter than a pixel has no direction, and its zero length would be a divisor
    // below.
    if (!ShowsFineDetail() || tail == tip)
        return;

    const int length = static_cast<int>(std::hypot(tail.x - tip.x, tail.y - tip.y));
    // With the tail 100 pixels to the right of the tip, and ToPixels leaving numbers as they are,
    // backX is 100 * 8 / 100 = 8 and backY is 0. The base then lies 16 pixels right of the tip,
    // with a corner 8 pixels to either side of the shaft.
    const int backX = ToPixels((tail.x - tip.x) * ArrowHeadHalfWidth) / length;
    const int backY = ToPixels((tail.y - tip.y) * ArrowHeadHalfWidth) / length;
    const Point base{tip.x + 2 * backX, tip.y + 2 * backY};
    const Point head[] = {{base.x - backY, base.y + backX}, tip, {base.x + backY, base.y - backX}};
    Context.Polyline(head);
}

void TMapDC::PlotMapVector(MapPoint from, int angle, int length)
{
    // The cast wraps any angle into one turn of 65536 units, so -16384 becomes 49152.
    const double radians = static_cast<std::uint16_t>(angle) / AngleUnitsPerRadian;
    PlotMapArrow(from, from + MapPoint{static_cast<int>(std::cos(radians) * length),
                                       static_cast<int>(std::sin(radians) * length)});
}

} // namespace varlow
