/*
 * Supplies colour tables: a plain grey ramp, and the game's palette read from its lump, which uses
 * the ramp as its starting point.
 */
#include "pictures/palette.h"

#include "core/master_directory.h"
#include "core/messages.h"

namespace varlow {

ColourTable GreyPalette()
{
    ColourTable palette;
    for (int index = 0; index < PaletteSize; ++index) {
        const auto level = static_cast<std::uint8_t>(index);
        palette[index] = {level, level, level};
    }
    return palette;
}

std::optional<ColourTable> ReadGamePalette()
{
    const MasterDirEntry* entry = FindLumpEntry("PLAYPAL");
    if (!entry) {
        ShowNotification("Couldn't locate DOOM palette \"PLAYPAL\" entry");
        return std::nullopt;
    }

    const Bytes lump = ReadLump(*entry);
    ByteReader in(lump);
    ColourTable palette = GreyPalette();
    for (Rgb& colour : palette) {
        // The braces guarantee that the three bytes are read from left to right.
        const Rgb stored{in.UInt8(), in.UInt8(), in.UInt8()};
        // If the lump is too short, the colours that could not be read in full keep their grey.
        if (!in.Failed())
            colour = stored;
    }
    return palette;
}

} // namespace varlow
