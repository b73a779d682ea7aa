#include "build/reject.h"

#include "build/level_progress.h"
#include "core/level.h"
#include "core/messages.h"
#include "core/wad_file.h"

#include <algorithm>

namespace varlow {

void WriteRejectLump(OutputFile& file)
{
    // The largest lump has 128 MiB, so it is never held whole.
    constexpr int PieceSize = 32768;
    const int size = (SectorCount() * SectorCount() + 7) / 8;
    const Bytes zeros(std::min(size, PieceSize));

    for (int written = 0; written < size; written += PieceSize) {
        TimeSlice();
        SetRejectProgress(written, size);
        WriteHugeBytes(file, std::span(zeros).first(std::min(size - written, PieceSize)));
    }
    SetRejectProgress(size, size);
}

} // namespace varlow
