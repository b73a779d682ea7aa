// Segs, the pieces of LineDef sides that the nodes builder sorts, and how a partition line divides them. The arithmetic
// is exact for all 16-bit coordinates, and what it yields ends up in saved files.
#pragma once

#include "edit/geometry.h"

#include <cstdint>
#include <cstdlib>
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
    return Cross(point - partition.from, partition.to - partition.from);
}

struct SegPlace {
    bool right = false;      // the side of the whole seg, unless it is split
    bool straddles = false;  // its ends lie strictly on different sides
    bool startRight = false; // the side of its first part, if it is split
};

// A seg that lies on one side, or ends on the line, belongs to that side. One on the partition's line goes right if it
// points the same way. One that straddles the line but is not split goes to the side of its end that lies farther off,
// where most of it lies, and so does the game's search for the Sector under a point, which treats the line as endless.
inline SegPlace PlaceSeg(const Seg& partition, const Seg& seg)
{
    const std::int64_t start = SideOfPoint(partition, seg.from);
    const std::int64_t end = SideOfPoint(partition, seg.to);
    if ((start > 0 && end < 0) || (start < 0 && end > 0)) {
        const bool endIsFarther = std::abs(end) > std::abs(start);
        return {endIsFarther ? end > 0 : start > 0, true, start > 0};
    }
    if (start + end != 0)
        return {start + end > 0, false, start + end > 0};
    const bool sameWay = (partition.Dx() > 0) == (seg.Dx() > 0) && (partition.Dy() > 0) == (seg.Dy() > 0);
    return {sameWay, false, sameWay};
}

// The line of the seg's LineDef, along which every part of it is cut.
inline Seg WallOf(const Seg& seg)
{
    const LineDef& lineDef = LevelLineDefs[seg.lineDef];
    return {.from = StartOf(lineDef), .to = EndOf(lineDef)};
}

// Where a seg that straddles the partition is cut: at the point where the partition's line meets the line of its wall,
// rounded to whole units, so that the parts stay on the wall however often they are cut again. Nowhere when that point
// does not lie strictly between the seg's ends along its longer axis, or x when both are as long: a part of no length,
// or one that turns back, would be left.
std::optional<MapPoint> IntersectPartition(const Seg& partition, const Seg& seg, const Seg& wall);

MapBox ComputeSegBoundingBox(std::span<const Seg> segs);

} // namespace varlow
