// Small made-up picture lumps.
#pragma once

#include "support/wad_builder.h"

#include <string>
#include <vector>

namespace varlow::test {

// A run of pixels in a column, from the row `top` downwards. Join several with +.
Data Post(int top, const Data& colours);
// A sprite or a wall patch, from the posts of each column.
Data PatchLump(int height, const std::vector<Data>& columns);

struct PlacedPatch {
    int x = 0;
    int y = 0;
    int number = 0;
};
struct Texture {
    std::string name;
    Size size;
    std::vector<PlacedPatch> patches;
};
Data TextureLump(const std::vector<Texture>& textures);
Data PatchNamesLump(const std::vector<std::string>& names);

// Colour n is (n, n / 2, 0).
Data PaletteLump();

} // namespace varlow::test
