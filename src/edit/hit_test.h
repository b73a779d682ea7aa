// What lies at a place of the map. Nothing here changes the level.
#pragma once

#include "core/level.h"
#include "edit/geometry.h"
#include "edit/selection.h"

#include <cstdint>
#include <optional>

namespace varlow {

// The lowest-numbered Vertex or LineDef that touches the box, the Thing nearest to its centre among those within reach
// at the present zoom, or the Sector that its centre lies in. NoObject when there is none.
int FindObjectAt(ObjectKind kind, const MapBox& box);
// The same search among the selected objects alone: NoObject when none of them is found. LineDefs and Vertices are
// found as if the others were not there. For Sectors, the selected one whose own LineDefs enclose the centre of the
// box. For Things, the nearest selected one, but only where no other Thing within reach lies nearer to the centre.
int FindSelectedObjectAt(ObjectKind kind, const MapBox& box, const Selection& selected);
int FindSectorAt(MapPoint point);
// The Sector that holds the point half-way between two others, which need not be a point of the map.
int FindSectorBetween(MapPoint from, MapPoint to);

// The objects that lie wholly inside the box, the highest number at the head.
Selection SelectInRectangle(ObjectKind kind, const MapBox& box);

// The x at which the line from `start` to `end` crosses the height y. An end at that very height counts as below it, so
// a path that goes on through a Vertex there crosses once.
inline std::optional<int> CrossingAtY(MapPoint start, MapPoint end, int y)
{
    if ((start.y > y) == (end.y > y))
        return std::nullopt;
    return start.x + static_cast<int>(std::int64_t{y - start.y} * (end.x - start.x) / (end.y - start.y));
}

inline std::optional<int> CrossingAtX(MapPoint start, MapPoint end, int x)
{
    return CrossingAtY({start.y, start.x}, {end.y, end.x}, x);
}

// Never true for a box that lies clear of the line's own bounding box.
inline bool LineDefIntersectsBox(MapPoint start, MapPoint end, const MapBox& box)
{
    if (!box.Overlaps(MapBox::Between(start, end)))
        return false;
    const auto within = [](std::optional<int> value, int low, int high) {
        return value && *value >= low && *value <= high;
    };
    return box.Contains(start) || box.Contains(end) || within(CrossingAtY(start, end, box.minY), box.minX, box.maxX) ||
           within(CrossingAtY(start, end, box.maxY), box.minX, box.maxX) ||
           within(CrossingAtX(start, end, box.minX), box.minY, box.maxY) ||
           within(CrossingAtX(start, end, box.maxX), box.minY, box.maxY);
}

inline bool LineDefIntersectsBox(const LineDef& lineDef, const MapBox& box)
{
    return LineDefIntersectsBox(StartOf(lineDef), EndOf(lineDef), box);
}

} // namespace varlow
