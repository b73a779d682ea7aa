/*
 * Builds picture lumps as bytes from short descriptions, joining the fields with +. PatchLump and
 * TextureLump prepare a header and their parts, and WithOffsetTable puts the table between them.
 */
#include "support/picture_builder.h"

namespace varlow::test {

namespace {

std::uint8_t Byte(std::size_t value)
{
    return static_cast<std::uint8_t>(value);
}

// The header, the offset of each part, and the parts.
Data WithOffsetTable(Data header, const std::vector<Data>& parts)
{
    // Offsets count from the start of the lump and must allow for the whole table, so this is
    // computed before the header grows. With an 8-byte header and two parts, the first of 10
    // bytes, the offsets are 16 and 26.
    const std::size_t start = header.size() + 4 * parts.size();
    Data body;
    for (const Data& part : parts) {
        header = std::move(header) + Longs({static_cast<int>(start + body.size())});
        body = std::move(body) + part;
    }
    return header + body;
}

} // namespace

Data Post(int top, const Data& colours)
{
    // The padding stands on both sides of the pixels: Post(3, {7, 8}) gives 3, 2, 0xEE, 7, 8,
    // 0xEE.
    constexpr std::uint8_t Padding = 0xEE;
    return Data{Byte(top), Byte(colours.size()), Padding} + colours + Data{Padding};
}

Data PatchLump(int height, const std::vector<Data>& columns)
{
    std::vector<Data> ended;
    for (const Data& posts : columns)
        ended.push_back(posts + Data{0xFF});
    return WithOffsetTable(Words({static_cast<int>(columns.size()), height, 0, 0}), ended);
}

Data TextureLump(const std::vector<Texture>& textures)
{
    std::vector<Data> entries;
    // An entry takes 22 bytes and 10 more for each patch, so two patches make 42.
    for (const auto& [name, size, patches] : textures) {
        Data entry = Name(name) + Words({0, 0, size.width, size.height, 0, 0, static_cast<int>(patches.size())});
        for (const PlacedPatch& patch : patches)
            entry = std::move(entry) + Words({patch.x, patch.y, patch.number, 1, 0});
        entries.push_back(entry);
    }
    return WithOffsetTable(Longs({static_cast<int>(textures.size())}), entries);
}

Data PatchNamesLump(const std::vector<std::string>& names)
{
    Data lump = Longs({static_cast<int>(names.size())});
    for (const std::string& name : names)
        lump = std::move(lump) + Name(name);
    return lump;
}

Data PaletteLump()
{
    Data lump;
    for (std::size_t colour = 0; colour < 256; ++colour)
        lump.insert(lump.end(), {Byte(colour), Byte(colour / 2), 0});
    return lump;
}

} // namespace varlow::test
