#include "build/partition_chooser.h"

#include "core/messages.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace varlow {

const Seg* PartitionChooser::ChoosePartitionSeg(std::span<const Seg> segs)
{
    if (segs.size() < 2)
        return nullptr;
    TimeSlice();
    Contest.Begin(segs);
    // Diagonals pay a penalty, so they come last, when there is most to beat.
    Screen.TryAll(segs, Orientation::Vertical);
    Screen.TryAll(segs, Orientation::Horizontal);
    if (Contest.AnyCanStillWin({.diagonal = true}))
        TryDiagonals(segs);
    return Contest.Winner();
}

void PartitionChooser::TryDiagonals(std::span<const Seg> segs)
{
    // The back of a LineDef merely swaps the sides of its front, and so loses the tie. Only a seg without a direction
    // can fall on the same side of both.
    const bool backsLose = std::ranges::none_of(segs, [](const Seg& seg) { return seg.from == seg.to; });
    Candidates.clear();
    for (int index = 0; index < std::ssize(segs); ++index) {
        const bool isBack =
            index > 0 && segs[index].from == segs[index - 1].to && segs[index].to == segs[index - 1].from;
        if (segs[index].IsDiagonal() && !(isBack && backsLose))
            Candidates.push_back(index);
    }

    // So few are not worth sorting out.
    constexpr std::size_t FewCandidates = 8;
    if (Candidates.size() <= FewCandidates) {
        for (const int candidate : Candidates)
            Contest.Try(candidate);
        return;
    }
    // The candidates on one line that point the same way divide every seg alike, and the first of them wins the tie.
    Lines.clear();
    Slots.assign(std::bit_ceil(2 * Candidates.size()), NoObject);
    for (const int candidate : Candidates) {
        const Seg& seg = segs[candidate];
        const int divisor = std::gcd(seg.Dx(), seg.Dy());
        const int dx = seg.Dx() / divisor;
        const int dy = seg.Dy() / divisor;
        if (IsNewLine({dx, dy, std::int64_t{seg.from.y} * dx - std::int64_t{seg.from.x} * dy}))
            Contest.Try(candidate);
    }
}

bool PartitionChooser::IsNewLine(const DirectedLine& line)
{
    // An odd number whose products carry every bit of a key into the high bits, from which the slot is taken.
    constexpr std::uint64_t Scatter = 0x9E3779B97F4A7C15U;
    std::uint64_t hash = static_cast<std::uint64_t>(line.constant) * Scatter;
    hash = (hash ^ static_cast<std::uint32_t>(line.dx)) * Scatter;
    hash = (hash ^ static_cast<std::uint32_t>(line.dy)) * Scatter;

    const std::size_t mask = Slots.size() - 1;
    for (std::size_t slot = hash >> (64 - std::countr_zero(Slots.size()));; slot = (slot + 1) & mask) {
        if (Slots[slot] == NoObject) {
            Slots[slot] = static_cast<int>(Lines.size());
            Lines.push_back(line);
            return true;
        }
        if (Lines[Slots[slot]] == line)
            return false;
    }
}

} // namespace varlow
