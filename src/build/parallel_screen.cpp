#include "build/parallel_screen.h"

#include <algorithm>

namespace varlow {
namespace {

// A processor with AVX2 takes all the lanes of a batch in one instruction, which a build for any x86-64 processor
// cannot assume, so such a loop gets a version for each that the processor picks when the program starts.
#if defined(__x86_64__)
#define FOR_EACH_PROCESSOR __attribute__((target_clones("avx2", "default")))
#else
#define FOR_EACH_PROCESSOR
#endif

constexpr std::size_t BatchSize = 16;
// With no more candidates than this, halving a strip costs more than it saves.
constexpr std::size_t FewCandidates = 2 * BatchSize;

// && and || without their branches. The loops over segs have none: some so that the compiler turns them into vector
// instructions, the others because no processor could predict them.
bool Both(bool a, bool b)
{
    return a & b;
}

bool Either(bool a, bool b)
{
    return a | b;
}

std::int16_t Word(int value)
{
    return static_cast<std::int16_t>(value);
}

// Turns by a quarter with -1 - y, which unlike -y always fits 16 bits.
MapPoint Upright(MapPoint point, Orientation orientation)
{
    return orientation == Orientation::Vertical ? point : MapPoint{-1 - point.y, point.x};
}

template <class Item>
std::span<Item> RoomFor(std::size_t count, std::vector<Item>& memory)
{
    if (memory.size() < count)
        memory.resize(count);
    return std::span(memory).first(count);
}

} // namespace

// Tallies a few candidates side by side, exactly: a seg whose ends lie strictly west and east of a line straddles it.
class ParallelScreen::Batch {
public:
    Batch(const Strip& strip, std::span<const Candidate> candidates) : Counted(strip), Candidates(candidates)
    {
        for (std::size_t lane = 0; lane < candidates.size(); ++lane)
            X[lane] = candidates[lane].x;
        CountAll(strip.outlines);
    }

    Tally TallyOf(std::size_t lane) const
    {
        const int startWest = static_cast<int>(Counted.outlines.size()) - StartEast[lane];
        const int west = Counted.west + startWest + SplitsFromEast[lane];
        const int east = Counted.east + StartEast[lane] + Splits[lane] - SplitsFromEast[lane];
        const bool pointsNorth = Candidates[lane].toY > Candidates[lane].fromY;
        return {.right = pointsNorth ? east : west, .left = pointsNorth ? west : east, .splits = Splits[lane]};
    }

private:
    using Lanes = std::array<std::int16_t, BatchSize>;

    FOR_EACH_PROCESSOR void CountAll(std::span<const Outline> outlines)
    {
        for (const Outline seg : outlines)
            Count(seg);
    }

    void Count(Outline seg)
    {
// Unrolled first, the loop would not be vectorised.
#pragma GCC unroll 1
        for (std::size_t lane = 0; lane < BatchSize; ++lane) {
            const bool east = Either(seg.startX > X[lane], Both(seg.startX == X[lane], seg.leansEast != 0));
            const bool split = Both(seg.minX < X[lane], X[lane] < seg.maxX);
            StartEast[lane] += east;
            Splits[lane] += split;
            SplitsFromEast[lane] += Both(split, east);
        }
    }

    const Strip& Counted;
    std::span<const Candidate> Candidates;
    Lanes X{};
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
        const MapPoint from = Upright(segs[index].from, orientation);
        const MapPoint to = Upright(segs[index].to, orientation);
        const MapPoint low{std::min(from.x, to.x), std::min(from.y, to.y)};
        const MapPoint high = from + to - low;
        const MapPoint along = to - from;
        // Whichever way a line points, the segs on it go east if they point north.
        const bool leansEast = 2 * along.x + (along.y > 0) > 0;
        outlines[index] = {Word(low.x), Word(high.x), Word(low.y), Word(high.y), Word(from.x), leansEast};
        candidates[candidateCount] = {Word(index), Word(from.x), Word(from.y), Word(to.y)};
        candidateCount += Both(along.x == 0, along.y != 0);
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
    for (std::size_t lane = 0; lane < candidates.size(); ++lane)
        Contest.Enter(candidates[lane].index, batch.TallyOf(lane));
}

} // namespace varlow
