#include "edit/hit_test.h"

#include "core/game_tables.h"
#include "edit/map_view.h"
#include "edit/rays.h"
#include "edit/related_objects.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace varlow {

namespace {

constexpr int ThingPickMargin = 2;
constexpr int MinThingPickPixels = 4;

std::int64_t Square(std::int64_t value)
{
    return value * value;
}

int PickRadius(const Thing& thing)
{
    const int radius = ThingTypeRadius(thing.type) + ThingPickMargin;
    return ToPixels(radius) < MinThingPickPixels ? ToMapUnits(MinThingPickPixels) : radius;
}

// Of Things equally near, the last: it is drawn on top.
int FindThingAt(MapPoint point)
{
    int nearest = NoObject;
    std::int64_t nearestSquare = std::numeric_limits<std::int64_t>::max();
    for (int number = 0; number < ThingCount(); ++number) {
        const Thing& thing = LevelThings[number];
        const std::int64_t square = Square(point.x - thing.x) + Square(point.y - thing.y);
        if (square <= nearestSquare && square <= Square(PickRadius(thing))) {
            nearest = number;
            nearestSquare = square;
        }
    }
    return nearest;
}

template <class Record, class Test>
int FindFirst(const Block<Record>& table, Test test)
{
    const Record* found = std::ranges::find_if(table, test);
    return found == table.end() ? NoObject : static_cast<int>(found - table.begin());
}

template <class Record>
Selection SelectPointsIn(const Block<Record>& table, const MapBox& box)
{
    return SelectWhere(table.Count(), [&](int number) { return box.Contains(PositionOf(table[number])); });
}

} // namespace

int FindObjectAt(ObjectKind kind, const MapBox& box)
{
    switch (kind) {
    case ObjectKind::Things:
        return FindThingAt(box.Centre());
    case ObjectKind::LineDefs:
        return FindFirst(LevelLineDefs, [&](const LineDef& lineDef) { return LineDefIntersectsBox(lineDef, box); });
    case ObjectKind::Vertices:
        return FindFirst(LevelVertices, [&](const Vertex& vertex) { return box.Contains(PositionOf(vertex)); });
    case ObjectKind::Sectors:
        return FindSectorAt(box.Centre());
    default:
        return NoObject;
    }
}

int FindSectorAt(MapPoint point)
{
    return FindSectorBetween(point, point);
}

int FindSectorBetween(MapPoint from, MapPoint to)
{
    return SectorOn(AxisRay(from, to, Heading::East).FirstSideMet(std::views::iota(0, LineDefCount())));
}

Selection SelectInRectangle(ObjectKind kind, const MapBox& box)
{
    switch (kind) {
    case ObjectKind::Things:
        return SelectPointsIn(LevelThings, box);
    case ObjectKind::Vertices:
        return SelectPointsIn(LevelVertices, box);
    case ObjectKind::LineDefs:
        return LineDefsBetweenVertices(SelectInRectangle(ObjectKind::Vertices, box));
    case ObjectKind::Sectors:
        return SectorsWithinLineDefs(SelectInRectangle(ObjectKind::LineDefs, box));
    default:
        return {};
    }
}

} // namespace varlow
