// Rays along the axes of the map, and the LineDef that one meets first. Which Sector holds a point, and which one a
// side looks into, both come from here, in exact integer arithmetic.
//
// An end of a LineDef that lies on the ray's line counts as lying on its south side (west side, for a ray that runs
// north or south), so a ray through a Vertex crosses a path that goes on through it once. The ray behaves as if it
// ran a hair's breadth to the north (east) of its line: of LineDefs that it meets in one point, it meets first the one
// that leans furthest back towards its origin, and of LineDefs that lie on one another the lowest-numbered.
#pragma once

#include "core/level.h"
#include "edit/geometry.h"
#include "edit/sides.h"

#include <cstdint>
#include <optional>

namespace varlow {

enum class Heading { East, West, North, South };

class AxisRay {
public:
    // From a point of the map, or from half-way between two.
    AxisRay(MapPoint origin, Heading heading) : AxisRay(origin + origin, heading, true) {}
    AxisRay(MapPoint from, MapPoint to, Heading heading) : AxisRay(from + to, heading, true) {}
    // From the middle of a LineDef, which may lie half-way between two points of the map.
    static AxisRay FromMiddleOf(const LineDef& lineDef, Heading heading)
    {
        return {StartOf(lineDef) + EndOf(lineDef), heading, false};
    }

    bool IsVertical() const { return Direction == Heading::North || Direction == Heading::South; }
    // The map coordinate of the line that the ray runs along, rounded down.
    int Line() const;

    // Whether the ray crosses the LineDef beyond its origin.
    bool Crosses(const LineDef& lineDef) const { return Meet(lineDef).has_value(); }

    // The side of the first LineDef met; its LineDef is NoObject when the ray leaves the level. The numbers come in
    // ascending order, and `passed` is never met.
    template <class Numbers>
    LineDefSide FirstSideMet(const Numbers& lineDefs, int passed = NoObject) const
    {
        LineDefSide met;
        std::optional<Crossing> nearest;
        for (const int number : lineDefs) {
            if (number == passed)
                continue;
            const std::optional<Crossing> crossing = Meet(LevelLineDefs[number]);
            if (crossing && (!nearest || crossing->IsNearerThan(*nearest))) {
                nearest = crossing;
                met = {number, crossing->side};
            }
        }
        return met;
    }

private:
    // In half map units, turned so that the ray runs from (0, 0) towards +x.
    struct Point {
        std::int64_t x;
        std::int64_t y;
    };

    // At distance / divisor along the ray; then leaning by lean / divisor in x for each unit in y.
    struct Crossing {
        std::int64_t distance;
        std::int64_t lean;
        std::int64_t divisor;
        Side side;

        bool IsNearerThan(const Crossing& other) const;
    };

    AxisRay(MapPoint doubledOrigin, Heading heading, bool meetsAtOrigin)
        : Origin(doubledOrigin), Direction(heading), MeetsAtOrigin(meetsAtOrigin)
    {
    }

    Point Turned(MapPoint point) const;
    std::optional<Crossing> Meet(const LineDef& lineDef) const;

    MapPoint Origin;
    Heading Direction;
    // A LineDef through the very origin is met by a ray from a point, and never by one from a LineDef.
    bool MeetsAtOrigin;
};

} // namespace varlow
