#include "build/partition_chooser.h"

#include "core/messages.h"
#include "core/options.h"

#include <algorithm>
#include <limits>

namespace varlow {

const Seg* PartitionChooser::ChoosePartitionSeg(std::span<const Seg> segs)
{
    if (segs.size() < 2)
        return nullptr;
    Segs = segs;
    Grid.Fill(segs);
    Crossed.resize(8192);
    Best = NoObject;
    BestCost = std::numeric_limits<std::int64_t>::max();

    SortCandidates();
    TryParallel(Vertical, &MapPoint::x);
    TryParallel(Horizontal, &MapPoint::y);
    for (const int candidate : Diagonal)
        Try(candidate);
    return Best == NoObject ? nullptr : &segs[Best];
}

void PartitionChooser::SortCandidates()
{
    Vertical.clear();
    Horizontal.clear();
    Diagonal.clear();
    const bool hasPoint = std::ranges::any_of(Segs, [](const Seg& seg) { return seg.from == seg.to; });
    for (int i = 0; i < std::ssize(Segs); ++i) {
        const Seg& seg = Segs[i];
        const bool twin = !hasPoint && i > 0 && Segs[i - 1].from == seg.to && Segs[i - 1].to == seg.from;
        if (seg.from != seg.to && !twin)
            (seg.Dx() == 0 ? Vertical : seg.Dy() == 0 ? Horizontal : Diagonal).push_back(i);
    }
}

void PartitionChooser::TryParallel(std::span<const int> candidates, int MapPoint::*across)
{
    int lowest = INT16_MIN;
    int highest = INT16_MAX;
    for (const int candidate : candidates) {
        const Seg& seg = Segs[candidate];
        const int position = seg.from.*across;
        if (position < lowest || position > highest)
            continue;
        const Tally tally = Try(candidate);
        if (OptSplitFactor < 0)
            continue;
        const bool rightIsHigher = seg.Dy() > 0 || seg.Dx() < 0;
        if ((rightIsHigher ? tally.right : tally.left) - tally.splits > BestCost)
            lowest = position;
        if ((rightIsHigher ? tally.left : tally.right) - tally.splits > BestCost)
            highest = position;
    }
}

PartitionChooser::Tally PartitionChooser::Try(int candidate)
{
    Tally tally{.diagonal = Segs[candidate].Dx() != 0 && Segs[candidate].Dy() != 0};
    if (CanStillWin(candidate, tally) && CountWholeCells(candidate, tally) && CountCrossedCells(candidate, tally) &&
        tally.left > 0 && Beats(candidate, LeastCost(tally))) {
        Best = candidate;
        BestCost = LeastCost(tally);
    }
    return tally;
}

bool PartitionChooser::CountWholeCells(int candidate, Tally& tally)
{
    const Seg line = Segs[candidate];
    int* next = Crossed.data();
    int* end = next;
    *end++ = SegGrid::WholeGrid;
    const auto rightX = line.Dy() > 0 ? &MapBox::maxX : &MapBox::minX;
    const auto leftX = line.Dy() > 0 ? &MapBox::minX : &MapBox::maxX;
    const auto rightY = line.Dx() > 0 ? &MapBox::minY : &MapBox::maxY;
    const auto leftY = line.Dx() > 0 ? &MapBox::maxY : &MapBox::minY;
    for (int depth = 0; depth < Grid.Depth(); ++depth) {
        int right = 0, left = 0;
        for (const int* last = end; next != last; ++next) {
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

bool PartitionChooser::CountCrossedCells(int candidate, Tally& tally)
{
    TimeSlice();
    const Seg line = Segs[candidate];
    for (const int cell : FinestCrossed) {
        for (const Seg& seg : Grid.SegsIn(cell)) {
            const SegPlace place = PlaceSeg(line, seg);
            tally.right += place.right || place.split;
            tally.left += !place.right || place.split;
            tally.splits += place.split.has_value();
        }
        if (!CanStillWin(candidate, tally))
            return false;
    }
    return true;
}

std::int64_t PartitionChooser::LeastCost(const Tally& tally) const
{
    const int half = (static_cast<int>(Segs.size()) + tally.splits + 1) / 2;
    return std::max({tally.right, tally.left, half}) + std::int64_t{OptSplitFactor} * (tally.splits + tally.diagonal);
}

bool PartitionChooser::Beats(int candidate, std::int64_t cost) const
{
    return cost < BestCost || (cost == BestCost && candidate < Best);
}

bool PartitionChooser::CanStillWin(int candidate, const Tally& tally) const
{
    return OptSplitFactor < 0 || Beats(candidate, LeastCost(tally));
}

} // namespace varlow
