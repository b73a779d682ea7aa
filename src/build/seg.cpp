#include "build/seg.h"

namespace varlow {
namespace {

// The c of the line's equation y * dx - x * dy = c.
double LineConstant(const Seg& seg)
{
    return static_cast<double>(seg.from.y) * seg.Dx() - static_cast<double>(seg.from.x) * seg.Dy();
}

} // namespace

// Every product and sum has fewer than 53 bits, and the quotient is never so close to a whole number that rounding it
// could carry it across one.
MapPoint CrossingPoint(const Seg& line, const Seg& seg)
{
    const double determinant = static_cast<double>(line.Dy()) * seg.Dx() - static_cast<double>(line.Dx()) * seg.Dy();
    const double c1 = LineConstant(line);
    const double c2 = LineConstant(seg);
    return {static_cast<int>((line.Dx() * c2 - seg.Dx() * c1) / determinant),
            static_cast<int>((line.Dy() * c2 - seg.Dy() * c1) / determinant)};
}

std::optional<MapPoint> IntersectPartition(const Seg& partition, const Seg& seg)
{
    const MapPoint crossing = CrossingPoint(partition, seg);
    if (crossing == seg.from || crossing == seg.to)
        return std::nullopt;
    return crossing;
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
