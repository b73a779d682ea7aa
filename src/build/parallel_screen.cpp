// The loops over segs have no branches, hence & and | on truth values: some so that the compiler turns them into vector
// instructions, the others because no processor could predict them.
#include "build/parallel_screen.h"

#include <algorithm>

namespace varlow {
namespace {

constexpr std::size_t BatchSize = 8;
// With no more candidates than this, halving a strip costs more than it saves.
constexpr std::size_t FewCandidates = 2 * BatchSize;

// Turns by a quarter with -1 - y, which unlike -y always fits 16 bits.
Vertex Upright(MapPoint point, Orientation orientation)
{
    const MapPoint turned = orientation == Orientation::Vertical ? point : MapPoint{-1 - point.y, point.x};
    return {static_cast<std::int16_t>(turned.x), static_cast<std::int16_t>(turned.y)};
}

template <class Item>
std::span<Item> RoomFor(std::size_t count, std::vector<Item>& memory)
{
    if (memory.size() < count)
        memory.resize(count);
    return std::span(memory).first(count);
}

} // namespace

// Tallies a few candidates side by side. A split is counted only if the seg's box shows that the crossing is clear of
// all four ends, so a tally can fall short of the truth but never exceed it.
class ParallelScreen::Batch {
public:
    Batch(const Strip& strip, std::span<const Candidate> candidates) : Counted(strip)
    {
        for (std::size_t lane = 0; lane < candidates.size(); ++lane) {
            X[lane] = candidates[lane].x;
            NearX.Surround(lane, candidates[lane].x);
            NearFromY.Surround(lane, candidates[lane].fromY);
            NearToY.Surround(lane, candidates[lane].toY);
        }
        for (const Outline seg : strip.outlines)
            Count(seg);
    }

    // East stands for right: the cost is the same either way round.
    Tally TallyOf(std::size_t lane) const
    {
        const int startWest = static_cast<int>(Counted.outlines.size()) - StartEast[lane];
        return {.right = Counted.east + StartEast[lane] + Splits[lane] - SplitsFromEast[lane],
                .left = Counted.west + startWest + SplitsFromEast[lane],
                .splits = Splits[lane]};
    }

private:
    using Lanes = std::array<std::int16_t, BatchSize>;

    // Where a crossing is too close to a coordinate.
    struct Zones {
        void Surround(std::size_t lane, int coordinate)
        {
            low[lane] = static_cast<std::int16_t>(std::max(coordinate - NoSplitDistance, INT16_MIN));
            high[lane] = static_cast<std::int16_t>(std::min(coordinate + NoSplitDistance, INT16_MAX));
        }
        bool Within(std::size_t lane, std::int16_t min, std::int16_t max) const
        {
            return (min < low[lane]) & (max > high[lane]);
        }
        bool ClearOf(std::size_t lane, std::int16_t min, std::int16_t max) const
        {
            return (max < low[lane]) | (min > high[lane]);
        }

        Lanes low{};
        Lanes high{};
    };

    void Count(Outline seg)
    {
// Unrolled first, the loop would not be vectorised.
#pragma GCC unroll 1
        for (std::size_t lane = 0; lane < BatchSize; ++lane) {
            const bool east = (seg.startX > X[lane]) | ((seg.startX == X[lane]) & (seg.leansEast != 0));
            const bool split = NearX.Within(lane, seg.minX, seg.maxX) & NearFromY.ClearOf(lane, seg.minY, seg.maxY) &
                               NearToY.ClearOf(lane, seg.minY, seg.maxY);
            StartEast[lane] += east;
            Splits[lane] += split;
            SplitsFromEast[lane] += split & east;
        }
    }

    const Strip& Counted;
    Lanes X{};
    Zones NearX;
    Zones NearFromY;
    Zones NearToY;
    Lanes StartEast{};
    Lanes Splits{};
    Lanes SplitsFromEast{};
};

void ParallelScreen::TryAll(std::span<const Seg> segs, Orientation orientation)
{
    const std::span<Outline> outlines = RoomFor(segs.size(), Outlines);
    const std::span<Candidate> candidates = RoomFor(segs.size(), Candidates);
    std::size_t candidateCount = 0;
    for (int index = 0; index < std::ssize(segs); ++index) {
        const Vertex from = Upright(segs[index].from, orientation);
        const Vertex to = Upright(segs[index].to, orientation);
        // Whichever way a line points, the segs on it go east if they point north.
        outlines[index] = {.minX = std::min(from.x, to.x),
                           .maxX = std::max(from.x, to.x),
                           .minY = std::min(from.y, to.y),
                           .maxY = std::max(from.y, to.y),
                           .startX = from.x,
                           .leansEast =
                               static_cast<std::int16_t>((to.x > from.x) | ((to.x == from.x) & (to.y > from.y)))};
        candidates[candidateCount] = {index, from.x, from.y, to.y};
        candidateCount += (from.x == to.x) & (from.y != to.y);
    }
    Screen({candidates.first(candidateCount), outlines}, 0);
}

void ParallelScreen::Screen(const Strip& strip, int depth)
{
    if (!Contest.AnyCanStillWin({strip.east, strip.west}))
        return;

    if (strip.candidates.size() > FewCandidates) {
        int minX = INT16_MAX;
        int maxX = INT16_MIN;
        for (const Candidate& candidate : strip.candidates) {
            minX = std::min<int>(minX, candidate.x);
            maxX = std::max<int>(maxX, candidate.x);
        }
        if (minX < maxX) {
            // The half nearer to the middle of the list goes first. It often rules out the other.
            const auto [west, east] = Halve(strip, minX + (maxX - minX) / 2, depth);
            const bool westFirst = west.east < east.west;
            Screen(westFirst ? west : east, depth + 1);
            Screen(westFirst ? east : west, depth + 1);
            return;
        }
    }
    for (std::size_t first = 0; first < strip.candidates.size(); first += BatchSize)
        ScreenBatch(strip, strip.candidates.subspan(first, std::min(BatchSize, strip.candidates.size() - first)));
}

std::pair<ParallelScreen::Strip, ParallelScreen::Strip> ParallelScreen::Halve(const Strip& strip, int lastWestX,
                                                                              int depth)
{
    std::size_t westCandidates = 0;
    for (Candidate& candidate : strip.candidates) {
        const bool isWest = candidate.x <= lastWestX;
        std::swap(candidate, strip.candidates[westCandidates]);
        westCandidates += isWest;
    }

    const int total = static_cast<int>(strip.outlines.size());
    const std::span<Outline> room = RoomFor(2 * strip.outlines.size(), Halves[depth]);
    int west = 0;
    int east = 0;
    for (const Outline& seg : strip.outlines) {
        room[west] = seg;
        room[total + east] = seg;
        west += seg.minX <= lastWestX;
        east += seg.maxX > lastWestX;
    }
    return {
        {strip.candidates.first(westCandidates), room.first(west), strip.west, strip.east + total - west},
        {strip.candidates.subspan(westCandidates), room.subspan(total, east), strip.west + total - east, strip.east}};
}

void ParallelScreen::ScreenBatch(const Strip& strip, std::span<const Candidate> candidates)
{
    const Batch batch(strip, candidates);
    const auto passOn = [&](std::size_t lane) {
        if (Contest.CanStillWin(candidates[lane].index, batch.TallyOf(lane)))
            Contest.Try(candidates[lane].index);
    };

    // After the most promising one there is seldom another to try.
    std::size_t favourite = 0;
    std::int64_t leastCost = INT64_MAX;
    for (std::size_t lane = 0; lane < candidates.size(); ++lane) {
        const std::int64_t cost = Contest.LeastCost(batch.TallyOf(lane));
        favourite = cost < leastCost ? lane : favourite;
        leastCost = std::min(cost, leastCost);
    }
    passOn(favourite);
    for (std::size_t lane = 0; lane < candidates.size(); ++lane) {
        if (lane != favourite)
            passOn(lane);
    }
}

} // namespace varlow
