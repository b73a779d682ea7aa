// Choosing the seg along which a list of segs is divided, which is where a rebuild spends its time. Every shortcut only
// drops candidates that cannot win, so the choice is the one that trying every seg against every other would make.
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
