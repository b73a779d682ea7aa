/*
 * Follows the numbers that tie LineDefs to Vertices, SideDefs and Sectors, in both directions.
 * Going from LineDefs to their ends or SideDefs walks just the selection; finding LineDefs or
 * Sectors scans the whole table and tests each entry for membership, which needs no search.
 * ConvertSelection chooses among these functions by the pair of kinds. Nothing here changes the
 * level.
 */
#include "edit/related_objects.h"

#include "edit/object_store.h"

namespace varlow {

Selection SelectAll(ObjectKind kind)
{
    return SelectWhere(ObjectCount(kind), [](int) { return true; });
}

Selection VerticesOfLineDefs(const Selection& lineDefs)
{
    Selection vertices;
    for (const int number : lineDefs) {
        // LineDefs that meet share a Vertex; adding it again leaves it where it is, so it is
        // listed once.
        AddToSelection(vertices, LevelLineDefs[number].start);
        AddToSelection(vertices, LevelLineDefs[number].end);
    }
    return vertices;
}

Selection SideDefsOfLineDefs(const Selection& lineDefs)
{
    Selection sideDefs;
    for (const int number : lineDefs)
        for (const Side side : BothSides)
            if (const int sideDef = LevelLineDefs[number].SideDefOn(side); sideDef != NoObject)
                AddToSelection(sideDefs, sideDef);
    return sideDefs;
}

int CountSides(const Selection& lineDefs)
{
    int count = 0;
    for (const int number : lineDefs)
        for (const Side side : BothSides)
            count += LevelLineDefs[number].SideDefOn(side) != NoObject;
    return count;
}

Selection LineDefsAtVertices(const Selection& vertices)
{
    return SelectWhere(LineDefCount(), [&](int number) {
        const LineDef& lineDef = LevelLineDefs[number];
        return InSelection(vertices, lineDef.start) || InSelection(vertices, lineDef.end);
    });
}

Selection LineDefsBetweenVertices(const Selection& vertices)
{
    return SelectWhere(LineDefCount(), [&](int number) {
        const LineDef& lineDef = LevelLineDefs[number];
        return InSelection(vertices, lineDef.start) && InSelection(vertices, lineDef.end);
    });
}

Selection LineDefsOfSectors(const Selection& sectors)
{
    return SelectWhere(LineDefCount(), [&](int number) { return FacesAnyOf(LevelLineDefs[number], sectors); });
}

bool FacesAnyOf(const LineDef& lineDef, const Selection& sectors)
{
    // A side without a Sector gives NoObject, which is in no selection, so it never matches.
    return InSelection(sectors, SectorOn(lineDef, Side::First)) ||
           InSelection(sectors, SectorOn(lineDef, Side::Second));
}

Selection SectorsWithinLineDefs(const Selection& lineDefs)
{
    // Works by exclusion: a Sector that any unselected LineDef faces is struck out. With three of
    // a room's four walls selected, the fourth marks the room, which is then left out.
    std::vector<bool> reachesOutside(SectorCount());
    for (int number = 0; number < LineDefCount(); ++number) {
        if (InSelection(lineDefs, number))
            continue;
        for (const Side side : BothSides)
            if (const int sector = SectorOn(LevelLineDefs[number], side); sector != NoObject)
                reachesOutside[sector] = true;
    }
    return SelectWhere(SectorCount(), [&](int sector) { return !reachesOutside[sector]; });
}

Selection VerticesOfObjects(ObjectKind kind, const Selection& selection)
{
    switch (kind) {
    case ObjectKind::Vertices:
        return selection;
    case ObjectKind::LineDefs:
        return VerticesOfLineDefs(selection);
    case ObjectKind::Sectors:
        // The corners of a Sector are found through the LineDefs that face it, so those shared
        // with a neighbouring Sector are included.
        return VerticesOfLineDefs(LineDefsOfSectors(selection));
    default:
        return {};
    }
}

Selection ConvertSelection(const Selection& selection, ObjectKind from, ObjectKind to)
{
    using enum ObjectKind;
    if (from == to || selection.Empty())
        return selection;
    if (from == Sectors && to == LineDefs)
        return LineDefsOfSectors(selection);
    if (from == LineDefs && to == Vertices)
        return VerticesOfLineDefs(selection);
    if (from == LineDefs && to == Sectors)
        return SectorsWithinLineDefs(selection);
    if (from == Vertices && to == LineDefs)
        return LineDefsBetweenVertices(selection);
    // Other pairs keep nothing: going from Sectors to Vertices ends up empty, although
    // VerticesOfObjects can make that step.
    return {};
}

} // namespace varlow
