/*
 * Edits and searches the level by walking its whole tables, with no index to keep in step.
 * PlainRemove renumbers what pointed past the gap and takes along what cannot outlive the object:
 * a Vertex its LineDefs, a LineDef the SideDefs that no other uses. Both Sector queries are one
 * PlainRay with different origins. PlainAutoMerge merges Vertices, splits LineDefs and then merges
 * LineDefs, as each step can make work for the next. Numbers held elsewhere go stale after a
 * removal; the list given to PlainAutoMerge is renumbered.
 */
#include "plain_scans.h"

#include "core/messages.h"
#include "edit/hit_test.h"
#include "edit/object_store.h"
#include "edit/topology.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace varlow::test {
namespace {

template <class Record>
void Erase(Block<Record>& table, int number)
{
    std::shift_left(table.begin() + number, table.end(), 1);
    table.Resize(table.Count() - 1);
}

// With 4 removed, 4 becomes NoObject, 5 becomes 4 and 3 stays. NoObject stays too, being lower
// than the number of an object.
void Follow(auto& reference, int removed)
{
    reference = reference == removed ? NoObject : reference - (reference > removed);
}

void RemoveSideDef(int number)
{
    Erase(LevelSideDefs, number);
    for (LineDef& lineDef : LevelLineDefs)
        for (const Side side : BothSides)
            Follow(lineDef.SideDefOn(side), number);
}

void RemoveLineDef(int number)
{
    for (const Side side : BothSides) {
        // The side is cleared before the search, so the LineDef's own use does not count. When
        // both sides share one SideDef, the first pass still finds it on the second side and
        // leaves it for the second pass.
        const int sideDef = std::exchange(LevelLineDefs[number].SideDefOn(side), NoObject);
        const auto usesIt = [&](const LineDef& other) {
            return other.firstSideDef == sideDef || other.secondSideDef == sideDef;
        };
        if (sideDef != NoObject && std::ranges::none_of(LevelLineDefs, usesIt))
            RemoveSideDef(sideDef);
    }
    Erase(LevelLineDefs, number);
}

void RemoveVertex(int number)
{
    // Downwards, because RemoveLineDef moves the higher numbers down by one, and those have been
    // dealt with already.
    for (int lineDef = LineDefCount() - 1; lineDef >= 0; --lineDef) {
        Follow(LevelLineDefs[lineDef].start, number);
        Follow(LevelLineDefs[lineDef].end, number);
        if (LevelLineDefs[lineDef].start == NoObject || LevelLineDefs[lineDef].end == NoObject)
            RemoveLineDef(lineDef);
    }
    Erase(LevelVertices, number);
}

void RemoveSector(int number)
{
    for (int sideDef = SideDefCount() - 1; sideDef >= 0; --sideDef) {
        if (LevelSideDefs[sideDef].sector == number)
            RemoveSideDef(sideDef);
        else
            Follow(LevelSideDefs[sideDef].sector, number);
    }
    Erase(LevelSectors, number);
}

MapBox Near(int vertex)
{
    return MapBox::Around(PositionOf(LevelVertices[vertex]), 3);
}

int FirstTwin(int vertex)
{
    for (int other = 0; other < VertexCount(); ++other)
        if (other != vertex && Near(vertex).Contains(PositionOf(LevelVertices[other])))
            return other;
    return NoObject;
}

// A LineDef between the two Vertices, or with both ends on the one that goes, would be left
// without length. It keeps an end on that Vertex, so removing the Vertex removes it as well.
void MergeInto(int twin, int vertex)
{
    for (LineDef& lineDef : LevelLineDefs) {
        if (lineDef.start == vertex && lineDef.end != vertex && lineDef.end != twin)
            lineDef.start = twin;
        else if (lineDef.end == vertex && lineDef.start != twin)
            lineDef.end = twin;
    }
    PlainRemove(ObjectKind::Vertices, vertex);
}

bool MergeVertices(std::vector<int>& vertices, bool& agreed)
{
    for (std::size_t next = 0; next < vertices.size(); ++next) {
        const int vertex = vertices[next];
        const int twin = FirstTwin(vertex);
        if (twin == NoObject)
            continue;
        if (!agreed && !AskYesNo("Some Vertices occupy the same position.\nDo you want to merge them into one ?"))
            return false;
        agreed = true;
        MergeInto(twin, vertex);
        // The twin joins the list at the head if it was not there. For {3, 5} with 2 as the twin
        // of 3, the list becomes {2, 3, 5}, then {2, 5}, then {2, 4} by renumbering, and the loop
        // goes on with 4.
        if (std::ranges::count(vertices, twin) == 0) {
            vertices.insert(vertices.begin(), twin);
            ++next;
        }
        // The step back makes the loop's increment land on the entry that filled the gap. At 0 the
        // unsigned index wraps round, and the increment brings it back to 0.
        vertices.erase(vertices.begin() + next--);
        for (int& listed : vertices)
            Follow(listed, vertex);
    }
    return true;
}

bool SplitLineDefs(const std::vector<int>& vertices, bool& agreed, bool& touches)
{
    for (const int vertex : vertices) {
        // The count is fixed before the first split, so LineDefs added for this Vertex are not
        // tried against it, though later Vertices meet them.
        for (int number = 0, count = LineDefCount(); number < count; ++number) {
            if (LevelLineDefs[number].start == vertex || LevelLineDefs[number].end == vertex) {
                touches = true;
            } else if (LineDefIntersectsBox(LevelLineDefs[number], Near(vertex))) {
                if (!agreed && !AskYesNo("Some Vertices are on a LineDef. Do you want to split the LineDef there ?"))
                    return false;
                agreed = true;
                SplitLineDef(number, vertex);
            }
        }
    }
    return true;
}

// Of two LineDefs on the same ends the lower number stays and takes from the other only the
// SideDefs it lacks. If they run in opposite directions, the first side of one is the second side
// of the other. After a refusal the next pair is asked about anew.
void MergeLineDefs()
{
    bool agreed = false;
    for (int first = 0; first < LineDefCount(); ++first) {
        for (int second = first + 1; second < LineDefCount(); ++second) {
            LineDef& a = LevelLineDefs[first];
            LineDef& b = LevelLineDefs[second];
            const bool same = a.start == b.start && a.end == b.end;
            if (!same && (a.start != b.end || a.end != b.start))
                continue;
            if (!agreed && !AskYesNo("Some LineDefs are superimposed. Do you want to merge them into one ?"))
                continue;
            agreed = true;
            if (a.firstSideDef == NoObject)
                std::swap(a.firstSideDef, same ? b.firstSideDef : b.secondSideDef);
            if (a.secondSideDef == NoObject)
                std::swap(a.secondSideDef, same ? b.secondSideDef : b.firstSideDef);
            if (a.firstSideDef != NoObject && a.secondSideDef != NoObject)
                a.flags |= LineDefFlag::TwoSided;
            PlainRemove(ObjectKind::LineDefs, second--);
        }
    }
}

// Crossings in extended precision, taken as equal within a margin far below the smallest difference that int16
// coordinates allow, and far above the rounding.
using Real = long double;
constexpr Real SamePlace = 1e-12L;
constexpr Real SameAngle = 1e-15L;

struct RealPoint {
    Real x;
    Real y;
};

RealPoint RealOf(MapPoint point)
{
    return {static_cast<Real>(point.x), static_cast<Real>(point.y)};
}

RealPoint Halfway(MapPoint a, MapPoint b)
{
    return {(static_cast<Real>(a.x) + b.x) / 2, (static_cast<Real>(a.y) + b.y) / 2};
}

// Along an axis, from `origin` forwards or backwards. A LineDef counts when its ends lie on different sides of the
// ray's line, an end on the line counting with the lower side. Of LineDefs met in one place, the ray is taken to run
// just above its line, so it meets first the one whose upper part turns furthest back towards the origin.
int PlainRay(RealPoint origin, bool vertical, bool forwards, bool fromOrigin, int skip)
{
    const auto alongOf = [&](RealPoint p) { return vertical ? p.y : p.x; };
    const auto acrossOf = [&](RealPoint p) { return vertical ? p.x : p.y; };
    const Real sign = forwards ? 1 : -1;
    std::optional<std::pair<Real, Real>> best;
    int sector = NoObject;
    for (int number = 0; number < LineDefCount(); ++number) {
        const RealPoint s = RealOf(StartOf(LevelLineDefs[number]));
        const RealPoint e = RealOf(EndOf(LevelLineDefs[number]));
        const Real line = acrossOf(origin);
        // This also passes over LineDefs parallel to the ray, for which the division below would
        // be by zero.
        if (number == skip || (acrossOf(s) > line) == (acrossOf(e) > line))
            continue;
        const Real place = alongOf(s) + (line - acrossOf(s)) * (alongOf(e) - alongOf(s)) / (acrossOf(e) - acrossOf(s));
        const Real distance = sign * (place - alongOf(origin));
        if (fromOrigin ? distance < -SamePlace : distance < SamePlace)
            continue;
        const RealPoint& upper = acrossOf(s) > line ? s : e;
        const RealPoint& lower = acrossOf(s) > line ? e : s;
        // Between 0 and pi, as the upper end is above the lower. An upright wall gives pi/2, and
        // one whose upper part leans back towards the origin gives more.
        const Real turn = std::atan2(acrossOf(upper) - acrossOf(lower), sign * (alongOf(upper) - alongOf(lower)));
        const bool nearer = !best || distance < best->first - SamePlace ||
                            (distance < best->first + SamePlace && turn > best->second + SameAngle);
        if (!nearer)
            continue;
        best = {distance, turn};
        // A point passed just before the crossing lies on the side that is met.
        const Real back = place - sign;
        const RealPoint passed = vertical ? RealPoint{line, back} : RealPoint{back, line};
        // Negative is to the right of the LineDef, its first side. For a wall from (0, 0) to (0,
        // 128), met at y 64 by a ray towards larger x, the point is (-1, 64) and the result 128:
        // the second side.
        const Real cross = (e.x - s.x) * (passed.y - s.y) - (e.y - s.y) * (passed.x - s.x);
        sector = SectorOn(LevelLineDefs[number], cross < 0 ? Side::First : Side::Second);
    }
    return sector;
}

} // namespace

// The last branch takes whatever kind remains for Sectors, so Things must not be passed.
void PlainRemove(ObjectKind kind, int number)
{
    if (kind == ObjectKind::Vertices)
        RemoveVertex(number);
    else if (kind == ObjectKind::LineDefs)
        RemoveLineDef(number);
    else if (kind == ObjectKind::SideDefs)
        RemoveSideDef(number);
    else
        RemoveSector(number);
    MarkGeometryChanged();
}

// The ray follows the axis nearest to the side's normal, x when they tie. For a wall from (0, 0)
// to (0, 128) the first side's normal is (128, 0), so the ray runs towards larger x. The wall
// itself is skipped.
int PlainFacingSector(int lineDef, Side side)
{
    const LineDef& from = LevelLineDefs[lineDef];
    const MapPoint along = EndOf(from) - StartOf(from);
    const MapPoint normal = side == Side::First ? MapPoint{along.y, -along.x} : MapPoint{-along.y, along.x};
    const bool vertical = std::abs(normal.y) > std::abs(normal.x);
    return PlainRay(Halfway(StartOf(from), EndOf(from)), vertical, (vertical ? normal.y : normal.x) > 0, false,
                    lineDef);
}

int PlainSectorBetween(MapPoint a, MapPoint b)
{
    return PlainRay(Halfway(a, b), false, true, true, NoObject);
}

// A refused question about Vertices or splits ends the run with true, just as a change does, and
// changes already made stay. The answer about superimposed LineDefs does not affect the result.
bool PlainAutoMerge(std::vector<int>& vertices)
{
    bool merged = false;
    bool split = false;
    bool touches = false;
    if (!MergeVertices(vertices, merged) || !SplitLineDefs(vertices, split, touches))
        return true;
    if (touches && (merged || split))
        MergeLineDefs();
    return merged || split;
}

} // namespace varlow::test
