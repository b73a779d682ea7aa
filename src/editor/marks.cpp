/*
 * Draws the marks for one object or a whole selection by passing both through MarkObjects, which
 * picks the drawing by kind. For LineDefs and Sectors it then looks up the objects of the other
 * kind that share a tag and marks those too. Because the marks are meant for XOR, a shape drawn an
 * even number of times vanishes, and the sector and tag code works out the parity instead of
 * drawing repeatedly.
 */
#include "editor/marks.h"

#include "core/game_tables.h"

#include <vector>

namespace varlow {
namespace {

constexpr int ThickPen = 3;
constexpr int VertexMarkReach = 14;
constexpr int AngleUnitsPerDegree = 182;

void MarkSquare(TMapDC& dc, MapPoint centre, int reach)
{
    dc.PlotMapRect(centre - MapPoint{reach, reach}, centre + MapPoint{reach, reach});
}

void MarkThings(TMapDC& dc, const Selection& things, Colour colour)
{
    dc.SelectPen(colour);
    for (const int number : things) {
        const Thing& thing = LevelThings[number];
        // A radius of 20 gives a reach of 30 and an arrow of 30 * 10 / 8 = 37, so the arrow sticks
        // out of the square. Multiplying before dividing keeps the fraction from being lost early.
        const int reach = ThingTypeRadius(thing.type) * 3 / 2;
        MarkSquare(dc, PositionOf(thing), reach);
        dc.PlotMapVector(PositionOf(thing), thing.angle * AngleUnitsPerDegree, reach * 10 / 8);
    }
}

void MarkVertices(TMapDC& dc, const Selection& vertices, Colour colour)
{
    dc.SelectPen(colour);
    for (const int number : vertices)
        MarkSquare(dc, PositionOf(LevelVertices[number]), VertexMarkReach);
}

// A thick arrow, with a tick on its first side.
void MarkLineDefs(TMapDC& dc, const Selection& lineDefs, Colour colour)
{
    dc.SelectPen(colour);
    for (const int number : lineDefs) {
        const LineDef& lineDef = LevelLineDefs[number];
        const MapPoint along = EndOf(lineDef) - StartOf(lineDef);
        // Swapping the coordinates and negating one turns the line by a right angle: for a line
        // along (90, 0) the tick runs from the midpoint by (0, -30).
        dc.PlotMapLine(MidpointOf(lineDef), MidpointOf(lineDef) + MapPoint{along.y / 3, -along.x / 3});
    }
    // The arrows have a loop of their own so that the pen changes once, not twice for every
    // LineDef.
    dc.SelectPen(colour, ThickPen);
    for (const int number : lineDefs)
        dc.PlotMapArrow(StartOf(LevelLineDefs[number]), EndOf(LevelLineDefs[number]));
}

void MarkSectors(TMapDC& dc, const Selection& sectors, Colour colour)
{
    // Without this, an empty selection would still cost a pass over all LineDefs of the level.
    if (sectors.Empty())
        return;
    dc.SelectPen(colour, ThickPen);
    for (const LineDef& lineDef : LevelLineDefs) {
        // A line is drawn when exactly one of its sides faces a marked Sector. If both sides face
        // the same marked Sector, the second side is not counted, and the line is drawn once.
        const int first = SectorOn(lineDef, Side::First);
        const int second = SectorOn(lineDef, Side::Second);
        // The border between two marked Sectors would be drawn twice, which in XOR is not at all.
        if (InSelection(sectors, first) != (second != first && InSelection(sectors, second)))
            dc.PlotMapLine(StartOf(lineDef), EndOf(lineDef));
    }
}

// The partners whose tag an odd number of the marked objects carry: the others' marks would cancel out.
template <class Marked, class Partner>
Selection TagPartners(const Selection& marked, const Block<Marked>& table, const Block<Partner>& partners)
{
    std::vector<bool> isOdd;
    for (const int number : marked) {
        if (const int tag = table[number].tag; tag > 0) {
            // The vector is indexed by tag and only ever grows, so parities found earlier are
            // kept. Marked tags 5, 5 and 7 leave isOdd[5] false and isOdd[7] true. Tags of 0 or
            // less link nothing.
            isOdd.resize(std::max<std::size_t>(isOdd.size(), tag + 1));
            isOdd[tag].flip();
        }
    }
    // With no tag among the marked objects the count is 0, and the partners are not scanned.
    return SelectWhere(isOdd.empty() ? 0 : partners.Count(), [&](int number) {
        const int tag = partners[number].tag;
        return tag > 0 && tag < std::ssize(isOdd) && isOdd[tag];
    });
}

void MarkObjects(TMapDC& dc, ObjectKind kind, const Selection& objects, Colour colour)
{
    switch (kind) {
    case ObjectKind::Things:
        return MarkThings(dc, objects, colour);
    case ObjectKind::Vertices:
        return MarkVertices(dc, objects, colour);
    case ObjectKind::LineDefs:
        MarkLineDefs(dc, objects, colour);
        // The partners go straight to MarkSectors, not back through MarkObjects, so their own tags
        // are not followed any further.
        return MarkSectors(dc, TagPartners(objects, LevelLineDefs, LevelSectors), TagPartnerColour);
    case ObjectKind::Sectors:
        MarkSectors(dc, objects, colour);
        return MarkLineDefs(dc, TagPartners(objects, LevelSectors, LevelLineDefs), TagPartnerColour);
    case ObjectKind::SideDefs:
        return;
    }
}

} // namespace

void MarkObject(TMapDC& dc, ObjectKind kind, int number, Colour colour)
{
    if (number != NoObject)
        MarkObjects(dc, kind, {number}, colour);
}

void MarkSelection(TMapDC& dc, ObjectKind kind, const Selection& selection)
{
    MarkObjects(dc, kind, selection, SelectionColour);
}

} // namespace varlow
