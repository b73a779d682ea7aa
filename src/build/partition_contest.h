// The search for the best partition of one list of segs. A candidate costs the number of segs on its fuller side, plus
// OptSplitFactor for each seg that straddles its line and once more if it is diagonal. The cheapest one that leaves
// segs on both sides wins, and of equally cheap ones the first in the list, in whatever order they are tried.
//
// Unless the split factor is negative, counting more segs never makes a candidate cheaper. So a count that is still
// incomplete gives a least cost, and the candidate is dropped as soon as that cannot beat the best so far. The search
// owes its speed to this, and whoever fills in a Tally must see that it never exceeds the truth.
#pragma once

#include "build/seg_grid.h"
#include "core/options.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace varlow {

// What is known of a candidate: it has at least so many segs on each side. A seg that straddles the line counts on
// both, and as a split, whether it is cut or left whole: a line that passes that close to its end leaves a sliver of it
// on the wrong side.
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
    // Counts the candidate's sides and enters it, but gives up as soon as it is clear that it loses.
    void Try(int candidate);
    // For a candidate whose complete tally is known. It becomes the winner if it beats the best so far.
    void Enter(int candidate, const Tally& tally);
    const Seg* Winner() const { return Best == NoObject ? nullptr : &Segs[Best]; }

    // With a negative split factor, further splits could make up for any cost.
    bool CanStillWin(int candidate, const Tally& tally) const
    {
        return OptSplitFactor < 0 || Beats(candidate, LeastCost(tally));
    }

    // The same for several candidates of which this much is known. One of them may be the first, which wins a tie.
    bool AnyCanStillWin(const Tally& tally) const { return CanStillWin(0, tally); }

private:
    // However the uncounted segs fall, the fuller side gets half of all the pieces. For a complete tally it is the
    // cost.
    std::int64_t LeastCost(const Tally& tally) const
    {
        const int half = (static_cast<int>(Segs.size()) + tally.splits + 1) / 2;
        return std::max({tally.right, tally.left, half}) +
               std::int64_t{OptSplitFactor} * (tally.splits + tally.diagonal);
    }

    bool Beats(int candidate, std::int64_t cost) const
    {
        return cost < BestCost || (cost == BestCost && candidate < Best);
    }

    // The two stages of Try: first the cells that lie wholly on one side, then the segs of the remaining cells one by
    // one. Both return whether the candidate can still win.
    bool CountWholeCells(int candidate, Tally& tally);
    bool CountCrossedCells(int candidate, Tally& tally) const;
    // For a complete tally.
    bool HasLeftSide(int candidate, const Tally& tally) const;

    std::span<const Seg> Segs;
    SegGrid Grid;
    bool GridFilled = false; // many a short list never needs it
    int Best = NoObject;
    std::int64_t BestCost = 0;

    // The divided cells that the candidate's line runs through, coarsest first: the queue of the first stage. The
    // undivided ones are left for the second.
    std::vector<int> Crossed;
    std::vector<int> Undivided;
    std::span<const int> FinestCrossed;
};

} // namespace varlow
