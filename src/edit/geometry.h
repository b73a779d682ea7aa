// Points and boxes of the map, and the arithmetic whose rounding ends up in saved levels. Lengths are in map units and
// y grows upwards. Nothing here wraps, however far apart two points of a level lie.
#pragma once

#include "core/level.h"

#include <algorithm>
#include <cstdint>

namespace varlow {

// Also the vector from one point to another.
struct MapPoint {
    int x = 0;
    int y = 0;

    constexpr MapPoint operator+(MapPoint other) const { return {x + other.x, y + other.y}; }
    constexpr MapPoint operator-(MapPoint other) const { return {x - other.x, y - other.y}; }
    bool operator==(const MapPoint&) const = default;
};

// Exact for the differences of any two points of a map. The cross product is positive when `other` turns left of `one`.
constexpr std::int64_t Cross(MapPoint one, MapPoint other)
{
    return std::int64_t{one.x} * other.y - std::int64_t{one.y} * other.x;
}

constexpr std::int64_t Dot(MapPoint one, MapPoint other)
{
    return std::int64_t{one.x} * other.x + std::int64_t{one.y} * other.y;
}

// All four edges belong to the box.
struct MapBox {
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;

    // From any two opposite corners.
    static constexpr MapBox Between(MapPoint a, MapPoint b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    static constexpr MapBox Around(MapPoint centre, int reach)
    {
        return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
    }

    // Holds no point until it is widened.
    static constexpr MapBox Empty() { return {INT16_MAX, INT16_MAX, -INT16_MAX, -INT16_MAX}; }

    constexpr void Widen(const MapBox& other)
    {
        *this = {std::min(minX, other.minX), std::min(minY, other.minY), std::max(maxX, other.maxX),
                 std::max(maxY, other.maxY)};
    }
    constexpr void Widen(MapPoint point) { Widen(Around(point, 0)); }

    constexpr MapPoint Centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    constexpr bool Contains(MapPoint point) const
    {
        return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
    }
    constexpr bool Overlaps(const MapBox& other) const
    {
        return other.maxX >= minX && other.minX <= maxX && other.maxY >= minY && other.minY <= maxY;
    }
    bool operator==(const MapBox&) const = default;
};

constexpr MapPoint PositionOf(const Thing& thing)
{
    return {thing.x, thing.y};
}
constexpr MapPoint PositionOf(const Vertex& vertex)
{
    return {vertex.x, vertex.y};
}
inline MapPoint StartOf(const LineDef& lineDef)
{
    return PositionOf(LevelVertices[lineDef.start]);
}
inline MapPoint EndOf(const LineDef& lineDef)
{
    return PositionOf(LevelVertices[lineDef.end]);
}
inline MapPoint MidpointOf(const LineDef& lineDef)
{
    return MapBox::Between(StartOf(lineDef), EndOf(lineDef)).Centre();
}
inline MapBox LevelBounds()
{
    return {LevelMinX, LevelMinY, LevelMaxX, LevelMaxY};
}

// The nearest grid point, halves upwards. The step is a power of two, or 0 for no grid.
constexpr MapPoint SnapToGrid(MapPoint point, int step)
{
    if (step == 0)
        return point;
    return {(point.x + step / 2) & -step, (point.y + step / 2) & -step};
}

// The centre of the points that it is given, of which there must be one at least.
class MeanPoint {
public:
    void Add(MapPoint point);
    bool Empty() const { return Count == 0; }
    MapPoint Value() const;

private:
    std::int64_t SumX = 0;
    std::int64_t SumY = 0;
    int Count = 0;
};

// In 1/65536 of a turn, from -32768 to 32767: 0 is east, 16384 north.
int VectorAngle(int dx, int dy);
int VectorLength(int dx, int dy);
int LengthOf(const LineDef& lineDef);

// Counter-clockwise about (0, 0), by an angle in radians.
MapPoint RotateScaleOffset(MapPoint offset, double angle, double scale);

} // namespace varlow
