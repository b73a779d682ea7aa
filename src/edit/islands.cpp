#include "edit/islands.h"

#include "edit/geometry.h"
#include "edit/rays.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

namespace varlow {

namespace {

// For each Vertex the indexes of the sides that meet there.
using Junctions = std::multimap<int, int>;

// Every side that can be reached from `first` and is not taken yet. The junctions that are passed are used up.
Sides TakeConnected(int first, const Sides& sides, Junctions& junctions, std::vector<bool>& taken)
{
    Sides connected;
    for (std::vector<int> pending{first}; !pending.empty();) {
        const int index = pending.back();
        pending.pop_back();
        if (taken[index])
            continue;
        taken[index] = true;
        connected.push_back(sides[index]);
        for (const int vertex : {sides[index].From(), sides[index].To()})
            while (const auto neighbour = junctions.extract(vertex))
                pending.push_back(neighbour.mapped());
    }
    return connected;
}

bool IsClosedAt(int vertex, const Sides& sides)
{
    return std::ranges::count(sides, vertex, &LineDefSide::From) == std::ranges::count(sides, vertex, &LineDefSide::To);
}

bool IsClockwise(const Sides& loop)
{
    std::int64_t doubleArea = 0;
    for (const LineDefSide side : loop) {
        const Vertex from = LevelVertices[side.From()];
        const Vertex to = LevelVertices[side.To()];
        doubleArea += std::int64_t{from.x} * to.y - std::int64_t{to.x} * from.y;
    }
    return doubleArea <= 0;
}

bool Encloses(const Sides& loop, const AxisRay& ray)
{
    const auto crossed = [&](LineDefSide side) { return ray.Crosses(LevelLineDefs[side.lineDef]); };
    return std::ranges::count_if(loop, crossed) % 2 == 1;
}

} // namespace

std::vector<Sides> FindIslands(int sector, int cutStart, int cutEnd)
{
    const Sides sides = SidesFacing(sector);
    // The ends of the cut connect nothing, so that a pillar which touches one stays apart from the boundary.
    Junctions junctions;
    for (int index = 0; index < std::ssize(sides); ++index)
        for (const int vertex : {sides[index].From(), sides[index].To()})
            if (vertex != cutStart && vertex != cutEnd)
                junctions.emplace(vertex, index);

    std::vector<Sides> islands;
    std::vector<bool> taken(sides.size());
    for (int first = 0; first < std::ssize(sides); ++first)
        if (Sides group = TakeConnected(first, sides, junctions, taken); !group.empty() && IsClosedAt(cutEnd, group))
            islands.push_back(std::move(group));
    return islands;
}

bool LiesRightOf(const Sides& loop, const Sides& island)
{
    const bool clockwise = IsClockwise(loop);
    return std::ranges::any_of(island, [&](LineDefSide side) {
        return Encloses(loop, AxisRay::FromMiddleOf(LevelLineDefs[side.lineDef], Heading::East)) == clockwise;
    });
}

} // namespace varlow
