#include "edit/topology.h"

#include "edit/level_limits.h"
#include "edit/object_store.h"
#include "edit/prompts.h"
#include "edit/related_objects.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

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

// The grid can put the middle of a short LineDef onto one of its ends, which would leave a wall of no length, or
// beyond one, which would fold the two halves onto each other. A Vertex a little off a slanting wall only bends it.
bool NewVertexLiesBetweenEnds(int number)
{
    const LineDef& lineDef = LevelLineDefs[number];
    const MapPoint along = EndOf(lineDef) - StartOf(lineDef);
    const MapPoint toMiddle = SnappedToVertexGrid(MidpointOf(lineDef)) - StartOf(lineDef);
    const auto dot = [](MapPoint one, MapPoint other) {
        return std::int64_t{one.x} * other.x + std::int64_t{one.y} * other.y;
    };
    return dot(toMiddle, along) > 0 && dot(toMiddle, along) < dot(along, along);
}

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
        Refuse("LineDef #%d is too short to be split: its new Vertex would lie on one of its ends.", tooShort.Head());
    else if (tooShort.Size() > 1)
        Refuse("%d LineDefs are too short to be split, LineDef #%d among them: their new Vertices would lie on their "
               "ends.",
               tooShort.Size(), tooShort.Head());
    if (!HasRoomFor(ObjectKind::Vertices, splittable.Size()) || !HasRoomToSplit(splittable))
        return false;
    for (const int lineDef : splittable)
        SplitLineDef(lineDef, AddVertex(MidpointOf(LevelLineDefs[lineDef])));
    return tooShort.Empty();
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
