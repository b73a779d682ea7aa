// Most candidates for a partition are vertical or horizontal, and for those the sides can be counted by comparing
// single coordinates, for many candidates at once.
//
// 1. A strip is a range of x with the candidates in it. A seg that lies wholly west or east of the strip is on the same
//    side of them all, so it is kept only as a count. If those counts alone are too uneven to win, the whole strip is
//    dropped. Otherwise it is halved, until few candidates are left in it.
// 2. These are tallied in batches, one candidate to a lane of a vector instruction, against the segs of the strip, and
//    entered: a seg that straddles a line counts as split, whether it is cut or not, so its box tells all that the
//    tally needs.
#pragma once

#include "build/partition_contest.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace varlow {

enum class Orientation { Vertical, Horizontal };

// It speaks of vertical lines only: for horizontal ones the map is turned by a quarter.
class ParallelScreen {
public:
    explicit ParallelScreen(PartitionContest& contest) : Contest(contest) {}

    // Enters every seg of this orientation that could win. They are the list that the contest has begun with, and there
    // are at most MaxObjectCount segs.
    void TryAll(std::span<const Seg> segs, Orientation orientation);

private:
    // All numbers have 16 bits, so that many fit into one vector register.
    struct Candidate {
        std::int16_t index; // in the list
        std::int16_t x;
        std::int16_t fromY;
        std::int16_t toY;
    };

    // As much of a seg as the screen needs.
    struct Outline {
        std::int16_t minX;
        std::int16_t maxX;
        std::int16_t minY;
        std::int16_t maxY;
        std::int16_t startX;
        std::int16_t leansEast; // 1 if it goes to the east of a line through its start; as wide as the rest, for speed
    };

    // A range of x: the candidates in it, the segs that reach into it, and how many other segs lie on either side.
    struct Strip {
        std::span<Candidate> candidates;
        std::span<const Outline> outlines;
        int west = 0;
        int east = 0;
    };

    class Batch;

    void Screen(const Strip& strip, int depth);
    std::pair<Strip, Strip> Halve(const Strip& strip, int lastWestX, int depth);
    void ScreenBatch(const Strip& strip, std::span<const Candidate> candidates);

    PartitionContest& Contest;
    // Memory for the strips, kept from one list to the next.
    std::vector<Candidate> Candidates;
    std::vector<Outline> Outlines;
    // The outlines of the two halves of a strip, for each depth. A range of 16 bits can be halved 16 times.
    std::array<std::vector<Outline>, 16> Halves;
};

} // namespace varlow
