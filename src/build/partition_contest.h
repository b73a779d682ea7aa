// The search for the best partition of one list of segs. A candidate costs the number of segs on its fuller side, plus
// OptSplitFactor for each seg that it splits and once more if it is diagonal. The cheapest one that has segs on both
// sides wins, and of equally cheap ones the first in the list, in whatever order they are tried.
#pragma once

#include "build/seg_grid.h"
#include "core/options.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace varlow {

// What is known of a candidate: it has at least so many segs on each side. A split seg counts on both.
struct Tally {
    int right = 0;
    int left = 0;
    int splits = 0;
    bool diagonal = false;
};

// A candidate is named by its index in the list.
class PartitionContest {
public:
    // The list must stay as it is until the next call.
    void Begin(std::span<const Seg> segs);
    // Counts only until it is clear that the candidate loses.
    void Try(int candidate);
    // For a candidate whose complete tally is known.
    void Enter(int candidate, const Tally& tally);
    const Seg* Winner() const { return Best == NoObject ? nullptr : &Segs[Best]; }

    // The cost itself once every seg is in the tally.
    std::int64_t LeastCost(const Tally& tally) const
    {
        const int half = (static_cast<int>(Segs.size()) + tally.splits + 1) / 2;
        return std::max({tally.right, tally.left, half}) +
               std::int64_t{OptSplitFactor} * (tally.splits + tally.diagonal);
    }

    // With a negative split factor, further splits could make up for any cost.
    bool CanStillWin(int candidate, const Tally& tally) const
    {
        return OptSplitFactor < 0 || Beats(candidate, LeastCost(tally));
    }

    // The same for several candidates of which this much is known.
    bool AnyCanStillWin(const Tally& tally) const { return CanStillWin(0, tally); }

private:
    bool Beats(int candidate, std::int64_t cost) const
    {
        return cost < BestCost || (cost == BestCost && candidate < Best);
    }

    // Both return whether the candidate can still win.
    bool CountWholeCells(int candidate, Tally& tally);
    bool CountCrossedCells(int candidate, Tally& tally) const;

    std::span<const Seg> Segs;
    SegGrid Grid;
    bool GridFilled = false; // many a short list never needs it
    int Best = NoObject;
    std::int64_t BestCost = 0;

    // The cells that the candidate's line runs through, coarsest first, and the finest among them.
    std::vector<int> Crossed = std::vector<int>(SegGrid::MaxCellCount + 1);
    std::span<const int> FinestCrossed;
};

} // namespace varlow
