#include "build/partition_chooser.h"

namespace varlow {

const Seg* PartitionChooser::ChoosePartitionSeg(std::span<const Seg> segs)
{
    if (segs.size() < 2)
        return nullptr;
    Contest.Begin(segs);
    Screen.TryAll(segs, Orientation::Vertical);
    Screen.TryAll(segs, Orientation::Horizontal);
    if (Contest.CanStillWin(0, {.diagonal = true}))
    for (int i = 0; i < std::ssize(segs); ++i) {
        const Seg& seg = segs[i];
        if (seg.IsDiagonal() && !(i > 0 && segs[i - 1].from == seg.to && segs[i - 1].to == seg.from))
            Contest.Try(i);
    }
    return Contest.Winner();
}

} // namespace varlow
