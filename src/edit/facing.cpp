/*
 * Finds what a side looks at by sending a ray from the middle of its LineDef. A single question
 * goes through all LineDefs; FacingIndex files them by their extents first, so that a ray is tried
 * only against those filed for its own line.
 */
#include "edit/facing.h"

#include "edit/geometry.h"
#include "edit/numbers.h"
#include "edit/rays.h"

#include <cstdlib>

namespace varlow {

namespace {

// Along the axis that is closer to the side's own direction; at 45 degrees along x.
AxisRay RayFrom(LineDefSide from)
{
    const LineDef& lineDef = LevelLineDefs[from.lineDef];
    const MapPoint along = EndOf(lineDef) - StartOf(lineDef);
    // The first side is on the right of the LineDef. One that runs north, along (0, 64), has the
    // normal (64, 0) there, so the ray goes east.
    const MapPoint normal = from.side == Side::First ? MapPoint{along.y, -along.x} : MapPoint{-along.y, along.x};
    const Heading heading = std::abs(normal.y) > std::abs(normal.x) ? (normal.y > 0 ? Heading::North : Heading::South)
                                                                    : (normal.x > 0 ? Heading::East : Heading::West);
    return AxisRay::FromMiddleOf(lineDef, heading);
}

} // namespace

int FindFacingSector(int lineDef, Side side)
{
    return SectorOn(RayFrom({lineDef, side}).FirstSideMet(NumbersBelow(LineDefCount()), lineDef));
}

FacingIndex::FacingIndex()
{
    for (int number = 0; number < LineDefCount(); ++number) {
        const MapPoint start = StartOf(LevelLineDefs[number]);
        const MapPoint end = EndOf(LevelLineDefs[number]);
        Columns.Add(number, start.x, end.x);
        Rows.Add(number, start.y, end.y);
    }
}

LineDefSide FacingIndex::SideFacing(LineDefSide from) const
{
    const AxisRay ray = RayFrom(from);
    // A vertical ray keeps one x, so the x extents answer it; a horizontal one needs the y
    // extents.
    return ray.FirstSideMet(ray.IsVertical() ? Columns.At(ray.Line()) : Rows.At(ray.Line()), from.lineDef);
}

} // namespace varlow
