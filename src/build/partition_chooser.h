// Choosing the seg along which a list of segs is divided, which is where a rebuild spends its time. Every shortcut only
// drops candidates that cannot win, so the choice is the one that trying every seg against every other would make.
// The tests hold it to that: tests/build/plain_builder.cpp does try them all, and is the place to start reading.
//
// The work is shared like this:
//   PartitionContest  knows what a candidate costs, keeps the best so far, and says who can still beat it. It can also
//                     count the sides of any one candidate exactly, for which it uses a
//   SegGrid           so as to look only at the segs near the candidate's line.
//   ParallelScreen    counts for all vertical or all horizontal candidates together, and hands the contest the few that
//                     may win.
#pragma once

#include "build/parallel_screen.h"
#include "build/partition_contest.h"

#include <span>

namespace varlow {

// One object serves a whole build, so that its memory is reused.
class PartitionChooser {
public:
    // Null when no seg has others on both sides.
    const Seg* ChoosePartitionSeg(std::span<const Seg> segs);

private:
    void TryDiagonals(std::span<const Seg> segs);

    PartitionContest Contest;
    ParallelScreen Screen{Contest};
};

} // namespace varlow
