/*
 * Reduces an object to one map point and moves the view there. CentreOnObject takes the point from
 * ObjectAnchorPoint and, for a Sector, checks by hit test that it lies in that Sector, falling
 * back on a point near a wall if it does not.
 */
#include "edit/anchors.h"

#include "edit/hit_test.h"
#include "edit/map_view.h"
#include "edit/related_objects.h"

#include <algorithm>

namespace varlow {

namespace {

constexpr int DistanceFromWall = 7;

MapPoint SideDefAnchor(int sideDef)
{
    for (const LineDef& lineDef : LevelLineDefs)
        if (lineDef.firstSideDef == sideDef || lineDef.secondSideDef == sideDef)
            return MidpointOf(lineDef);
    return LevelBounds().Centre();
}

MapPoint SectorAnchor(int sector)
{
    MeanPoint mean;
    // Each wall adds both its ends, so a corner counts once per wall that meets there, whatever
    // the lengths of the walls.
    for (const int number : LineDefsOfSectors({sector})) {
        mean.Add(StartOf(LevelLineDefs[number]));
        mean.Add(EndOf(LevelLineDefs[number]));
    }
    return mean.Empty() ? LevelBounds().Centre() : mean.Value();
}

// The middle of a ring or of an L lies outside it; a point beside its first wall then shows which Sector is meant.
MapPoint PointBesideWall(int sector, MapPoint anchor)
{
    const Selection walls = LineDefsOfSectors({sector});
    // std::ranges::min below needs at least one wall.
    if (walls.Empty())
        return anchor;
    const MapPoint wall = MidpointOf(LevelLineDefs[std::ranges::min(walls)]);
    const MapPoint way = anchor - wall;
    // A way of 70 gives 10 steps, so the point lies 7 from the wall; a way of 10 gives 2, so it
    // lies halfway. The minimum of 2 also prevents a division by zero.
    const int steps = std::max(VectorLength(way.x, way.y) / DistanceFromWall, 2);
    return wall + MapPoint{way.x / steps, way.y / steps};
}

} // namespace

MapPoint ObjectAnchorPoint(ObjectKind kind, int number)
{
    switch (kind) {
    case ObjectKind::Things:
        return PositionOf(LevelThings[number]);
    case ObjectKind::LineDefs:
        return MidpointOf(LevelLineDefs[number]);
    case ObjectKind::SideDefs:
        return SideDefAnchor(number);
    case ObjectKind::Vertices:
        return PositionOf(LevelVertices[number]);
    case ObjectKind::Sectors:
        return SectorAnchor(number);
    }
    return {};
}

void CentreOnObject(ObjectKind kind, int number)
{
    const MapPoint anchor = ObjectAnchorPoint(kind, number);
    const bool misses = kind == ObjectKind::Sectors && FindSectorAt(anchor) != number;
    SetMapOrigin(misses ? PointBesideWall(number, anchor) : anchor);
}

} // namespace varlow
