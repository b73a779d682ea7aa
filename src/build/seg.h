// Segs, the pieces of LineDef sides that the nodes builder sorts, and how a partition line divides them. The arithmetic
// is exact for all 16-bit coordinates, and what it yields ends up in saved files.
#pragma once

#include "edit/geometry.h"

#include <cstdint>
#include <optional>
#include <span>

namespace varlow {

struct Seg {
    MapPoint from; // where `start` and `end` lie
    MapPoint to;
    std::int16_t start = 0;
    std::int16_t end = 0;
    std::int16_t angle = 0; // 65536 to a turn
    std::int16_t lineDef = 0;
    std::int16_t side = 0;   // 0 runs with the LineDef, 1 against it
    std::int16_t offset = 0; // from where this side of the LineDef begins

    int Dx() const { return to.x - from.x; }
    int Dy() const { return to.y - from.y; }
    bool IsDiagonal() const { return Dx() != 0 && Dy() != 0; }
};

// Positive on the right of the partition, negative on its left, and 0 on its line.
inline std::int64_t SideOfPoint(const Seg& partition, MapPoint point)
{
    return std::int64_t{point.x - partition.from.x} * partition.Dy() -
           std::int64_t{point.y - partition.from.y} * partition.Dx();
}

// Where a seg that has its ends on different sides of the partition is split. Nowhere when the crossing is close to an
// end of either.
std::optional<MapPoint> IntersectPartition(const Seg& partition, const Seg& seg);

struct SegPlace {
    bool right = false;            // the side of the whole seg, or of its first part
    std::optional<MapPoint> split; // from where on it belongs to the other side
};

inline SegPlace PlaceSeg(const Seg& partition, const Seg& seg)
{
    const std::int64_t start = SideOfPoint(partition, seg.from);
    const std::int64_t end = SideOfPoint(partition, seg.to);
    if (static_cast<double>(start) * end < 0)
        return {start > 0, IntersectPartition(partition, seg)};
    const bool sameWay = ((partition.Dx() > 0) == (seg.Dx() > 0)) & ((partition.Dy() > 0) == (seg.Dy() > 0));
    return {start + end + sameWay > 0};
}

MapBox ComputeSegBoundingBox(std::span<const Seg> segs);

} // namespace varlow
