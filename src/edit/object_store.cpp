/*
 * Counts, appends, copies and reverses the objects of the level. AddObject checks the limits and
 * then hands over to the function for its kind. Those functions do not check for themselves,
 * beyond an assertion in Append, so whoever calls them directly must have asked first. Append sets
 * LevelChanged, and the functions for Vertices and SideDefs set LevelGeometryChanged besides.
 */
#include "edit/object_store.h"

#include "core/options.h"
#include "edit/level_limits.h"

#include <algorithm>
#include <utility>

namespace varlow {

namespace {

constexpr int DefaultThingType = 3004;
constexpr int FullLight = 255;

// The caller must have made sure of room. The number returned is that of the last record, and
// holds until a removal renumbers the table.
template <class Record>
int Append(Block<Record>& table, const Record& record)
{
    assert(table.Count() < MaxObjectCount);
    table.Append(record);
    LevelChanged = true;
    return table.Count() - 1;
}

// Litter behind the end of a name is not handed on to a copy.
void Tidy(Name8& name)
{
    name = Name8(name.Text());
}

Thing DefaultThing()
{
    return {.type = DefaultThingType, .flags = ThingFlag::Skill12 | ThingFlag::Skill3 | ThingFlag::Skill45};
}

SideDef DefaultSideDef()
{
    // Faces the highest-numbered Sector, which is the newest one as records are added at the end.
    // Without Sectors the reference is NoObject.
    return {.upperTexture = Name8(NoTexture),
            .lowerTexture = Name8(NoTexture),
            .normalTexture = Name8(OptDefaultWallTexture),
            .sector = static_cast<std::int16_t>(LastObjectIndex(ObjectKind::Sectors))};
}

Sector DefaultSector()
{
    return {.floorHeight = static_cast<std::int16_t>(OptDefaultFloorHeight),
            .ceilingHeight = static_cast<std::int16_t>(OptDefaultCeilingHeight),
            .floorTexture = Name8(OptDefaultFloorTexture),
            .ceilingTexture = Name8(OptDefaultCeilingTexture),
            .light = FullLight};
}

} // namespace

int ObjectCount(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Things:
        return ThingCount();
    case ObjectKind::LineDefs:
        return LineDefCount();
    case ObjectKind::SideDefs:
        return SideDefCount();
    case ObjectKind::Vertices:
        return VertexCount();
    case ObjectKind::Sectors:
        return SectorCount();
    }
    return 0;
}

int LastObjectIndex(ObjectKind kind)
{
    return ObjectCount(kind) - 1;
}

std::optional<int> AddObject(ObjectKind kind, int source, MapPoint position)
{
    const bool hasPosition = kind == ObjectKind::Things || kind == ObjectKind::Vertices;
    // The position matters only for the kinds that have one. The count is asked first and a no
    // ends the test, so the user is given one reason and not two.
    if (!HasRoomFor(kind, 1) || (hasPosition && !FitCoordinateRange({&position, 1})))
        return std::nullopt;

    switch (kind) {
    case ObjectKind::Things:
        return AddThing(source, position);
    case ObjectKind::LineDefs:
        // Without a source the LineDef runs from the first Vertex to the last. With one it lies
        // between the same Vertices, but has no SideDefs yet.
        return source == NoObject ? AddLineDef(0, LastObjectIndex(ObjectKind::Vertices))
                                  : AddLineDef(LevelLineDefs[source].start, LevelLineDefs[source].end, source);
    case ObjectKind::SideDefs:
        return AddSideDef(source);
    case ObjectKind::Vertices:
        return AddVertex(position);
    case ObjectKind::Sectors:
        return AddSector(source);
    }
    return std::nullopt;
}

int AddThing(int source, MapPoint position)
{
    // Works on a copy of the record, so the source keeps its own position.
    Thing thing = source == NoObject ? DefaultThing() : LevelThings[source];
    thing.x = position.x;
    thing.y = position.y;
    return Append(LevelThings, thing);
}

int AddVertex(MapPoint position)
{
    // Rounds towards the lower value on both sides of the origin: 13 becomes 8, and -3 becomes -8.
    // The lowest coordinate, -32768, is itself a multiple of 8, so a position within the range
    // stays in it.
    const MapPoint snapped = SnappedToVertexGrid(position);
    const Vertex vertex{static_cast<std::int16_t>(snapped.x), static_cast<std::int16_t>(snapped.y)};
    // Uses the snapped position, since the bounds must cover the Vertex where it really lies.
    WidenLevelBounds(vertex.x, vertex.y);
    LevelGeometryChanged = true;
    return Append(LevelVertices, vertex);
}

int AddLineDef(int start, int end, int source)
{
    LineDef lineDef = source == NoObject ? LineDef{.flags = LineDefFlag::Impassable} : LevelLineDefs[source];
    lineDef.start = start;
    lineDef.end = end;
    // A copied LineDef would otherwise share the SideDefs of its source, and a change to one would
    // show on both. CopySideDefs gives it its own.
    lineDef.firstSideDef = lineDef.secondSideDef = NoObject;
    return Append(LevelLineDefs, lineDef);
}

int AddSideDef(int source)
{
    SideDef sideDef = source == NoObject ? DefaultSideDef() : LevelSideDefs[source];
    Tidy(sideDef.upperTexture);
    Tidy(sideDef.lowerTexture);
    Tidy(sideDef.normalTexture);
    LevelGeometryChanged = true;
    return Append(LevelSideDefs, sideDef);
}

int AddSector(int source)
{
    // The whole record is taken over, so a copy carries the tag of its source too.
    Sector sector = source == NoObject ? DefaultSector() : LevelSectors[source];
    Tidy(sector.floorTexture);
    Tidy(sector.ceilingTexture);
    return Append(LevelSectors, sector);
}

void CopySideDefs(int fromLineDef, int toLineDef)
{
    // Adds up to two SideDefs, for which the caller must have made sure of room. A side that the
    // source lacks is left as it is on the target.
    for (const Side side : BothSides)
        if (const int sideDef = LevelLineDefs[fromLineDef].SideDefOn(side); sideDef != NoObject)
            LevelLineDefs[toLineDef].SideDefOn(side) = AddSideDef(sideDef);
}

void ReverseLineDefs(const Selection& lineDefs, bool swapEnds)
{
    // A number that came twice would be turned back again, so each may occur only once.
    for (const int number : lineDefs) {
        LineDef& lineDef = LevelLineDefs[number];
        std::swap(lineDef.firstSideDef, lineDef.secondSideDef);
        if (swapEnds)
            std::swap(lineDef.start, lineDef.end);
    }
    MarkGeometryChanged();
}

int FirstFreeTag()
{
    // Serves as a set of tags here, not of object numbers. Tags below 0 are entered as 0, which
    // the search never asks for as it starts at 1.
    Selection used;
    for (const LineDef& lineDef : LevelLineDefs)
        AddToSelection(used, std::max<int>(lineDef.tag, 0));
    for (const Sector& sector : LevelSectors)
        AddToSelection(used, std::max<int>(sector.tag, 0));

    int tag = 1;
    // With the tags 1, 2 and 4 in use this stops at 3.
    while (InSelection(used, tag))
        ++tag;
    return tag;
}

void MarkGeometryChanged()
{
    LevelChanged = LevelGeometryChanged = true;
}

} // namespace varlow
