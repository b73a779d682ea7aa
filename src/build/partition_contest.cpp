#include "build/partition_contest.h"

#include "core/messages.h"

#include <algorithm>
#include <cstdlib>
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

// The items whose key lies within NoSplitDistance of `key`, of items sorted by it.
template <class Item, class Key>
std::span<const Item> Around(const std::vector<Item>& sorted, int key, Key keyOf)
{
    const auto begin = std::ranges::lower_bound(sorted, key - NoSplitDistance, {}, keyOf);
    return {begin, std::ranges::upper_bound(begin, sorted.end(), key + NoSplitDistance, {}, keyOf)};
}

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

void PartitionContest::TryCollinear(std::span<const int> candidates)
{
    const int first = candidates.front();
    if (candidates.size() == 1)
        return Try(first);

    Tally common{.diagonal = Segs[first].IsDiagonal()};
    if (!CanStillWin(first, common) || !CountWholeCells(first, common))
        return;
    AlongX = std::abs(Segs[first].Dx()) >= std::abs(Segs[first].Dy());
    Ends.clear();
    for (const int candidate : candidates) {
        Ends.push_back(Segs[candidate].from);
        Ends.push_back(Segs[candidate].to);
    }
    EndsSorted = false;
    if (!CountCrossedCells(candidates, common))
        return;

    std::ranges::sort(NearEnds, {}, [this](const Crossing& crossing) { return AlongLine(crossing.at); });
    NearEndsStartingRight = static_cast<int>(std::ranges::count(NearEnds, true, &Crossing::startsRight));
    for (const int candidate : candidates)
        Enter(candidate, TallyOf(candidate, common));
}

bool PartitionContest::IsNearAnEnd(MapPoint point)
{
    const auto along = [this](MapPoint end) { return AlongLine(end); };
    // Many a straight wall is crossed only at the ends of its pieces, and then this is never needed.
    if (!std::exchange(EndsSorted, true))
        std::ranges::sort(Ends, {}, along);
    return std::ranges::any_of(Around(Ends, AlongLine(point), along), [&](MapPoint end) { return IsNear(point, end); });
}

Tally PartitionContest::TallyOf(int candidate, const Tally& common) const
{
    if (NearEnds.empty())
        return common;
    const Seg& seg = Segs[candidate];
    const auto along = [this](const Crossing& crossing) { return AlongLine(crossing.at); };
    // The two stretches that may hold crossings near an end, merged when they overlap so that none is counted twice.
    const int low = std::min(AlongLine(seg.from), AlongLine(seg.to));
    const int high = std::max(AlongLine(seg.from), AlongLine(seg.to));
    std::span<const Crossing> nearLow = Around(NearEnds, low, along);
    std::span<const Crossing> nearHigh = Around(NearEnds, high, along);
    if (high - low <= 2 * NoSplitDistance) {
        nearLow = {nearLow.begin(), nearHigh.end()};
        nearHigh = {};
    }

    int unsplitRight = 0;
    int unsplitLeft = 0;
    for (const std::span<const Crossing> near : {nearLow, nearHigh}) {
        for (const Crossing& crossing : near) {
            if (IsNear(crossing.at, seg.from) || IsNear(crossing.at, seg.to))
                ++(crossing.startsRight ? unsplitRight : unsplitLeft);
        }
    }
    Tally tally = common;
    const int splitRight = NearEndsStartingRight - unsplitRight;
    const int splitLeft = static_cast<int>(NearEnds.size()) - NearEndsStartingRight - unsplitLeft;
    tally.splits += splitRight + splitLeft;
    tally.left += splitRight;
    tally.right += splitLeft;
    return tally;
}

void PartitionContest::Enter(int candidate, const Tally& tally)
{
    // The right side is never empty: the candidate itself is there.
    if (tally.left > 0 && Beats(candidate, LeastCost(tally))) {
        Best = candidate;
        BestCost = LeastCost(tally);
    }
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
            if (place.straddles && IntersectPartition(line, seg)) {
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

bool PartitionContest::CountCrossedCells(std::span<const int> candidates, Tally& tally)
{
    TimeSlice();
    const Seg line = Segs[candidates.front()];
    NearEnds.clear();
    for (const int cell : FinestCrossed) {
        int right = 0;
        for (const Seg& seg : Grid.SegsIn(cell)) {
            const SegPlace place = PlaceSeg(line, seg);
            right += place.right;
            if (!place.straddles)
                continue;
            const MapPoint at = CrossingPoint(line, seg);
            if (IsNear(at, seg.from) || IsNear(at, seg.to))
                continue;
            if (IsNearAnEnd(at)) {
                NearEnds.push_back({at, place.right});
            } else {
                ++tally.splits;
                ++(place.right ? tally.left : tally.right);
            }
        }
        tally.right += right;
        tally.left += Grid[cell].segCount - right;
        if (!CanStillWin(candidates.front(), tally))
            return false;
    }
    return true;
}

} // namespace varlow
