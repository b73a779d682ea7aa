// Choosing the seg along which a list of segs is divided, which is where a rebuild spends its time. Every shortcut only
// drops candidates that cannot win, so the choice is the one that trying every seg against every other would make.
// The tests hold it to that: tests/build/plain_builder.cpp does try them all, and is the place to start reading.
//
// The work is shared like this:
//   PartitionContest  knows what a candidate costs, keeps the best so far, and says who can still beat it. It can also
//                     count the sides of any one candidate exactly, for which it uses a
//   SegGrid           so as to look only at the segs near the candidate's line.
//   ParallelScreen    counts for all vertical or all horizontal candidates together, and enters them in the contest.
//   The chooser       itself tries only the first diagonal candidate on each line, so that the contest counts each
//                     line once however many pieces a straight wall has.
#pragma once

#include "build/parallel_screen.h"
#include "build/partition_contest.h"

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
    // A line with a direction, the same for all segs on it that point the same way.
    struct DirectedLine {
        int dx = 0; // in lowest terms
        int dy = 0;
        std::int64_t constant = 0; // y * dx - x * dy of its points
        bool operator==(const DirectedLine&) const = default;
    };

    void TryDiagonals(std::span<const Seg> segs);
    // Says whether the line is met for the first time since Slots was cleared.
    bool IsNewLine(const DirectedLine& line);

    PartitionContest Contest;
    ParallelScreen Screen{Contest};

    // The diagonal candidates, and the lines of those tried.
    std::vector<int> Candidates;
    std::vector<DirectedLine> Lines;
    std::vector<int> Slots; // a hash table of line numbers
};

} // namespace varlow
