// DuplicateObjects. Copies are appended from the head of a selection on, so the copy of its n-th object is the n-th new
// one.
#include "edit/level_limits.h"
#include "edit/object_store.h"
#include "edit/related_objects.h"
#include "edit/transforms.h"

#include <span>
#include <vector>

namespace varlow {

namespace {

// For each object of the kind the number of its copy, or NoObject.
using Copies = std::vector<int>;

template <class Copy>
Copies CopyEach(ObjectKind kind, const Selection& selection, Copy copy)
{
    // Sized before a copy is made, so it is to be indexed by the old numbers only.
    Copies copies(ObjectCount(kind), NoObject);
    for (const int number : selection)
        copies[number] = copy(number);
    return copies;
}

bool CopyThings(const Selection& things)
{
    if (!HasRoomFor(ObjectKind::Things, things.Size()))
        return false;
    for (const int thing : things)
        AddThing(thing, PositionOf(LevelThings[thing]));
    return true;
}

int CopyVertex(int vertex)
{
    return AddVertex(PositionOf(LevelVertices[vertex]));
}

bool CopyVertices(const Selection& vertices)
{
    if (!HasRoomFor(ObjectKind::Vertices, vertices.Size()))
        return false;
    for (const int vertex : vertices)
        CopyVertex(vertex);
    return true;
}

bool CopyLineDefs(const Selection& lineDefs)
{
    const Selection vertices = VerticesOfLineDefs(lineDefs);
    if (!HasRoomFor(ObjectKind::LineDefs, lineDefs.Size()) || !HasRoomFor(ObjectKind::Vertices, vertices.Size()))
        return false;
    const Copies vertexCopies = CopyEach(ObjectKind::Vertices, vertices, CopyVertex);
    // LineDefs that met at a Vertex meet at its copy: if Vertices 1, 2 and 3 become 10, 11 and 12,
    // then 1 to 2 and 2 to 3 become 10 to 11 and 11 to 12.
    for (const int number : lineDefs)
        AddLineDef(vertexCopies[LevelLineDefs[number].start], vertexCopies[LevelLineDefs[number].end], number);
    return true;
}

bool CopySectors(const Selection& sectors)
{
    const Selection lineDefs = LineDefsOfSectors(sectors);
    // Must be read before CopyLineDefs runs. That appends the copies in the order of `lineDefs`,
    // so counting up from here pairs each original with its copy below.
    int lineDefCopy = LineDefCount();
    // CopyLineDefs comes last because it changes the level; it tests the room for its own objects
    // before it adds the first.
    if (!HasRoomFor(ObjectKind::Sectors, sectors.Size()) || !HasRoomFor(ObjectKind::SideDefs, CountSides(lineDefs)) ||
        !CopyLineDefs(lineDefs))
        return false;

    const int firstNewSideDef = SideDefCount();
    for (const int lineDef : lineDefs)
        CopySideDefs(lineDef, lineDefCopy++);

    const Copies sectorCopies = CopyEach(ObjectKind::Sectors, sectors, AddSector);
    // Only the new SideDefs are redirected. One that faces a Sector outside the selection goes on
    // naming that Sector.
    for (SideDef& sideDef : std::span(LevelSideDefs).subspan(firstNewSideDef))
        if (InSelection(sectors, sideDef.sector))
            sideDef.sector = sectorCopies[sideDef.sector];
    return true;
}

bool CopyObjects(ObjectKind kind, const Selection& selection)
{
    switch (kind) {
    case ObjectKind::Things:
        return CopyThings(selection);
    case ObjectKind::Vertices:
        return CopyVertices(selection);
    case ObjectKind::LineDefs:
        return CopyLineDefs(selection);
    case ObjectKind::Sectors:
        return CopySectors(selection);
    default:
        return false;
    }
}

} // namespace

bool DuplicateObjects(ObjectKind kind, Selection& selection)
{
    const int firstCopy = ObjectCount(kind);
    if (!CopyObjects(kind, selection))
        return false;
    ClearSelection(selection);
    // Counts down because AddToSelection puts each at the head, so the lowest new number ends
    // there and the copies keep the order of their originals.
    for (int copy = LastObjectIndex(kind); copy >= firstCopy; --copy)
        AddToSelection(selection, copy);
    return true;
}

} // namespace varlow
