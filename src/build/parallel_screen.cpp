#include "build/parallel_screen.h"

#include <algorithm>
#include <array>

namespace varlow {
namespace {

constexpr int BatchSize = 8;
using Lanes = std::array<std::int16_t, BatchSize>;

std::int16_t Narrow(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, INT16_MIN, INT16_MAX));
}

// ~y is -y - 1, which unlike -y always fits 16 bits.
MapPoint Turned(MapPoint point, Orientation orientation)
{
    return orientation == Orientation::Vertical ? point : MapPoint{~point.y, point.x};
}

template <class T> void Grow(std::vector<T>& v, std::size_t n) { if (v.size() < n) v.resize(n); }

} // namespace

void ParallelScreen::TryAll(std::span<const Seg> segs, Orientation orientation)
{
    Grow(Candidates, segs.size());
    Grow(Outlines, segs.size());
    std::size_t count = 0;
    for (int index = 0; index < std::ssize(segs); ++index) {
        const MapPoint from = Turned(segs[index].from, orientation);
        const MapPoint to = Turned(segs[index].to, orientation);
        const MapBox box = MapBox::Between(from, to);
        using S = std::int16_t;
        Outlines[index] = {S(box.minX), S(box.maxX), S(box.minY), S(box.maxY), S(from.x), S((to.x > from.x) | ((to.x == from.x) & (to.y > from.y)))};
        Candidates[count] = {index, S(from.x), S(from.y), S(to.y)};
        count += (from.x == to.x) & (from.y != to.y);
    }
    Screen({std::span(Candidates).first(count), std::span(Outlines).first(segs.size())}, 0);
}

void ParallelScreen::Screen(const Strip& strip, int depth)
{
    if (strip.candidates.empty() || !Contest.CanStillWin(0, {strip.east, strip.west}))
        return;
    int minX = INT16_MAX, maxX = INT16_MIN;
    for (const Candidate& c : strip.candidates) { minX = std::min<int>(minX, c.x); maxX = std::max<int>(maxX, c.x); }
    if (strip.candidates.size() <= 2 * BatchSize || minX == maxX) {
        for (std::size_t first = 0; first < strip.candidates.size(); first += BatchSize)
            ScreenBatch(strip, strip.candidates.subspan(first, std::min<std::size_t>(BatchSize, strip.candidates.size() - first)));
        return;
    }

    const int middle = minX + (maxX - minX) / 2;
    std::size_t westCount = 0;
    for (Candidate& c : strip.candidates) {
        const bool isWest = c.x <= middle;
        std::swap(c, strip.candidates[westCount]);
        westCount += isWest;
    }
    Grow(Halves[depth], 2 * strip.outlines.size());
    Outline* const westBegin = Halves[depth].data();
    Outline* const eastBegin = westBegin + strip.outlines.size();
    Outline* westEnd = westBegin;
    Outline* eastEnd = eastBegin;
    for (const Outline outline : strip.outlines) {
        *westEnd = *eastEnd = outline;
        westEnd += outline.minX <= middle;
        eastEnd += outline.maxX > middle;
    }
    const int total = strip.outlines.size();
    Strip west{strip.candidates.first(westCount), {westBegin, westEnd}, strip.west, strip.east + total - int(westEnd - westBegin)};
    Strip east{strip.candidates.subspan(westCount), {eastBegin, eastEnd}, strip.west + total - int(eastEnd - eastBegin), strip.east};
    const bool westFirst = west.east < east.west;
    Screen(westFirst ? west : east, depth + 1);
    Screen(westFirst ? east : west, depth + 1);
}

void ParallelScreen::ScreenBatch(const Strip& strip, std::span<const Candidate> batch)
{
    Lanes x{}, westOfX{}, eastOfX{}, belowFrom{}, aboveFrom{}, belowTo{}, aboveTo{};
    for (std::size_t lane = 0; lane < batch.size(); ++lane) {
        const Candidate& c = batch[lane];
        x[lane] = c.x;
        westOfX[lane] = Narrow(c.x - 7);
        eastOfX[lane] = Narrow(c.x + 7);
        belowFrom[lane] = Narrow(c.fromY - 7);
        aboveFrom[lane] = Narrow(c.fromY + 7);
        belowTo[lane] = Narrow(c.toY - 7);
        aboveTo[lane] = Narrow(c.toY + 7);
    }
    Lanes startEast{}, splits{}, splitsFromEast{};
    for (const Outline seg : strip.outlines) {
#pragma GCC unroll 1
        for (int lane = 0; lane < BatchSize; ++lane) {
            const bool east = (seg.startX > x[lane]) | ((seg.startX == x[lane]) & (seg.leansEast != 0));
            const bool split = (seg.minX < westOfX[lane]) & (seg.maxX > eastOfX[lane]) &
                               ((seg.maxY < belowFrom[lane]) | (seg.minY > aboveFrom[lane])) &
                               ((seg.maxY < belowTo[lane]) | (seg.minY > aboveTo[lane]));
            startEast[lane] += east;
            splits[lane] += split;
            splitsFromEast[lane] += split & east;
        }
    }
    std::array<Tally, BatchSize> tallies;
    std::size_t best = 0; std::int64_t bestCost = INT64_MAX;
    for (std::size_t lane = 0; lane < batch.size(); ++lane) {
        tallies[lane] = {strip.east + startEast[lane] + splits[lane] - splitsFromEast[lane],
                         strip.west + int(strip.outlines.size()) - startEast[lane] + splitsFromEast[lane], splits[lane]};
        const auto cost = Contest.LeastCost(tallies[lane]);
        best = cost < bestCost ? lane : best;
        bestCost = std::min(cost, bestCost);
    }
    if (Contest.CanStillWin(batch[best].index, tallies[best]))
        Contest.Try(batch[best].index);
    for (std::size_t lane = 0; lane < batch.size(); ++lane)
        if (lane != best && Contest.CanStillWin(batch[lane].index, tallies[lane]))
            Contest.Try(batch[lane].index);
}

} // namespace varlow
