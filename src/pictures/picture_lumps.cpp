/*
 * Turns lumps into pictures of palette indices. Sprites and wall patches share DecodePatch, which
 * fills a blank picture column by column. A wall texture is looked up in TEXTURE1 and TEXTURE2,
 * and its patches, numbered by way of PNAMES, are decoded and laid over each other in order. A
 * flat has no header and is copied straight from its file. Damaged sizes, counts and offsets are
 * expected, so the loops stop at the end of the data or at a fixed limit.
 */
#include "pictures/picture_lumps.h"

#include "core/master_directory.h"
#include "core/messages.h"

#include <algorithm>
#include <vector>

namespace varlow {

namespace {

constexpr int FlatSide = 64;
// Also a colour index, so a patch pixel of colour 0 never covers what lies beneath it.
constexpr std::uint8_t Transparent = 0;
constexpr std::uint8_t FirstPlayerGreen = 0x70;
constexpr std::uint8_t LastPlayerGreen = 0x7F;

constexpr std::uint8_t EndOfColumn = 0xFF;
// A post that begins this far into its column ends it.
constexpr int ColumnLimit = 511;

// A few bytes of a header can ask for gigabytes, and a list of patches for hours. No real picture comes near these.
constexpr std::int64_t MaxPixels = 4096 * 4096;
constexpr std::int64_t MaxBytesPerTexture = 4 * MaxPixels;

// The origin is the patch's top left corner within the texture, and may be negative.
struct TexturePatch {
    Point origin;
    int number = 0; // in PNAMES
};

struct TextureEntry {
    int width = 0;
    int height = 0;
    std::vector<TexturePatch> patches;
};

std::optional<GamePicture> BlankPicture(int width, int height)
{
    // Multiplied in 64 bits, because 65535 * 65535 overflows an int. Once the limit is passed, the
    // area fits an int again.
    const std::int64_t area = std::int64_t{width} * height;
    if (area == 0 || area > MaxPixels)
        return std::nullopt;
    return GamePicture{width, height, Bytes(static_cast<int>(area))};
}

// A column is a run of posts: first row, length, a byte to skip, the colours, another byte to
// skip. The bytes 10, 3, skip, a, b, c, skip, 255 fill rows 10 to 12 and end the column.
void DecodeColumn(ByteReader column, GamePicture& picture, int x)
{
    const std::int64_t limit = column.Position() + ColumnLimit;
    while (column.Position() < limit) {
        int y = column.UInt8();
        const int length = column.UInt8();
        column.Skip(1);
        // The end marker may be the last byte of the lump, so the reads behind it may fail; both
        // cases end the column.
        if (y == EndOfColumn || column.Failed())
            return;
        // A post that runs past the lump is cut to the bytes that are left, and rows below the
        // picture are dropped.
        for (const std::uint8_t colour : column.Take(std::min<std::int64_t>(length, column.Remaining()))) {
            if (y < picture.height)
                picture.At(x, y++) = colour;
        }
        column.Skip(1);
    }
}

std::optional<GamePicture> DecodePatch(const MasterDirEntry& entry)
{
    const Bytes lump = ReadLump(entry);
    ByteReader header(lump);
    const int width = header.UInt16();
    const int height = header.UInt16();
    header.Skip(4); // where the game anchors the picture
    // One offset of 4 bytes for each column, counted from the start of the lump. A lump too short
    // for this table gives no picture.
    ByteReader columnOffsets(header.Take(4 * width));
    if (header.Failed())
        return std::nullopt;

    std::optional<GamePicture> picture = BlankPicture(width, height);
    for (int x = 0; picture && x < width; ++x)
        DecodeColumn(ByteReader(lump, columnOffsets.UInt32()), *picture, x);
    return picture;
}

// From just behind the texture's name.
TextureEntry ReadTextureEntry(ByteReader& in)
{
    TextureEntry texture;
    in.Skip(4);
    texture.width = in.UInt16();
    texture.height = in.UInt16();
    in.Skip(4);
    // The count is signed, and a negative one means no patches, as 0 does.
    for (int left = in.Int16(); left > 0; --left) {
        // Braces evaluate from left to right, so x, y and the number are read in file order;
        // function arguments would not promise that.
        const TexturePatch patch{{in.Int16(), in.Int16()}, in.Int16()};
        if (in.Failed())
            break;
        texture.patches.push_back(patch);
        in.Skip(4);
    }
    return texture;
}

std::optional<TextureEntry> FindTextureEntry(std::string_view name)
{
    // TEXTURE1 comes first, so its definition wins when both hold the name.
    for (const std::string_view lumpName : {"TEXTURE1", "TEXTURE2"}) {
        const MasterDirEntry* entry = FindLumpEntry(lumpName);
        if (!entry) {
            ShowNotification("Couldn't find Wall texture entry.");
            break;
        }
        const Bytes lump = ReadLump(*entry);
        ByteReader offsets(lump);
        // The count may claim more offsets than the lump holds, hence the second condition.
        for (int left = offsets.Int32(); left > 0 && offsets.Remaining() >= 4; --left) {
            ByteReader definition(lump, offsets.Int32());
            if (definition.Name().IsIgnoringCase(name))
                return ReadTextureEntry(definition);
        }
    }
    return std::nullopt;
}

const MasterDirEntry* FindPatchLump(const Bytes& patchNames, int number)
{
    // The 4 steps over the count at the start of PNAMES.
    ByteReader in(patchNames, 4 + number * std::int64_t{Name8::Length});
    const Name8 name = in.Name();
    return in.Failed() ? nullptr : FindLumpEntry(ToUpper(name.Text()));
}

// Clips the patch to the texture: 64 columns wide at x = -8, it fills columns 0 to 55 from its own
// columns 8 to 63.
void Overlay(GamePicture& texture, const GamePicture& patch, Point origin)
{
    const int right = std::min(origin.x + patch.width, texture.width);
    const int bottom = std::min(origin.y + patch.height, texture.height);
    for (int y = std::max(origin.y, 0); y < bottom; ++y) {
        for (int x = std::max(origin.x, 0); x < right; ++x) {
            if (const std::uint8_t colour = patch.At(x - origin.x, y - origin.y); colour != Transparent)
                texture.At(x, y) = colour;
        }
    }
}

void DrawPatches(GamePicture& texture, const std::vector<TexturePatch>& patches, const Bytes& patchNames)
{
    std::int64_t bytesHandled = 0;
    for (const auto& [origin, number] : patches) {
        const MasterDirEntry* entry = FindPatchLump(patchNames, number);
        if (!entry)
            continue;
        // Counted even if the patch cannot be decoded, since its lump was read all the same.
        bytesHandled += entry->size;
        if (const std::optional<GamePicture> patch = DecodePatch(*entry)) {
            Overlay(texture, *patch, origin);
            // An upper estimate of the work: 64 columns of height 128 count as 64 * (511 + 128) =
            // 40896. The patch that passes the limit is still drawn, and the rest are left out.
            bytesHandled += patch->width * (ColumnLimit + patch->height);
        }
        if (bytesHandled > MaxBytesPerTexture)
            return;
    }
}

} // namespace

std::optional<GamePicture> ReadPatchPicture(std::string_view name, int translation)
{
    const MasterDirEntry* entry = FindLumpEntry(name);
    std::optional<GamePicture> picture = entry ? DecodePatch(*entry) : std::nullopt;
    if (picture) {
        for (std::uint8_t& colour : picture->pixels) {
            // Only these 16 greens move: a translation of -16 turns 0x75 into 0x65.
            if (colour >= FirstPlayerGreen && colour <= LastPlayerGreen)
                colour = static_cast<std::uint8_t>(colour + translation);
        }
    }
    return picture;
}

std::optional<GamePicture> ComposeWallTexture(std::string_view name)
{
    const std::optional<TextureEntry> definition = FindTextureEntry(name);
    if (!definition)
        return std::nullopt;
    std::optional<GamePicture> texture = BlankPicture(definition->width, definition->height);
    // A texture without patches stays blank and needs no PNAMES, so a missing one is not reported
    // here.
    if (!texture || definition->patches.empty())
        return texture;

    const MasterDirEntry* patchNames = FindLumpEntry("PNAMES");
    if (!patchNames) {
        ShowNotification("Couldn't find the \"PNAMES\" entry.");
        return std::nullopt;
    }
    DrawPatches(*texture, definition->patches, ReadLump(*patchNames));
    return texture;
}

std::optional<GamePicture> ReadFlatPicture(std::string_view name)
{
    const MasterDirEntry* entry = FindLumpEntry(name);
    if (!entry)
        return std::nullopt;
    // An empty lump may claim to start anywhere.
    const std::int64_t leftInFile = entry->file->stream.Size() - entry->start;
    if (entry->start < 0 || leftInFile <= 0)
        return std::nullopt;

    // The size in the directory does not count: Heretic has flats with spare rows.
    GamePicture flat{FlatSide, FlatSide, Bytes(FlatSide * FlatSide)};
    // With 1000 bytes left in the file, 15 full rows and 40 pixels of the next are read.
    const std::int64_t count = std::min<std::int64_t>(flat.pixels.Count(), leftInFile);
    ReadWadBytes(*entry->file, entry->start, std::span(flat.pixels).first(count));
    return flat;
}

} // namespace varlow
