/*
 * Finds the object at a place of the level, and the objects that a rectangle takes in. LineDefs
 * and Vertices are tested against the whole box and the lowest number wins, while Things and
 * Sectors are looked up from its centre alone. Sectors are found by a ray to the east, whose first
 * side met tells the Sector. The searches among selected objects use the same tests on fewer
 * candidates, with an extra comparison for Things. The reach of a Thing depends on the zoom, so
 * the same box can give another answer at another scale.
 */
#include "edit/hit_test.h"

#include "core/game_tables.h"
#include "edit/map_view.h"
#include "edit/numbers.h"
#include "edit/rays.h"
#include "edit/related_objects.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace varlow {

namespace {

constexpr int ThingPickMargin = 2;
constexpr int MinThingPickPixels = 4;

// Works in 64 bits, since two points can lie 65535 units apart on an axis and the square of that
// no longer fits an int.
std::int64_t Square(std::int64_t value)
{
    return value * value;
}

int PickRadius(const Thing& thing)
{
    const int radius = ThingTypeRadius(thing.type) + ThingPickMargin;
    // A Thing that would be hard to hit when zoomed out gets a reach of 4 pixels instead. At scale
    // 1/8 a radius of 16 makes 18 units, or 2 pixels, so the reach becomes 4 * 8 = 32 units.
    return ToPixels(radius) < MinThingPickPixels ? ToMapUnits(MinThingPickPixels) : radius;
}

std::int64_t SquareDistance(MapPoint point, const Thing& thing)
{
    return Square(point.x - thing.x) + Square(point.y - thing.y);
}

// Of Things equally near, the highest-numbered: it is drawn on top.
template <class Numbers>
int FindThingAt(MapPoint point, const Numbers& numbers)
{
    int nearest = NoObject;
    std::int64_t nearestSquare = std::numeric_limits<std::int64_t>::max();
    for (const int number : numbers) {
        const Thing& thing = LevelThings[number];
        const std::int64_t square = SquareDistance(point, thing);
        // Equal distances are settled by number and not by order of arrival, because a selection
        // need not be in ascending order.
        const bool nearer = square < nearestSquare || (square == nearestSquare && number > nearest);
        // Each Thing is held against its own reach, so a small one that the point misses does not
        // hide a larger one farther away.
        if (nearer && square <= Square(PickRadius(thing))) {
            nearest = number;
            nearestSquare = square;
        }
    }
    return nearest;
}

// Where another Thing lies nearer, the selected one is not what the pointer is on, however far its reach. One on the
// same spot, as a copy on what it copies, or just as near comes first.
int FindSelectedThingAt(MapPoint point, const Selection& selected)
{
    const int found = FindThingAt(point, selected);
    if (found == NoObject)
        return NoObject;
    // This search finds something whenever the first did, as the selected Thing is among all
    // Things, so the index below is valid. Distances are compared and not numbers: a copy with a
    // higher number on the same spot would otherwise win.
    const int nearest = FindThingAt(point, NumbersBelow(ThingCount()));
    return SquareDistance(point, LevelThings[found]) == SquareDistance(point, LevelThings[nearest]) ? found : NoObject;
}

template <class Record, class Test>
int FindFirst(const Block<Record>& table, Test test)
{
    const Record* found = std::ranges::find_if(table, test);
    return found == table.end() ? NoObject : static_cast<int>(found - table.begin());
}

template <class Record, class Test>
int FindFirstSelected(const Block<Record>& table, const Selection& selected, Test test)
{
    // Runs over the table and not over the selection, so the lowest number is found whatever the
    // order of the selection.
    for (int number = 0; number < table.Count(); ++number)
        if (InSelection(selected, number) && test(table[number]))
            return number;
    return NoObject;
}

// A point lies in one of the Sectors when a ray from it, among their LineDefs alone, meets first a side that faces one
// of them.
int FindSelectedSectorAt(MapPoint point, const Selection& sectors)
{
    const AxisRay ray(point, Heading::East);
    std::vector<int> crossed;
    for (int number = 0; number < LineDefCount(); ++number)
        if (ray.Crosses(LevelLineDefs[number]) && FacesAnyOf(LevelLineDefs[number], sectors))
            crossed.push_back(number);
    const int sector = SectorOn(ray.FirstSideMet(crossed));
    // The LineDef met first may turn its other side to the point. The Sector there is then not a
    // selected one, and the point lies outside.
    return InSelection(sectors, sector) ? sector : NoObject;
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
        return FindThingAt(box.Centre(), NumbersBelow(ThingCount()));
    case ObjectKind::LineDefs:
        return FindFirst(LevelLineDefs, [&](const LineDef& lineDef) { return LineDefIntersectsBox(lineDef, box); });
    case ObjectKind::Vertices:
        return FindFirst(LevelVertices, [&](const Vertex& vertex) { return box.Contains(PositionOf(vertex)); });
    case ObjectKind::Sectors:
        return FindSectorAt(box.Centre());
    // SideDefs have no place of their own on the map.
    default:
        return NoObject;
    }
}

int FindSelectedObjectAt(ObjectKind kind, const MapBox& box, const Selection& selected)
{
    if (selected.Empty())
        return NoObject;
    switch (kind) {
    case ObjectKind::Things:
        return FindSelectedThingAt(box.Centre(), selected);
    case ObjectKind::LineDefs:
        return FindFirstSelected(LevelLineDefs, selected,
                                 [&](const LineDef& lineDef) { return LineDefIntersectsBox(lineDef, box); });
    case ObjectKind::Vertices:
        return FindFirstSelected(LevelVertices, selected,
                                 [&](const Vertex& vertex) { return box.Contains(PositionOf(vertex)); });
    case ObjectKind::Sectors:
        return FindSelectedSectorAt(box.Centre(), selected);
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
    // The ray takes both points, because the middle may fall between whole units: half-way from 0
    // to 1 is 0.5.
    return SectorOn(AxisRay(from, to, Heading::East).FirstSideMet(NumbersBelow(LineDefCount())));
}

Selection SelectInRectangle(ObjectKind kind, const MapBox& box)
{
    switch (kind) {
    case ObjectKind::Things:
        return SelectPointsIn(LevelThings, box);
    case ObjectKind::Vertices:
        return SelectPointsIn(LevelVertices, box);
    case ObjectKind::LineDefs:
        // Both ends inside are enough, since a box that holds two points holds the line between
        // them. Sectors build on this result in turn.
        return LineDefsBetweenVertices(SelectInRectangle(ObjectKind::Vertices, box));
    case ObjectKind::Sectors:
        return SectorsWithinLineDefs(SelectInRectangle(ObjectKind::LineDefs, box));
    default:
        return {};
    }
}

} // namespace varlow
