// Decoding the sprites, wall textures and flats of the master directory. Whatever a lump holds, a reader gives as much
// of the picture as it can make out, or nothing. A name that is not found gives nothing. A WAD that can no longer be
// read throws ReadError.
#pragma once

#include "core/bytes.h"

#include <optional>
#include <string_view>

namespace varlow {

struct GamePicture {
    int width = 0;
    int height = 0;
    Bytes pixels; // one colour index a pixel, top row first; 0 where the picture is transparent

    std::uint8_t& At(int x, int y) { return pixels[y * width + x]; }
    std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
};

// A sprite or a wall patch. The translation is added to the player's greens, as the game does for players 2 to 4.
std::optional<GamePicture> ReadPatchPicture(std::string_view name, int translation = 0);

// Ignores the case of the name. A missing TEXTURE1, TEXTURE2 or PNAMES is reported when it is needed.
std::optional<GamePicture> ComposeWallTexture(std::string_view name);

std::optional<GamePicture> ReadFlatPicture(std::string_view name);

} // namespace varlow
