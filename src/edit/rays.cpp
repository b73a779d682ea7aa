#include "edit/rays.h"

#include <utility>

namespace varlow {

// Doubled coordinates of the level stay below 2^17 in size, so every product here stays below 2^54.
AxisRay::Point AxisRay::Turned(MapPoint point) const
{
    const std::int64_t x = std::int64_t{point.x} * 2 - Origin.x;
    const std::int64_t y = std::int64_t{point.y} * 2 - Origin.y;
    switch (Direction) {
    case Heading::East:
        return {x, y};
    case Heading::West:
        return {-x, y};
    case Heading::North:
        return {y, x};
    case Heading::South:
        return {-y, x};
    }
    return {x, y};
}

int AxisRay::Line() const
{
    const int doubled = IsVertical() ? Origin.x : Origin.y;
    return doubled >> 1;
}

std::optional<AxisRay::Crossing> AxisRay::Meet(const LineDef& lineDef) const
{
    Point low = Turned(StartOf(lineDef));
    Point high = Turned(EndOf(lineDef));
    if ((low.y > 0) == (high.y > 0))
        return std::nullopt;
    // Seen along the ray, a LineDef that runs south has its first side towards the origin; a mirror swaps that.
    const bool mirrored = Direction == Heading::West || Direction == Heading::North;
    const bool runsSouth = low.y > 0;
    if (runsSouth)
        std::swap(low, high);
    const Crossing crossing{
        .distance = low.x * high.y - low.y * high.x,
        .lean = high.x - low.x,
        .divisor = high.y - low.y,
        .side = runsSouth != mirrored ? Side::First : Side::Second,
    };
    if (crossing.distance < 0 || (crossing.distance == 0 && !MeetsAtOrigin))
        return std::nullopt;
    return crossing;
}

bool AxisRay::Crossing::IsNearerThan(const Crossing& other) const
{
    const std::int64_t here = distance * other.divisor;
    const std::int64_t there = other.distance * divisor;
    if (here != there)
        return here < there;
    return lean * other.divisor < other.lean * divisor;
}

} // namespace varlow
