#include "edit/facing.h"

#include "edit/geometry.h"
#include "edit/hit_test.h"

#include <cstdlib>
#include <limits>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace varlow {

namespace {

class Ray {
public:
    explicit Ray(LineDefSide from) : Source(from.lineDef), Origin(MidpointOf(LevelLineDefs[from.lineDef]))
    {
        const LineDef& lineDef = LevelLineDefs[from.lineDef];
        const MapPoint along = EndOf(lineDef) - StartOf(lineDef);
        const MapPoint normal = from.side == Side::First ? MapPoint{along.y, -along.x} : MapPoint{-along.y, along.x};
        Vertical = std::abs(normal.y) > std::abs(normal.x);
        Direction = Mirrored(normal).x > 0 ? 1 : -1;
    }

    bool IsVertical() const { return Vertical; }
    MapPoint Start() const { return Origin; }

    // The candidates come in ascending order.
    LineDefSide FirstSideMet(std::span<const int> candidates) const
    {
        const MapPoint origin = Mirrored(Origin);
        LineDefSide met;
        std::pair nearest{std::numeric_limits<int>::max(), 0};
        for (const int number : candidates) {
            const MapPoint start = Mirrored(StartOf(LevelLineDefs[number]));
            const MapPoint end = Mirrored(EndOf(LevelLineDefs[number]));
            const std::optional<int> crossing = CrossingAtY(start, end, origin.y);
            if (!crossing || number == Source)
                continue;
            // Of LineDefs that the ray meets in one point, the one that leans towards it hides the others.
            const std::pair distance{Direction * (*crossing - origin.x), Direction * (start.x + (end.x - start.x) / 2)};
            if (distance.first > 0 && distance < nearest) {
                nearest = distance;
                const Side side = (start.y < end.y) == (Direction > 0) ? Side::Second : Side::First;
                met = {number, Vertical ? Opposite(side) : side};
            }
        }
        return met;
    }

private:
    // Makes a vertical ray a horizontal one, at the price of exchanging left and right.
    MapPoint Mirrored(MapPoint point) const { return Vertical ? MapPoint{point.y, point.x} : point; }

    int Source;
    MapPoint Origin;
    bool Vertical = false;
    int Direction = 1;
};

} // namespace

int FindFacingSector(int lineDef, Side side)
{
    std::vector<int> everyLineDef(LineDefCount());
    std::iota(everyLineDef.begin(), everyLineDef.end(), 0);
    return SectorOn(Ray({lineDef, side}).FirstSideMet(everyLineDef));
}

FacingIndex::FacingIndex()
{
    for (int number = 0; number < LineDefCount(); ++number) {
        const MapPoint start = StartOf(LevelLineDefs[number]);
        const MapPoint end = EndOf(LevelLineDefs[number]);
        Columns.Add(number, start.x, end.x);
        Rows.Add(number, start.y, end.y);
    }
}

LineDefSide FacingIndex::SideFacing(LineDefSide from) const
{
    const Ray ray(from);
    return ray.FirstSideMet(ray.IsVertical() ? Columns.At(ray.Start().x) : Rows.At(ray.Start().y));
}

} // namespace varlow
