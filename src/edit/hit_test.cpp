#include "edit/hit_test.h"

#include "core/game_tables.h"
#include "edit/map_view.h"
#include "edit/related_objects.h"

#include <algorithm>
#include <limits>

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

// The first LineDef to the east decides.
int FindSectorAt(MapPoint point)
{
    int sector = NoObject;
    int nearestX = std::numeric_limits<int>::max();
    for (const LineDef& lineDef : LevelLineDefs) {
        const MapPoint start = StartOf(lineDef);
        const MapPoint end = EndOf(lineDef);
        const std::optional<int> x = CrossingAtY(start, end, point.y);
        if (x && *x >= point.x && *x < nearestX) {
            nearestX = *x;
            sector = SectorOn(lineDef, start.y > end.y ? Side::First : Side::Second);
        }
    }
    return sector;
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
