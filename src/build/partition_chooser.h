// Choosing the seg along which a list of segs is divided. A candidate costs the number of segs on its fuller side, plus
// OptSplitFactor for each seg that it splits and once more if it is diagonal. The cheapest one that has segs on both
// sides wins, and of equally cheap ones the first.
//
// This is where a rebuild spends its time. Every shortcut here only drops candidates that cannot win, so the choice is
// always the one that trying every candidate against every seg would make.
#pragma once

#include "build/seg_grid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace varlow {

// One object serves a whole build, so that its memory is reused.
class PartitionChooser {
public:
    // Null when no seg has others on both sides.
    const Seg* ChoosePartitionSeg(std::span<const Seg> segs);

private:
    // The segs that were counted so far. A split one counts on both sides.
    struct Tally {
        int right = 0;
        int left = 0;
        int splits = 0;
        bool diagonal = false;
    };

    void SortCandidates();
    void TryParallel(std::span<const int> candidates, int MapPoint::*across);
    Tally Try(int candidate);
    bool CountWholeCells(int candidate, Tally& tally);
    bool CountCrossedCells(int candidate, Tally& tally);
    std::int64_t LeastCost(const Tally& tally) const;
    bool Beats(int candidate, std::int64_t cost) const;
    bool CanStillWin(int candidate, const Tally& tally) const;

    std::span<const Seg> Segs;
    SegGrid Grid;
    int Best = 0;
    std::int64_t BestCost = 0;

    std::vector<int> Vertical;
    std::vector<int> Horizontal;
    std::vector<int> Diagonal;
    // The cells that the candidate's line runs through, coarsest first.
    std::vector<int> Crossed;
    std::span<const int> FinestCrossed;
};

} // namespace varlow
