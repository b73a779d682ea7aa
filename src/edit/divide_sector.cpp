#include "edit/divide_sector.h"

#include "edit/facing.h"
#include "edit/geometry.h"
#include "edit/hit_test.h"
#include "edit/islands.h"
#include "edit/level_limits.h"
#include "edit/object_store.h"
#include "edit/prompts.h"
#include "edit/sides.h"
#include "edit/topology.h"
#include "edit/transaction.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace varlow {

namespace {

struct Cut {
    int sector;
    int from;
    int to;
};

void RefuseOpenBoundary(const Cut& cut, int stuckAt, bool started)
{
    const std::string reason =
        stuckAt == cut.from && !started
            ? Format("There is no SideDef starting from Vertex #%d on Sector #%d", cut.from, cut.sector)
            : Format("Check if Sector #%d is closed (cannot go past Vertex #%d)", cut.sector, stuckAt);
    Refuse("Cannot find a closed path from Vertex #%d to Vertex #%d.\n %s", cut.from, cut.to, reason);
}

MapPoint DirectionOf(LineDefSide side)
{
    return PositionOf(LevelVertices[side.To()]) - PositionOf(LevelVertices[side.From()]);
}

// Orders the directions out of a Vertex by how far they turn counter-clockwise from the way back to where the walk came
// from. The Sector lies on the right of the walk, so the first way met bounds the corner of the Sector that the walk
// is in. The way back itself comes last, a whole turn round, and so does a side of no length.
class TurnFrom {
public:
    explicit TurnFrom(MapPoint back) : Back(back) {}

    bool Before(MapPoint one, MapPoint other) const
    {
        const int half = HalfOf(one);
        if (half != HalfOf(other))
            return half < HalfOf(other);
        return (half == LeftOfBack || half == RightOfBack) && Cross(one, other) > 0;
    }

private:
    enum { LeftOfBack, AgainstBack, RightOfBack, AlongBack };

    int HalfOf(MapPoint direction) const
    {
        const std::int64_t cross = Cross(Back, direction);
        if (cross != 0)
            return cross > 0 ? LeftOfBack : RightOfBack;
        return Dot(Back, direction) < 0 ? AgainstBack : AlongBack;
    }

    MapPoint Back;
};

// For each Vertex the sides that leave it with the Sector on their right, in the order of their LineDefs.
using WaysOut = std::map<int, Sides>;

std::optional<LineDefSide> FirstWayOut(const WaysOut& waysOut, int vertex, const TurnFrom& turn)
{
    const auto found = waysOut.find(vertex);
    if (found == waysOut.end())
        return std::nullopt;
    return *std::ranges::min_element(found->second, [&](LineDefSide one, LineDefSide other) {
        return turn.Before(DirectionOf(one), DirectionOf(other));
    });
}

bool HasOneWayOut(const WaysOut& waysOut, int vertex)
{
    const auto found = waysOut.find(vertex);
    return found == waysOut.end() || found->second.size() == 1;
}

// The way from one end of the cut to the other, with the Sector on the right. Where the outline passes a Vertex more
// than once, the walk keeps to the corner that it is in, and ends in the corner through which the cut passes. A
// failure is reported.
std::optional<Sides> WalkBoundary(const Cut& cut)
{
    WaysOut waysOut;
    for (const LineDefSide side : SidesFacing(cut.sector))
        waysOut[side.From()].push_back(side);

    const MapPoint start = PositionOf(LevelVertices[cut.from]);
    const MapPoint end = PositionOf(LevelVertices[cut.to]);
    // The walk sets out as if it had come along the cut, so it leaves through the corner that the cut passes.
    MapPoint back = end - start;
    Sides path;
    std::set<std::pair<int, Side>> taken;
    for (int vertex = cut.from;;) {
        const TurnFrom turn(back);
        const std::optional<LineDefSide> way = FirstWayOut(waysOut, vertex, turn);
        if (vertex == cut.to && (!way || HasOneWayOut(waysOut, vertex) || turn.Before(start - end, DirectionOf(*way))))
            return path;
        if (way && !path.empty() && way->lineDef == path.front().lineDef && way->side == path.front().side) {
            Refuse("Vertex #%d is not on the same Sector (#%d) as Vertex #%d", cut.to, cut.sector, cut.from);
            return std::nullopt;
        }
        // Each way is taken only once, which also ends a walk that goes round in a circle.
        if (!way || !taken.emplace(way->lineDef, way->side).second) {
            RefuseOpenBoundary(cut, vertex, !path.empty());
            return std::nullopt;
        }
        path.push_back(*way);
        // A side of no length leaves the walk in the corner where it was.
        if (DirectionOf(*way) != MapPoint{})
            back = MapPoint{} - DirectionOf(*way);
        vertex = way->To();
    }
}

// False when the level has no room.
bool MoveSides(const Sides& sides, int sector, SideDefSharing& sharing)
{
    for (const LineDefSide side : sides) {
        SideDef* sideDef = sharing.Own(side);
        if (!sideDef)
            return false;
        sideDef->sector = sector;
    }
    return true;
}

// An island moves whole as soon as one of its sides sees the Sector, which may be by seeing an island that has moved.
bool MoveIslandsInside(int sector, std::vector<Sides> islands, SideDefSharing& sharing)
{
    const FacingIndex facing;
    const auto seesSector = [&](LineDefSide side) { return SectorOn(facing.SideFacing(side)) == sector; };
    for (bool moved = true; moved;) {
        moved = false;
        for (Sides& island : islands) {
            if (std::ranges::none_of(island, seesSector))
                continue;
            if (!MoveSides(std::exchange(island, {}), sector, sharing))
                return false;
            moved = true;
        }
    }
    return true;
}

// Returns the side that faces the new Sector.
LineDefSide AddDividingLineDef(const Cut& cut, int newSector)
{
    const int number = AddLineDef(cut.from, cut.to);
    LineDef& lineDef = LevelLineDefs[number];
    lineDef.flags = LineDefFlag::TwoSided;
    for (const Side side : BothSides) {
        lineDef.SideDefOn(side) = AddSideDef();
        SideDef& sideDef = LevelSideDefs[lineDef.SideDefOn(side)];
        sideDef.sector = side == Side::First ? cut.sector : newSector;
        sideDef.normalTexture = Name8(NoTexture);
    }
    return {number, Side::Second};
}

bool ShareASector(const LineDef& a, const LineDef& b)
{
    return std::ranges::any_of(BothSides, [&](Side side) {
        const int sector = SectorOn(a, side);
        return sector != NoObject && (sector == SectorOn(b, Side::First) || sector == SectorOn(b, Side::Second));
    });
}

} // namespace

bool DivideSector(int from, int to)
{
    // Half-way exactly: the middle of a box around the cut can lie outside a narrow Sector.
    const Cut cut{FindSectorBetween(PositionOf(LevelVertices[from]), PositionOf(LevelVertices[to])), from, to};
    if (cut.sector == NoObject) {
        Refuse("There is no Sector between Vertex #%d and Vertex #%d", from, to);
        return false;
    }
    std::optional<Sides> boundary = WalkBoundary(cut);
    if (!boundary || !HasRoomFor(ObjectKind::Sectors, 1) || !HasRoomFor(ObjectKind::LineDefs, 1) ||
        !HasRoomFor(ObjectKind::SideDefs, 2))
        return false;

    LevelTransaction transaction;
    const int newSector = AddSector(cut.sector);
    boundary->push_back(AddDividingLineDef(cut, newSector));
    SideDefSharing sharing;
    if (!MoveSides(*boundary, newSector, sharing))
        return false;
    std::vector<Sides> islands = FindIslands(cut.sector, from, to);
    // Where the sides of a level disagree, an island outside the new Sector can still see it.
    std::erase_if(islands, [&](const Sides& island) { return !LiesRightOf(*boundary, island); });
    if (!MoveIslandsInside(newSector, std::move(islands), sharing))
        return false;
    transaction.Commit();
    return true;
}

bool DivideSectorAlongLineDefs(int fromLineDef, int toLineDef)
{
    if (!ShareASector(LevelLineDefs[fromLineDef], LevelLineDefs[toLineDef])) {
        Refuse("LineDefs #%d and #%d are not adjacent to the same Sector", fromLineDef, toLineDef);
        return false;
    }
    LevelTransaction transaction;
    if (!AddMidVertices({toLineDef, fromLineDef}) ||
        !DivideSector(LevelLineDefs[fromLineDef].end, LevelLineDefs[toLineDef].end))
        return false;
    transaction.Commit();
    return true;
}

} // namespace varlow
