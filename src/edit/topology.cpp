#include "edit/topology.h"

#include "edit/geometry.h"
#include "edit/level_limits.h"
#include "edit/object_store.h"
#include "edit/place_grid.h"
#include "edit/prompts.h"
#include "edit/related_objects.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varlow {

namespace {

// False when the Vertex does not lie between two LineDefs.
bool JoinLineDefsAt(int vertex)
{
    const Selection leaving = SelectWhere(LineDefCount(), [&](int n) { return LevelLineDefs[n].start == vertex; });
    const Selection arriving = SelectWhere(LineDefCount(), [&](int n) { return LevelLineDefs[n].end == vertex; });
    if (leaving.Size() != 1 || arriving.Size() != 1)
        return false;
    LevelLineDefs[arriving.Head()].end = LevelLineDefs[leaving.Head()].end;
    RemoveObject(ObjectKind::Vertices, vertex);
    return true;
}

MapPoint NewVertexOf(int lineDef)
{
    return SnappedToVertexGrid(MidpointOf(LevelLineDefs[lineDef]));
}

// -1, 0 or 1: whether the point lies right of the way from one point to another, on its line, or left of it.
int Turn(MapPoint from, MapPoint to, MapPoint point)
{
    const std::int64_t cross = Cross(to - from, point - from);
    return (cross > 0) - (cross < 0);
}

// Ends included. The segment may have no length.
bool LiesOn(MapPoint point, MapPoint from, MapPoint to)
{
    if (from == to)
        return point == from;
    const MapPoint along = to - from;
    const MapPoint toPoint = point - from;
    return Cross(along, toPoint) == 0 && Dot(toPoint, along) >= 0 && Dot(toPoint, along) <= Dot(along, along);
}

// Whether a half of a split, from an end of the LineDef to its new Vertex, has a point in common with a wall, other
// than that end when the wall ends there too.
bool HalfMeets(MapPoint end, MapPoint middle, MapPoint wallFrom, MapPoint wallTo)
{
    if (wallTo == end)
        std::swap(wallFrom, wallTo);
    if (wallFrom == end)
        return wallTo != end && (LiesOn(wallTo, end, middle) || LiesOn(middle, end, wallTo));
    if (Turn(end, middle, wallFrom) * Turn(end, middle, wallTo) < 0 &&
        Turn(wallFrom, wallTo, end) * Turn(wallFrom, wallTo, middle) < 0)
        return true;
    return LiesOn(wallFrom, end, middle) || LiesOn(wallTo, end, middle) || LiesOn(end, wallFrom, wallTo) ||
           LiesOn(middle, wallFrom, wallTo);
}

// Whether the point lies in the triangle between a LineDef and the two halves that bend it, edges included. A bend
// that touches nothing can still pass over a corner of another Sector, and take that corner's walls to its other side.
bool WithinBend(MapPoint point, MapPoint start, MapPoint middle, MapPoint end)
{
    const int bend = Turn(start, middle, end);
    return bend != 0 && Turn(start, middle, point) != -bend && Turn(middle, end, point) != -bend &&
           Turn(end, start, point) != -bend;
}

// The grid can put the middle of a short LineDef onto one of its ends, which would leave a wall of no length, or
// beyond one, which would fold the two halves onto each other. A Vertex a little off a slanting wall only bends it.
bool NewVertexLiesBetweenEnds(int number)
{
    const LineDef& lineDef = LevelLineDefs[number];
    const MapPoint along = EndOf(lineDef) - StartOf(lineDef);
    const MapPoint toMiddle = NewVertexOf(number) - StartOf(lineDef);
    return Dot(toMiddle, along) > 0 && Dot(toMiddle, along) < Dot(along, along);
}

// The bend that the grid gives a split must not take a wall into other walls or Vertices, which would leave Sectors
// open. Each split is measured against the level as the splits before it in the same selection will have left it.
class SplitPlan {
public:
    // Any of the LineDefs may be split.
    explicit SplitPlan(const Selection& lineDefs)
    {
        // An obstacle has a point in the reach of a split, so what lies outside all of them can be left out.
        MapBox reaches = MapBox::Empty();
        for (const int lineDef : lineDefs)
            reaches.Widen(ReachOf(lineDef));
        for (int vertex = 0; vertex < VertexCount(); ++vertex) {
            const MapPoint point = PositionOf(LevelVertices[vertex]);
            if (reaches.Contains(point))
                Points.Add(vertex, point, point);
        }
        for (int lineDef = 0; lineDef < LineDefCount(); ++lineDef) {
            const MapPoint start = StartOf(LevelLineDefs[lineDef]);
            const MapPoint end = EndOf(LevelLineDefs[lineDef]);
            if (!reaches.Overlaps(MapBox::Between(start, end)))
                continue;
            Walls.Add(lineDef, start, end);
            if (InSelection(lineDefs, lineDef)) {
                const MapPoint middle = NewVertexOf(lineDef);
                Points.Add(VertexCount() + lineDef, middle, middle);
                Walls.Add(lineDef, start, middle);
                Walls.Add(lineDef, middle, end);
            }
        }
        Points.Build();
        Walls.Build();
    }

    // Why the LineDef cannot be split, or nothing. Of several obstacles the one with the lowest number is named,
    // Vertices before walls.
    std::optional<std::string> Obstacle(int lineDef) const
    {
        const MapPoint start = StartOf(LevelLineDefs[lineDef]);
        const MapPoint end = EndOf(LevelLineDefs[lineDef]);
        const MapPoint middle = NewVertexOf(lineDef);
        const MapBox reach = ReachOf(lineDef);

        for (const int vertex : VerticesWithin(reach)) {
            const MapPoint point = VertexAt(vertex);
            if (point == middle)
                return Format("its new Vertex would lie on Vertex #%d", vertex);
            if (point == start || point == end)
                continue;
            if (LiesOn(point, start, middle) || LiesOn(point, middle, end))
                return Format("its halves would pass through Vertex #%d", vertex);
            if (WithinBend(point, start, middle, end))
                return Format("its bend would pass over Vertex #%d", vertex);
        }
        for (const int wall : WallsWithin(reach)) {
            if (wall == lineDef)
                continue;
            const auto [from, to] = WallAt(wall);
            // The other would stay straight, and open a sliver between the two.
            if ((from == start && to == end) || (from == end && to == start))
                return Format("LineDef #%d lies on it", wall);
            if (reach.Overlaps(MapBox::Between(from, to)) &&
                (HalfMeets(start, middle, from, to) || HalfMeets(end, middle, from, to)))
                return Format("its halves would cross or touch LineDef #%d", wall);
        }
        return std::nullopt;
    }

    void Add(int lineDef)
    {
        Planned.push_back({lineDef, NewVertexOf(lineDef)});
        Halved[lineDef] = Planned.size();
    }

private:
    struct Split {
        int lineDef;
        MapPoint middle;
    };

    // Where the LineDef and its halves lie.
    static MapBox ReachOf(int lineDef)
    {
        MapBox reach = MapBox::Between(StartOf(LevelLineDefs[lineDef]), EndOf(LevelLineDefs[lineDef]));
        reach.Widen(NewVertexOf(lineDef));
        return reach;
    }

    // The Vertices that the planned splits add come after those of the level, in the order of the splits.
    MapPoint VertexAt(int vertex) const
    {
        return vertex < VertexCount() ? PositionOf(LevelVertices[vertex]) : Planned[vertex - VertexCount()].middle;
    }
    // The same holds for the second halves. A split LineDef keeps its first half.
    std::pair<MapPoint, MapPoint> WallAt(int wall) const
    {
        if (wall >= LineDefCount()) {
            const Split& split = Planned[wall - LineDefCount()];
            return {split.middle, EndOf(LevelLineDefs[split.lineDef])};
        }
        if (Halved[wall] != 0)
            return {StartOf(LevelLineDefs[wall]), Planned[Halved[wall] - 1].middle};
        return {StartOf(LevelLineDefs[wall]), EndOf(LevelLineDefs[wall])};
    }

    // Every Vertex, planned or not, that may lie in the box, in ascending order.
    std::vector<int> VerticesWithin(const MapBox& box) const
    {
        std::vector<int> vertices;
        for (const int point : Points.Within(box)) {
            if (point < VertexCount())
                vertices.push_back(point);
            else if (const std::size_t split = Halved[point - VertexCount()])
                vertices.push_back(VertexCount() + static_cast<int>(split) - 1);
        }
        std::ranges::sort(vertices);
        return vertices;
    }
    // The same for the walls, the second halves of planned splits among them.
    std::vector<int> WallsWithin(const MapBox& box) const
    {
        std::vector<int> walls;
        for (const int lineDef : Walls.Within(box)) {
            walls.push_back(lineDef);
            if (Halved[lineDef] != 0)
                walls.push_back(LineDefCount() + static_cast<int>(Halved[lineDef]) - 1);
        }
        std::ranges::sort(walls);
        walls.erase(std::unique(walls.begin(), walls.end()), walls.end());
        return walls;
    }

    std::vector<Split> Planned;
    // By LineDef: 0, or one more than the number of its split in Planned.
    std::vector<std::size_t> Halved = std::vector<std::size_t>(LineDefCount());
    // The Vertices of the level by number, and the new Vertex of each LineDef that may be split by VertexCount() and
    // the LineDef's number.
    PlaceGrid Points;
    // Each LineDef, and both halves of one that may be split.
    PlaceGrid Walls;
};

// What the splits found so far take of the level's free places. The first table that they would overfill is the one
// that a refusal names, Vertices before LineDefs before SideDefs, so the search can stop once the LineDefs still to be
// looked at cannot change which that is, or whether there is one.
class SplitRoom {
public:
    explicit SplitRoom(int candidates) : Unsearched(candidates) {}

    void Count(int lineDef, bool split)
    {
        --Unsearched;
        if (split) {
            ++Splits;
            for (const Side side : BothSides)
                Sides += LevelLineDefs[lineDef].SideDefOn(side) != NoObject;
        }
    }

    bool Settled() const
    {
        const auto mayStillOverfill = [&](ObjectKind kind) { return Splits + Unsearched > Free(kind); };
        return Splits > Free(ObjectKind::Vertices) ||
               (!mayStillOverfill(ObjectKind::Vertices) &&
                (Splits > Free(ObjectKind::LineDefs) ||
                 (!mayStillOverfill(ObjectKind::LineDefs) && Sides > Free(ObjectKind::SideDefs))));
    }

    // Tells the user when it does not.
    bool Fits() const
    {
        return HasRoomFor(ObjectKind::Vertices, Splits) && HasRoomFor(ObjectKind::LineDefs, Splits) &&
               HasRoomFor(ObjectKind::SideDefs, Sides);
    }

private:
    static int Free(ObjectKind kind) { return MaxObjectCount - ObjectCount(kind); }

    int Unsearched;
    int Splits = 0;
    int Sides = 0;
};

bool SeparatesSectors(int number)
{
    const LineDef& lineDef = LevelLineDefs[number];
    if (lineDef.firstSideDef == NoObject || lineDef.secondSideDef == NoObject) {
        Refuse("ERROR: LineDef #%d has only one side", number);
        return false;
    }
    if (SectorOn(lineDef, Side::First) == NoObject || SectorOn(lineDef, Side::Second) == NoObject) {
        Refuse("ERROR: LineDef #%d has two sides, but one side is not bound to any Sector", number);
        return false;
    }
    return true;
}

} // namespace

void JoinLineDefsAtVertices(Selection& vertices)
{
    while (!vertices.Empty()) {
        const int vertex = vertices.Head();
        const int countBefore = VertexCount();
        if (JoinLineDefsAt(vertex)) {
            RenumberSelection(vertices, NumbersAfterRemoval(countBefore, {vertex}));
        } else {
            Refuse("Cannot delete Vertex #%d and join the LineDefs. The Vertex must be the start of one LineDef and "
                   "the end of another one",
                   vertex);
            RemoveFromSelection(vertices, vertex);
        }
    }
}

std::optional<int> FuseVertices(Selection& vertices)
{
    Selection merged = std::exchange(vertices, {});
    if (merged.Size() < 2) {
        Refuse("You must select at least two vertices !");
        return std::nullopt;
    }
    const int kept = merged.Head();
    RemoveFromSelection(merged, kept);

    std::vector<int> survivors(VertexCount());
    std::iota(survivors.begin(), survivors.end(), 0);
    for (const int vertex : merged)
        survivors[vertex] = kept;
    const int newNumber = NumbersAfterRemoval(VertexCount(), merged)[kept];
    MergeVertices(std::move(merged), survivors);
    return newNumber;
}

void MergeVertices(Selection merged, const std::vector<int>& survivors)
{
    // A LineDef that would shrink to a point keeps its ends, and so goes with them.
    for (LineDef& lineDef : LevelLineDefs) {
        if (survivors[lineDef.start] != survivors[lineDef.end]) {
            lineDef.start = survivors[lineDef.start];
            lineDef.end = survivors[lineDef.end];
        }
    }
    RemoveObjects(ObjectKind::Vertices, merged);
}

bool AddMidVertices(const Selection& lineDefs)
{
    Selection splittable;
    Selection tooShort;
    // From the tail, so that both keep the order of the selection.
    for (int position = lineDefs.Size() - 1; position >= 0; --position)
        AddToSelection(NewVertexLiesBetweenEnds(lineDefs[position]) ? splittable : tooShort, lineDefs[position]);
    if (tooShort.Size() == 1)
        Refuse("LineDef #%d is too short to be split: its new Vertex would lie on or beyond one of its ends.",
               tooShort.Head());
    else if (tooShort.Size() > 1)
        Refuse("%d LineDefs are too short to be split, LineDef #%d among them: their new Vertices would lie on or "
               "beyond their ends.",
               tooShort.Size(), tooShort.Head());

    SplitPlan plan(splittable);
    SplitRoom room(splittable.Size());
    std::vector<int> blocked;
    std::string firstObstacle;
    for (const int lineDef : splittable) {
        std::optional<std::string> obstacle = plan.Obstacle(lineDef);
        room.Count(lineDef, !obstacle);
        if (!obstacle) {
            plan.Add(lineDef);
        } else {
            if (blocked.empty())
                firstObstacle = std::move(*obstacle);
            blocked.push_back(lineDef);
        }
        if (room.Settled())
            break;
    }
    // What would have been in the way matters no more when nothing is split.
    if (!room.Fits())
        return false;
    for (const int lineDef : blocked)
        RemoveFromSelection(splittable, lineDef);
    if (blocked.size() == 1)
        Refuse("LineDef #%d cannot be split: %s.", blocked.front(), firstObstacle);
    else if (blocked.size() > 1)
        Refuse("%d LineDefs cannot be split, LineDef #%d among them: their halves would run into other LineDefs or "
               "Vertices.",
               static_cast<int>(blocked.size()), blocked.front());

    for (const int lineDef : splittable)
        SplitLineDef(lineDef, AddVertex(MidpointOf(LevelLineDefs[lineDef])));
    return tooShort.Empty() && blocked.empty();
}

int SplitLineDef(int lineDef, int vertex)
{
    const int rest = AddLineDef(vertex, LevelLineDefs[lineDef].end, lineDef);
    LevelLineDefs[lineDef].end = vertex;
    CopySideDefs(lineDef, rest);
    MarkGeometryChanged();
    return rest;
}

bool HasRoomToSplit(const Selection& lineDefs)
{
    return HasRoomFor(ObjectKind::LineDefs, lineDefs.Size()) && HasRoomFor(ObjectKind::SideDefs, CountSides(lineDefs));
}

void FuseSectors(Selection& sectors)
{
    if (sectors.Size() < 2)
        return ClearSelection(sectors);
    const int kept = sectors.Head();
    RemoveFromSelection(sectors, kept);
    for (SideDef& sideDef : LevelSideDefs)
        if (InSelection(sectors, sideDef.sector))
            sideDef.sector = kept;
    RemoveObjects(ObjectKind::Sectors, sectors);
}

void JoinSectorsAcrossLineDefs(Selection& lineDefs)
{
    if (!std::ranges::all_of(lineDefs, SeparatesSectors))
        return;
    for (const int number : lineDefs) {
        Selection sectors{SectorOn(LevelLineDefs[number], Side::First), SectorOn(LevelLineDefs[number], Side::Second)};
        FuseSectors(sectors);
    }
    RemoveObjects(ObjectKind::LineDefs, lineDefs);
}

} // namespace varlow
