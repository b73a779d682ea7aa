#include "build/seg.h"

#include <cstdlib>

namespace varlow {
namespace {

bool IsNear(MapPoint a, MapPoint b)
{
    return std::abs(a.x - b.x) <= NoSplitDistance && std::abs(a.y - b.y) <= NoSplitDistance;
}

// The c of the line's equation y * dx - x * dy = c.
double LineConstant(const Seg& seg)
{
    return static_cast<double>(seg.from.y) * seg.Dx() - static_cast<double>(seg.from.x) * seg.Dy();
}

} // namespace

std::optional<MapPoint> IntersectPartition(const Seg& partition, const Seg& seg)
{
    const double determinant =
        static_cast<double>(partition.Dy()) * seg.Dx() - static_cast<double>(partition.Dx()) * seg.Dy();
    const double c1 = LineConstant(partition);
    const double c2 = LineConstant(seg);
    const MapPoint crossing{static_cast<int>((partition.Dx() * c2 - seg.Dx() * c1) / determinant),
                            static_cast<int>((partition.Dy() * c2 - seg.Dy() * c1) / determinant)};

    for (const MapPoint end : {seg.from, seg.to, partition.from, partition.to}) {
        if (IsNear(crossing, end))
            return std::nullopt;
    }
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
