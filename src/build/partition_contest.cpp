#include "build/partition_contest.h"

#include "core/messages.h"

#include <algorithm>
#include <utility>

namespace varlow {
namespace {

// Tells the side of a whole box from the one corner that reaches furthest towards the other side.
class BoxSorter {
public:
    explicit BoxSorter(const Seg& line) : Line(line) {}

    bool HasOnRight(const MapBox& box) const
    {
        return SideOfPoint(Line, {Line.Dy() > 0 ? box.minX : box.maxX, Line.Dx() > 0 ? box.maxY : box.minY}) > 0;
    }
    bool HasOnLeft(const MapBox& box) const
    {
        return SideOfPoint(Line, {Line.Dy() > 0 ? box.maxX : box.minX, Line.Dx() > 0 ? box.minY : box.maxY}) < 0;
    }

private:
    Seg Line;
};

} // namespace

void PartitionContest::Begin(std::span<const Seg> segs)
{
    Segs = segs;
    GridFilled = false;
    Best = NoObject;
    BestCost = INT64_MAX;
}

void PartitionContest::Try(int candidate)
{
    Tally tally{.diagonal = Segs[candidate].IsDiagonal()};
    if (CanStillWin(candidate, tally) && CountWholeCells(candidate, tally) && CountCrossedCells(candidate, tally))
        Enter(candidate, tally);
}

void PartitionContest::Enter(int candidate, const Tally& tally)
{
    if (Beats(candidate, LeastCost(tally)) && HasLeftSide(candidate, tally)) {
        Best = candidate;
        BestCost = LeastCost(tally);
    }
}

// The right side is never empty: the candidate itself is there. A seg that straddles the line counts on both sides, but
// one that is not cut goes whole to one of them, so a left side that holds only such segs may be empty.
bool PartitionContest::HasLeftSide(int candidate, const Tally& tally) const
{
    if (tally.left > tally.splits)
        return true;
    if (tally.left == 0)
        return false;
    const Seg& line = Segs[candidate];
    return std::ranges::any_of(Segs, [&](const Seg& seg) {
        const SegPlace place = PlaceSeg(line, seg);
        return place.straddles && (!place.right || IntersectPartition(line, seg, WallOf(seg)));
    });
}

// Coarse cells first, because a few of them show that a line is far off the middle.
bool PartitionContest::CountWholeCells(int candidate, Tally& tally)
{
    if (!std::exchange(GridFilled, true)) {
        Grid.Fill(Segs);
        Crossed.resize(Grid.CellCount());
        Undivided.resize(Grid.CellCount());
    }

    const BoxSorter line(Segs[candidate]);
    auto next = Crossed.begin();
    auto end = next;
    auto undividedEnd = Undivided.begin();
    *(Grid[SegGrid::WholeGrid].subcellCount > 0 ? end++ : undividedEnd++) = SegGrid::WholeGrid;
    while (next != end) {
        int right = 0;
        int left = 0;
        for (const auto last = end; next != last; ++next) {
            const SegGrid::Cell& parent = Grid[*next];
            for (int cell = parent.firstSubcell; cell < parent.firstSubcell + parent.subcellCount; ++cell) {
                const SegGrid::Cell& subcell = Grid[cell];
                const bool isRight = line.HasOnRight(subcell.box);
                const bool isLeft = line.HasOnLeft(subcell.box);
                // Without branches, which no processor could predict here.
                right += isRight * subcell.segCount;
                left += isLeft * subcell.segCount;
                const bool crossed = !(isRight | isLeft);
                const bool divided = subcell.subcellCount > 0;
                *end = cell;
                end += crossed & divided;
                *undividedEnd = cell;
                undividedEnd += crossed & !divided;
            }
        }
        tally.right += right;
        tally.left += left;
        if (!CanStillWin(candidate, tally))
            return false;
    }
    FinestCrossed = {Undivided.begin(), undividedEnd};
    return true;
}

bool PartitionContest::CountCrossedCells(int candidate, Tally& tally) const
{
    TimeSlice();
    const Seg line = Segs[candidate];
    for (const int cell : FinestCrossed) {
        int right = 0;
        for (const Seg& seg : Grid.SegsIn(cell)) {
            const SegPlace place = PlaceSeg(line, seg);
            right += place.right;
            if (place.straddles) {
                ++tally.splits;
                ++(place.right ? tally.left : tally.right);
            }
        }
        tally.right += right;
        tally.left += Grid[cell].segCount - right;
        if (!CanStillWin(candidate, tally))
            return false;
    }
    return true;
}

} // namespace varlow
