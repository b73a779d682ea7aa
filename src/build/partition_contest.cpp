#include "build/partition_contest.h"

#include "core/messages.h"

namespace varlow {

void PartitionContest::Begin(std::span<const Seg> segs)
{
    Segs = segs;
    Grid.Fill(segs);
    Best = NoObject;
    BestCost = INT64_MAX;
}

void PartitionContest::Try(int candidate)
{
    Tally tally{.diagonal = Segs[candidate].IsDiagonal()};
    if (!CanStillWin(candidate, tally) || !CountWholeCells(candidate, tally) || !CountCrossedCells(candidate, tally))
        return;
    // The right side is never empty: the candidate itself is there.
    if (tally.left > 0 && Beats(candidate, LeastCost(tally))) {
        Best = candidate;
        BestCost = LeastCost(tally);
    }
}

// Coarse cells first, because a few of them show that a line is far off the middle.
bool PartitionContest::CountWholeCells(int candidate, Tally& tally)
{
    const Seg line = Segs[candidate];
    auto next = Crossed.begin();
    auto end = next;
    *end++ = SegGrid::WholeGrid;
    const auto rightX = line.Dy() > 0 ? &MapBox::maxX : &MapBox::minX;
    const auto leftX = line.Dy() > 0 ? &MapBox::minX : &MapBox::maxX;
    const auto rightY = line.Dx() > 0 ? &MapBox::minY : &MapBox::maxY;
    const auto leftY = line.Dx() > 0 ? &MapBox::maxY : &MapBox::minY;
    for (int depth = 0; depth < Grid.Depth(); ++depth) {
        int right = 0, left = 0;
        for (const auto last = end; next != last; ++next) {
            const int first = SegGrid::FirstSubcell(*next);
            for (int i = 0; i < SegGrid::SubcellCount; ++i) {
                const SegGrid::Cell& cell = Grid[first + i];
                const bool isRight = SideOfPoint(line, {cell.box.*leftX, cell.box.*leftY}) > 0;
                const bool isLeft = SideOfPoint(line, {cell.box.*rightX, cell.box.*rightY}) < 0;
                right += isRight * cell.segCount;
                left += isLeft * cell.segCount;
                *end = first + i;
                end += !(isRight | isLeft);
            }
        }
        tally.right += right;
        tally.left += left;
        if (!CanStillWin(candidate, tally))
            return false;
    }
    FinestCrossed = {next, end};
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
            if (place.split) {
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
