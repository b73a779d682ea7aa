// The sorted names of the wall textures and flats, as of the last time that each list was loaded.
#pragma once

#include "core/name8.h"

#include <optional>
#include <string_view>
#include <vector>

namespace varlow {

struct TextureInfo {
    int width = 0;
    int height = 0;
    Name8 name;
};

// Holds NoTexture as well.
extern std::vector<TextureInfo> WallTextureList;
extern std::vector<TextureInfo> FlatList;

// Both throw ReadError.
void LoadWallTextureList();
void FreeWallTextureList();
void LoadFlatList();
void FreeFlatList();

// Ignores case. A name that is not in the list is reported.
std::optional<TextureInfo> WallTextureDimensions(std::string_view name);

} // namespace varlow
