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
#include <utility>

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

    bool IsVertical() const { return Vertical; }
    // The map coordinate of the line that the ray runs along, rounded down.
    int Line() const;

    // Whether the ray crosses the LineDef beyond its origin.
    bool Crosses(const LineDef& lineDef) const { return Straddles(lineDef) && Meet(lineDef).has_value(); }

    // The side of the first LineDef met; its LineDef is NoObject when the ray leaves the level. The numbers come in
    // ascending order, and `passed` is never met.
    template <class Numbers>
    LineDefSide FirstSideMet(const Numbers& lineDefs, int passed = NoObject) const
    {
        LineDefSide met;
        std::optional<Crossing> nearest;
        for (const int number : lineDefs) {
            if (number == passed || !Straddles(LevelLineDefs[number]))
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

    // Across the ray, with its line at 0.
    int Across(MapPoint point) const { return Vertical ? 2 * point.x - Origin.x : 2 * point.y - Origin.y; }
    bool Straddles(const LineDef& lineDef) const
    {
        return (Across(StartOf(lineDef)) > 0) != (Across(EndOf(lineDef)) > 0);
    }

    // At distance / divisor along the ray; then leaning by lean / divisor in x for each unit in y.
    struct Crossing {
        std::int64_t distance;
        std::int64_t lean;
        std::int64_t divisor;
        Side side;

        bool IsNearerThan(const Crossing& other) const;
    };

    AxisRay(MapPoint doubledOrigin, Heading heading, bool meetsAtOrigin)
        : Origin(doubledOrigin),
          Vertical(heading == Heading::North || heading == Heading::South),
          Backwards(heading == Heading::West || heading == Heading::South),
          Mirrored(heading == Heading::West || heading == Heading::North),
          MeetsAtOrigin(meetsAtOrigin)
    {
    }

    Point Turned(MapPoint point) const
    {
        const int along = Vertical ? 2 * point.y - Origin.y : 2 * point.x - Origin.x;
        return {Backwards ? -along : along, Across(point)};
    }

    // Of a LineDef that straddles the ray's line. Doubled coordinates of the level stay below 2^17 in size, so every
    // product here stays below 2^54.
    std::optional<Crossing> Meet(const LineDef& lineDef) const
    {
        Point low = Turned(StartOf(lineDef));
        Point high = Turned(EndOf(lineDef));
        // Seen along the ray, a LineDef that runs south has its first side towards the origin.
        const bool runsSouth = low.y > 0;
        if (runsSouth)
            std::swap(low, high);
        const Crossing crossing{
            .distance = low.x * high.y - low.y * high.x,
            .lean = high.x - low.x,
            .divisor = high.y - low.y,
            .side = runsSouth != Mirrored ? Side::First : Side::Second,
        };
        if (crossing.distance < 0 || (crossing.distance == 0 && !MeetsAtOrigin))
            return std::nullopt;
        return crossing;
    }

    MapPoint Origin;
    bool Vertical;
    bool Backwards;
    // Turning a ray that runs west or north onto one that runs east is a mirror, which swaps the sides.
    bool Mirrored;
    // A LineDef through the very origin is met by a ray from a point, and never by one from a LineDef.
    bool MeetsAtOrigin;
};

} // namespace varlow
