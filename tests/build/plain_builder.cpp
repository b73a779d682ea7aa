/*
 * Builds the VERTEXES, SEGS, SSECTORS, NODES and BLOCKMAP lumps of the open level in a direct way,
 * with whole numbers for everything but angles and lengths. BuildPlainly reads the level from the
 * globals and leaves it unchanged. The tree comes from one recursion that picks a partition, sorts
 * or cuts the segs and writes the children before their parent. The blockmap is made separately by
 * testing every LineDef against every block.
 */
#include "build/plain_builder.h"

#include "core/level.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace varlow::test {
namespace {

// 64 bits wide, because differences of 16-bit coordinates reach 65535 and the products formed from
// them do not fit in 32 bits.
struct Spot {
    std::int64_t x, y;
};

// A seg in the making. The start and end are Vertex numbers, side is 0 for the first SideDef and 1
// for the second, and offset is the distance from where that side begins.
struct Piece {
    int start, end, angle, lineDef, side, offset;
};
using Pieces = std::vector<Piece>;

// Stores the low 16 bits of each value, low byte first. -1 becomes FF FF and 0x8000 becomes 00 80,
// while anything beyond 16 bits is cut off silently.
void Append(Data& lump, std::initializer_list<std::int64_t> words)
{
    for (const std::int64_t word : words)
        lump.insert(lump.end(), {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8)});
}

// The constructor does all the work, and the four public lumps are complete when it returns.
class PlainNodes {
public:
    explicit PlainNodes(int splitFactor) : SplitFactor(splitFactor)
    {
        // The level's Vertices go in first and in order, so that the numbers in the LineDefs are
        // also valid in Spots. Split Vertices follow them.
        for (const Vertex vertex : LevelVertices)
            AddVertex({vertex.x, vertex.y});
        Pieces all;
        // Each side becomes one seg with its SideDef on the right, which is why the second side
        // runs from end to start. A negative SideDef number means that there is no such side.
        for (int number = 0; number < LineDefCount(); ++number) {
            const LineDef& line = LevelLineDefs[number];
            if (line.firstSideDef >= 0)
                all.push_back({line.start, line.end, Angle(line.start, line.end), number, 0, 0});
            if (line.secondSideDef >= 0)
                all.push_back({line.end, line.start, Angle(line.end, line.start), number, 1, 0});
        }
        Build(all);
    }

    Data Vertexes, Segs, SSectors, Nodes;

private:
    // Does not look for an equal Vertex. When both sides of a line are cut at one point, each cut
    // adds a Vertex of its own.
    int AddVertex(Spot spot)
    {
        Append(Vertexes, {spot.x, spot.y});
        Spots.push_back(spot);
        return static_cast<int>(Spots.size()) - 1;
    }

    Spot Between(int from, int to) const { return {Spots[to].x - Spots[from].x, Spots[to].y - Spots[from].y}; }

    // Scales the angle so that half a turn is 32768: east gives 0, north 16384 and west 32768.
    int Angle(int from, int to) const
    {
        return static_cast<int>(std::atan2(Between(from, to).y, Between(from, to).x) * 10430.37835 + 0.5);
    }

    // Positive on the right, negative on the left, and 0 on the partition's line.
    std::int64_t Offset(const Piece& partition, int vertex) const
    {
        // The cross product grows with the distance from the line, so two results for one
        // partition can be compared. For a partition from (0, 0) to (0, 256), the point (64, 0)
        // gives 64 * 256 = 16384, on the right.
        const Spot along = Between(partition.start, partition.end), to = Between(partition.start, vertex);
        return to.x * along.y - to.y * along.x;
    }

    // An end that lies exactly on the line does not count, so a seg that only touches the
    // partition is not a straddler.
    bool Straddles(const Piece& partition, const Piece& seg) const
    {
        const std::int64_t start = Offset(partition, seg.start), end = Offset(partition, seg.end);
        return (start > 0 && end < 0) || (start < 0 && end > 0);
    }

    // Where the whole seg goes when it is not split.
    bool GoesRight(const Piece& partition, const Piece& seg) const
    {
        // A straddler that cannot be cut goes to the side of its farther end, or of its start if
        // both are equally far. A seg with one end on the line follows the other end.
        const std::int64_t start = Offset(partition, seg.start), end = Offset(partition, seg.end);
        if (Straddles(partition, seg))
            return std::abs(end) > std::abs(start) ? end > 0 : start > 0;
        if (start != 0)
            return start > 0;
        if (end != 0)
            return end > 0;
        // The seg lies on the partition's line: the same direction goes right, the opposite one
        // left. A partition therefore goes right itself, and the other side of its LineDef goes
        // left.
        const Spot a = Between(partition.start, partition.end), b = Between(seg.start, seg.end);
        return (a.x > 0) == (b.x > 0) && (a.y > 0) == (b.y > 0);
    }

    // Cuts go where the partition's line meets the line of the seg's LineDef, to the nearest unit, and only strictly
    // inside the seg, measured along its longer axis.
    std::optional<Spot> SplitPoint(const Piece& partition, const Piece& seg) const
    {
        if (!Straddles(partition, seg))
            return std::nullopt;
        // Uses the whole LineDef instead of the seg, whose ends may already be rounded. Errors do
        // not add up over several cuts, and both sides of a line are cut at the same point.
        const LineDef& line = LevelLineDefs[seg.lineDef];
        const Spot wall = Between(line.start, line.end), along = Between(partition.start, partition.end);
        const Spot from = Between(partition.start, line.start);
        const std::int64_t determinant = along.x * wall.y - along.y * wall.x;
        // Rounded ends can make a seg straddle a partition that is parallel to its LineDef. There
        // is no meeting point then, and the division below would be by zero.
        if (determinant == 0)
            return std::nullopt;
        // The partition meets the wall at its start + wall * share, share = numerator / determinant.
        const std::int64_t numerator = from.x * along.y - from.y * along.x;
        // Computes start + step * numerator / determinant exactly and rounds halves away from
        // zero: 5 / 2 gives 3 and -5 / 2 gives -3. The sign comes from the remainder, because a
        // quotient of 0 has none, as in -1 / 2, which gives -1.
        const auto nearest = [&](std::int64_t start, std::int64_t step) {
            const std::lldiv_t quotient = std::lldiv(start * determinant + step * numerator, determinant);
            const bool awayFromZero = 2 * std::llabs(quotient.rem) >= std::llabs(determinant);
            const bool negative = (quotient.rem < 0) != (determinant < 0);
            return quotient.quot + (awayFromZero ? (negative ? -1 : 1) : 0);
        };
        const Spot point{nearest(Spots[line.start].x, wall.x), nearest(Spots[line.start].y, wall.y)};
        const Spot start = Spots[seg.start], end = Spots[seg.end];
        const bool alongX = std::abs(end.x - start.x) >= std::abs(end.y - start.y);
        const std::int64_t at = alongX ? point.x : point.y;
        const std::int64_t low = alongX ? std::min(start.x, end.x) : std::min(start.y, end.y);
        const std::int64_t high = alongX ? std::max(start.x, end.x) : std::max(start.y, end.y);
        const bool fits = std::max(point.x, point.y) <= 32767 && std::min(point.x, point.y) >= -32768;
        // A cut at an end would leave a part without length. A seg from x = 0 to x = 1 cannot be
        // cut, as the rounded point is at best one of its ends. The coordinates must also fit the
        // signed words of VERTEXES.
        if (at <= low || at >= high || !fits)
            return std::nullopt;
        return point;
    }

    // Returns a pointer into segs, or null if no candidate leaves something for both sides, which
    // makes the segs an SSector. The first of several equally cheap candidates wins.
    const Piece* Choose(const Pieces& segs) const
    {
        const Piece* best = nullptr;
        std::int64_t bestCost = INT64_MAX;
        for (const Piece& candidate : segs) {
            const Spot along = Between(candidate.start, candidate.end);
            // A slanted candidate starts with one split already counted. With a factor of 8, an
            // upright one with 4 segs on each side and 2 splits costs 4 + 8 * 2 = 20.
            std::int64_t right = 0, left = 0, splits = along.x != 0 && along.y != 0;
            bool leftGetsAny = false;
            for (const Piece& seg : segs) {
                // A straddler costs a split even where it is left whole.
                if (Straddles(candidate, seg))
                    ++splits, ++right, ++left;
                else
                    ++(GoesRight(candidate, seg) ? right : left);
                // The count in left is not enough, since it includes straddlers that cannot be cut
                // and may go right as a whole. Without this check the left child could end up with
                // no segs.
                leftGetsAny = leftGetsAny || SplitPoint(candidate, seg) || !GoesRight(candidate, seg);
            }
            const std::int64_t cost = std::max(right, left) + SplitFactor * splits;
            if ((along.x != 0 || along.y != 0) && right > 0 && leftGetsAny && cost < bestCost) {
                best = &candidate;
                bestCost = cost;
            }
        }
        return best;
    }

    // Writes top, bottom, left and right in this order. Segs between (0, 0) and (128, 256) give
    // 256, 0, 0, 128. The list must not be empty, or the inverted starting values would be
    // written.
    void AppendBox(const Pieces& segs)
    {
        Spot low{32767, 32767}, high{-32767, -32767};
        for (const Piece& seg : segs) {
            for (const Spot spot : {Spots[seg.start], Spots[seg.end]}) {
                low = {std::min(low.x, spot.x), std::min(low.y, spot.y)};
                high = {std::max(high.x, spot.x), std::max(high.y, spot.y)};
            }
        }
        Append(Nodes, {high.y, low.y, low.x, high.x});
    }

    // Returns the child number of the SSector or Node.
    std::int64_t Build(const Pieces& segs)
    {
        const Piece* partition = Choose(segs);
        if (!partition) {
            // The number of the first seg is the count so far, at 12 bytes each, so it has to be
            // taken before the segs are added.
            Append(SSectors, {std::ssize(segs), std::ssize(Segs) / 12});
            for (const Piece& seg : segs)
                Append(Segs, {seg.start, seg.end, seg.angle, seg.lineDef, seg.side, seg.offset});
            // The high bit marks the child as an SSector. The record was just added, so the first
            // one returns 0x8000.
            return 0x8000 | (std::ssize(SSectors) / 4 - 1);
        }

        Pieces right, left;
        for (Piece seg : segs) {
            if (const std::optional<Spot> point = SplitPoint(*partition, seg)) {
                // The start of a seg that gets cut is not on the line, so one comparison settles
                // both parts.
                const bool startsRight = Offset(*partition, seg.start) > 0;
                Piece rest = seg;
                // The seg keeps its first part, and the rest begins at the new Vertex. Both keep
                // the angle of the uncut seg.
                rest.start = seg.end = AddVertex(*point);
                const Spot first = Between(seg.start, seg.end);
                // The rest begins further along the side by the rounded length of the first part:
                // a 256 long wall cut in the middle gives 128.
                rest.offset += static_cast<int>(std::hypot(first.x, first.y) + 0.5);
                (startsRight ? right : left).push_back(seg);
                (startsRight ? left : right).push_back(rest);
            } else {
                (GoesRight(*partition, seg) ? right : left).push_back(seg);
            }
        }
        // The children add their own Nodes, so both must be finished before any word of this one
        // is written. The root therefore comes last in the lump.
        const std::int64_t rightChild = Build(right);
        const std::int64_t leftChild = Build(left);

        const Spot start = Spots[partition->start], along = Between(partition->start, partition->end);
        Append(Nodes, {start.x, start.y, along.x, along.y});
        AppendBox(right);
        AppendBox(left);
        Append(Nodes, {rightChild, leftChild});
        // A Node has 14 words, or 28 bytes: four for the partition, four for each box and two for
        // the children.
        return std::ssize(Nodes) / 28 - 1;
    }

    int SplitFactor;
    // Grows together with Vertexes, so an index here is also the Vertex number in the lump.
    std::vector<Spot> Spots;
};

// Whether the line crosses the height y between `left` and 127 units further.
bool CrossesEdge(Spot from, Spot to, std::int64_t y, std::int64_t left)
{
    // Also drops lines that run level with the edge, for which the division below would be by
    // zero.
    if ((from.y > y) == (to.y > y))
        return false;
    const std::int64_t x = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
    return x >= left && x <= left + 127;
}

// Whether some point of the line has corner.x <= x < corner.x + 128 and corner.y <= y < corner.y + 128. The part of the
// line in the closed square runs from t = low to t = high, as fractions of the way from `from` to `to`. If it is longer
// than a point, it has points off the square's far edges unless it runs along one.
bool CrossesHalfOpenSquare(Spot from, Spot to, Spot corner)
{
    const Spot far{corner.x + 128, corner.y + 128};
    std::int64_t lowNumerator = 0, lowDenominator = 1, highNumerator = 1, highDenominator = 1;
    // Narrows the range from low to high to the part between min and max on one axis, and returns
    // false only for a line that runs at right angles to the axis outside them. The fractions are
    // compared by cross-multiplying, so nothing is rounded.
    const auto clip = [&](std::int64_t start, std::int64_t along, std::int64_t min, std::int64_t max) {
        if (along == 0)
            return start >= min && start <= max;
        std::int64_t enter = min - start, leave = max - start, denominator = along;
        // Keeps the denominator positive, as the comparisons below need. A line from 200 going
        // -100, with limits 0 and 128, enters at 72 / 100 and would leave at 200 / 100, past its
        // end.
        if (along < 0)
            std::swap(enter, leave), enter = -enter, leave = -leave, denominator = -along;
        if (enter * lowDenominator > lowNumerator * denominator)
            lowNumerator = enter, lowDenominator = denominator;
        if (leave * highDenominator < highNumerator * denominator)
            highNumerator = leave, highDenominator = denominator;
        return true;
    };
    if (!clip(from.x, to.x - from.x, corner.x, far.x) || !clip(from.y, to.y - from.y, corner.y, far.y))
        return false;
    // The range is empty, so the line misses the closed square.
    if (lowNumerator * highDenominator > highNumerator * lowDenominator)
        return false;
    if (lowNumerator * highDenominator < highNumerator * lowDenominator)
        return !(from.x == to.x && from.x == far.x) && !(from.y == to.y && from.y == far.y);
    // A single point, at from + (to - from) * low.
    return from.x * lowDenominator + (to.x - from.x) * lowNumerator < far.x * lowDenominator &&
           from.y * lowDenominator + (to.y - from.y) * lowNumerator < far.y * lowDenominator;
}

bool TouchesBlock(const LineDef& line, Spot corner)
{
    const Spot from{LevelVertices[line.start].x, LevelVertices[line.start].y};
    const Spot to{LevelVertices[line.end].x, LevelVertices[line.end].y};
    const auto inside = [&](Spot p) {
        return p.x >= corner.x && p.x <= corner.x + 127 && p.y >= corner.y && p.y <= corner.y + 127;
    };
    // The left and right edges use the same test with x and y swapped.
    const auto crosses = [&](int edge) {
        return CrossesEdge(from, to, corner.y + edge, corner.x) ||
               CrossesEdge({from.y, from.x}, {to.y, to.x}, corner.x + edge, corner.y);
    };
    // The exact test adds lines that pass between 127 and 128. For the corner (0, 0), the line
    // from (127, 129) to (129, 126) fails the other tests but crosses the square near (127.8,
    // 127.8).
    return inside(from) || inside(to) || crosses(0) || crosses(127) || CrossesHalfOpenSquare(from, to, corner);
}

Data PlainBlockmap()
{
    // The level needs at least one Vertex, because an empty range has no minimum or maximum.
    const auto [west, east] = std::ranges::minmax(LevelVertices, {}, &Vertex::x);
    const auto [south, north] = std::ranges::minmax(LevelVertices, {}, &Vertex::y);
    // The division drops the fraction towards zero, and the 64 units then put the origin clear of
    // the lowest Vertex: -60 gives -56 - 64 = -120.
    const Spot origin{west.x / 8 * 8 - 64, south.y / 8 * 8 - 64};
    // Vertices from 0 to 256 give an origin of -64 and 2 - 0 + 2 = 4 columns, which reach up to
    // 448.
    const std::int64_t columns = east.x / 128 - origin.x / 128 + 2, rows = north.y / 128 - origin.y / 128 + 2;

    Data table, lists;
    Append(table, {origin.x, origin.y, columns, rows});
    for (std::int64_t block = 0; block < columns * rows; ++block) {
        // Offsets count words from the start of the lump, so the header and the whole table come
        // before the first list. With 4 by 4 blocks that list is at 20.
        Append(table, {4 + columns * rows + std::ssize(lists) / 2});
        Append(lists, {0});
        // Blocks run from west to east within a row, and the rows from south to north.
        const Spot corner{origin.x + block % columns * 128, origin.y + block / columns * 128};
        for (int number = 0; number < LineDefCount(); ++number) {
            if (TouchesBlock(LevelLineDefs[number], corner))
                Append(lists, {number});
        }
        // Each list starts with 0 and ends with -1. Equal lists are not shared, so even an empty
        // block takes two words.
        Append(lists, {-1});
    }
    return table + lists;
}

} // namespace

// A higher splitFactor makes partitions that cut segs less attractive. It has no effect on the
// BLOCKMAP.
Lumps BuildPlainly(int splitFactor)
{
    const PlainNodes tree(splitFactor);
    return {{"VERTEXES", tree.Vertexes},
            {"SEGS", tree.Segs},
            {"SSECTORS", tree.SSectors},
            {"NODES", tree.Nodes},
            {"BLOCKMAP", PlainBlockmap()}};
}

} // namespace varlow::test
