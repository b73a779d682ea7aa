#include "build/seg.h"

#include <algorithm>
#include <utility>

namespace varlow {
namespace {

// Halves go away from zero.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t magnitude = (2 * std::abs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

bool IsStrictlyBetween(std::int64_t value, int one, int other)
{
    return std::min(one, other) < value && value < std::max(one, other);
}

} // namespace

// The lines meet at start + along * t, with t = (wall start - start) x wall direction / (along x wall direction). The
// numerators below stay under 2^50 for 16-bit coordinates, and the point is decided before it is made to fit a map:
// a nearly parallel partition meets the wall far away.
std::optional<MapPoint> IntersectPartition(const Seg& partition, const Seg& seg, const Seg& wall)
{
    const MapPoint along = partition.to - partition.from;
    const MapPoint wallAlong = wall.to - wall.from;
    const std::int64_t denominator = Cross(along, wallAlong);
    if (denominator == 0)
        return std::nullopt;
    const std::int64_t numerator = Cross(wall.from - partition.from, wallAlong);
    const std::int64_t x = RoundedQuotient(partition.from.x * denominator + along.x * numerator, denominator);
    const std::int64_t y = RoundedQuotient(partition.from.y * denominator + along.y * numerator, denominator);

    const bool alongX = std::abs(seg.Dx()) >= std::abs(seg.Dy());
    if (alongX ? !IsStrictlyBetween(x, seg.from.x, seg.to.x) : !IsStrictlyBetween(y, seg.from.y, seg.to.y))
        return std::nullopt;
    // A wall at the edge of the map can be met half a unit beyond it.
    if (!std::in_range<std::int16_t>(x) || !std::in_range<std::int16_t>(y))
        return std::nullopt;
    return MapPoint{static_cast<int>(x), static_cast<int>(y)};
}

MapBox ComputeSegBoundingBox(std::span<const Seg> segs)
{
    MapBox box = MapBox::Empty();
    for (const Seg& seg : segs) {
        box.Widen(seg.from);
        box.Widen(seg.to);
    }
    return box;
}

} // namespace varlow
