#include "build/partition_chooser.h"

#include "core/messages.h"

#include <algorithm>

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
    for (int index = 0; index < std::ssize(segs); ++index) {
        const Seg& seg = segs[index];
        if (!seg.IsDiagonal())
            continue;
        const bool isBack = index > 0 && seg.from == segs[index - 1].to && seg.to == segs[index - 1].from;
        if (!(isBack && backsLose))
            Contest.Try(index);
    }
}

} // namespace varlow
